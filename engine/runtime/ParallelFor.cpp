#include "engine/runtime/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

namespace {

// A phone has 4 to 8 cores, some of them slow, and the renderer's driver wants its own: a few
// workers besides the game thread.
[[maybe_unused]] constexpr int kMaxWorkers = 3;  // unused in the browser build: no threads there

thread_local bool t_inRange = false;

class Pool {
 public:
  Pool() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    const int workers = 0;
#else
    const int hardware = static_cast<int>(std::thread::hardware_concurrency());
    const int workers = std::clamp(hardware - 1, 0, kMaxWorkers);
#endif
    for (int i = 0; i < workers; ++i) _threads.emplace_back([this] { Work(); });
  }
  ~Pool() {
    {
      std::lock_guard lock(_mutex);
      _stop = true;
    }
    _wake.notify_all();
    for (auto& t : _threads) t.join();
  }

  int Threads() const { return static_cast<int>(_threads.size()) + 1; }

  void Run(int count, int grain, detail::RangeFn fn, void* context) {
    const int ranges = std::min(Threads() * 2, (count + grain - 1) / grain);
    // A loop inside a range, or one started on another thread while a loop runs, runs alone.
    bool idle = false;
    if (ranges > 1 && !t_inRange) {
      std::lock_guard lock(_mutex);
      idle = _job == nullptr;
    }
    if (!idle) {
      fn(context, 0, count);
      return;
    }
    Job job{fn, context, count, ranges};
    {
      std::lock_guard lock(_mutex);
      _job = &job;
      ++_generation;
    }
    _wake.notify_all();
    RunRanges(job);
    // Until every worker that took the job has left it: the job lives on this stack.
    std::unique_lock lock(_mutex);
    _done.wait(lock, [&] { return job.left == 0 && _busy == 0; });
    _job = nullptr;
  }

 private:
  struct Job {
    detail::RangeFn fn;
    void* context;
    int count, ranges;
    std::atomic<int> next{0};
    int left = ranges;  // under the mutex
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
      std::lock_guard lock(_mutex);
      if (--job.left == 0) _done.notify_all();
    }
  }

  void Work() {
    std::uint64_t seen = 0;
    for (;;) {
      Job* job = nullptr;
      {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [&] { return _stop || (_generation != seen && _job); });
        if (_stop) return;
        seen = _generation;
        job = _job;
        ++_busy;
      }
      RunRanges(*job);
      std::lock_guard lock(_mutex);
      if (--_busy == 0) _done.notify_all();
    }
  }

  std::vector<std::thread> _threads;
  std::mutex _mutex;
  std::condition_variable _wake, _done;
  Job* _job = nullptr;
  int _busy = 0;
  std::uint64_t _generation = 0;
  bool _stop = false;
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
