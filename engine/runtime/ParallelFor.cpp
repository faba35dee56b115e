#include "engine/runtime/ParallelFor.h"

#include <algorithm>

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)

// The browser build has no threads: every loop runs on the calling thread.
namespace Engine {
int ParallelThreads() { return 1; }
void detail::ParallelFor(int count, int, RangeFn fn, void* context) {
  if (count > 0) fn(context, 0, count);
}
}  // namespace Engine

#else

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstdint>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace Engine {

namespace {

// A phone has 4 to 8 cores, some of them slow, and the renderer's driver wants its own: a few
// workers besides the game thread.
constexpr int kMaxWorkers = 3;
constexpr int kRangesPerThread = 4;

// A frame hands out its loops back to back (the liquid surface's passes, a few hundred
// microseconds each). Waking a sleeping thread costs the waker a system call and, on a virtual
// machine, an interrupt to another core: tens of microseconds each, several times a loop. So a
// worker that finished a loop watches for the next one for a while before it sleeps, and the
// caller watches for the last range to finish; only the first loop of a frame wakes sleepers.
constexpr auto kWorkerWatch = std::chrono::microseconds(300);
constexpr auto kCallerWatch = std::chrono::microseconds(200);

thread_local bool t_inRange = false;

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#elif defined(__aarch64__) || defined(__arm__)
  asm volatile("yield");
#endif
}

// Sleeping until a condition holds, for waits longer than the watch: Ring() after changing what
// the condition reads wakes the sleepers, and costs nothing when nobody sleeps.
class Doorbell {
 public:
  template <class Done>
  void Wait(Done&& done) {
    std::unique_lock lock(_mutex);
    _sleepers.fetch_add(1);
    _bell.wait(lock, done);
    _sleepers.fetch_sub(1);
  }
  void Ring() {
    if (_sleepers.load() == 0) return;
    // A sleeper that counted itself is either asleep or about to look at the condition again
    // under the mutex: taking it here means the ring cannot fall between the two.
    { std::lock_guard lock(_mutex); }
    _bell.notify_all();
  }

 private:
  std::mutex _mutex;
  std::condition_variable _bell;
  std::atomic<int> _sleepers{0};
};

// Spins until `done()` holds for up to `watch`, then sleeps on the doorbell. After the first
// few microseconds the spin also yields the core, so a thread that shares it (a machine with
// fewer cores than threads, or the rest of the machine busy) gets on with the work waited for.
template <class Done>
void WatchThenWait(Doorbell& doorbell, std::chrono::microseconds watch, Done&& done) {
  constexpr auto kPauseOnly = std::chrono::microseconds(20);
  const auto start = std::chrono::steady_clock::now();
  bool yielding = false;
  for (int spins = 0; !done(); ++spins) {
    if (yielding)
      std::this_thread::yield();
    else
      CpuRelax();
    if ((spins & 63) == 63 || yielding) {
      const auto waited = std::chrono::steady_clock::now() - start;
      if (waited > watch) {
        doorbell.Wait(done);
        return;
      }
      yielding = waited > kPauseOnly;
    }
  }
}

// The cores this process may run on (its affinity, which taskset and containers narrow), or
// the machine's where that cannot be read.
int UsableCores() {
#if defined(__linux__)
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return CPU_COUNT(&set);
#endif
  return static_cast<int>(std::thread::hardware_concurrency());
}

class Pool {
 public:
  Pool() {
    // One thread a core at most: a worker sharing a core with the caller only takes turns.
    const int workers = std::clamp(UsableCores() - 1, 0, kMaxWorkers);
    for (int i = 0; i < workers; ++i) _threads.emplace_back([this] { Work(); });
  }
  ~Pool() {
    _stop.store(true);
    _generation.fetch_add(1);
    _newJob.Ring();
    for (auto& t : _threads) t.join();
  }

  int Threads() const { return static_cast<int>(_threads.size()) + 1; }

  void Run(int count, int grain, detail::RangeFn fn, void* context) {
    // Several ranges a thread, taken as each finishes one: a thread held up by other work leaves
    // its share to the others, and the caller waits at most about one short range at the end.
    const int ranges = std::min(Threads() * kRangesPerThread, (count + grain - 1) / grain);
    // A loop inside a range, or one started on another thread while a loop runs, runs alone.
    if (ranges <= 1 || t_inRange || _running.exchange(true)) {
      fn(context, 0, count);
      return;
    }
    Job job{fn, context, count, ranges};
    _job.store(&job);
    _generation.fetch_add(1);
    _newJob.Ring();
    RunRanges(job);
    WatchThenWait(_progress, kCallerWatch, [&] { return job.left.load() == 0; });
    // No worker may enter the job once the caller has taken it back; the ones inside leave it
    // before the caller returns, since the job lives on this stack.
    _job.store(nullptr);
    WatchThenWait(_progress, kCallerWatch, [&] { return _inside.load() == 0; });
    _running.store(false);
  }

 private:
  struct Job {
    detail::RangeFn fn;
    void* context;
    int count, ranges;
    std::atomic<int> next{0};
    std::atomic<int> left{ranges};
  };

  void RunRanges(Job& job) {
    for (;;) {
      const int r = job.next.fetch_add(1);
      if (r >= job.ranges) return;
      const long long begin = static_cast<long long>(job.count) * r / job.ranges;
      const long long end = static_cast<long long>(job.count) * (r + 1) / job.ranges;
      t_inRange = true;
      job.fn(job.context, static_cast<int>(begin), static_cast<int>(end));
      t_inRange = false;
      if (job.left.fetch_sub(1) == 1) Progress();
    }
  }

  // Tells a caller sleeping on its loop's end that something it waits for changed.
  void Progress() { _progress.Ring(); }

  void Work() {
    // From the pool's first generation: a loop or the stop that came before this thread started
    // is not missed.
    std::uint32_t seen = 0;
    for (;;) {
      WatchThenWait(_newJob, kWorkerWatch, [&] { return _generation.load() != seen; });
      if (_stop.load()) return;
      seen = _generation.load();
      _inside.fetch_add(1);
      if (Job* job = _job.load()) RunRanges(*job);
      if (_inside.fetch_sub(1) == 1) Progress();
    }
  }

  std::vector<std::thread> _threads;
  std::atomic<Job*> _job{nullptr};
  std::atomic<std::uint32_t> _generation{0};  // a new loop, or the pool stopping
  Doorbell _newJob;                           // `_generation` moved
  Doorbell _progress;                         // a loop's last range, or its last worker, done
  std::atomic<int> _inside{0};                // workers that may be running ranges of `_job`
  std::atomic<bool> _running{false};          // a loop is being run
  std::atomic<bool> _stop{false};
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

int ParallelThreads() { return ThePool().Threads(); }

void detail::ParallelFor(int count, int grain, RangeFn fn, void* context) {
  if (count <= 0) return;
  ThePool().Run(count, std::max(1, grain), fn, context);
}

}  // namespace Engine

#endif
