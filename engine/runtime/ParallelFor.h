#pragma once
// Splits work over a few worker threads kept for the run, for loops whose pieces write apart
// (rows of an image): ParallelFor(count, fn) calls fn(begin, end) over ranges that together
// cover [0, count) once, on the workers and the calling thread, and returns when all are done.
// The split never changes what each index computes, so results are the same as a plain loop,
// bit for bit, however many threads there are. Small counts and machines without threads run
// on the calling thread alone.
//
//   Engine::ParallelFor(height, [&](int begin, int end) { for (int j = begin; j < end; ++j) Row(j); });

#include <utility>

namespace Engine {

namespace detail {
using RangeFn = void (*)(void* context, int begin, int end);
void ParallelFor(int count, int grain, RangeFn fn, void* context);
}  // namespace detail

// Threads (the calling one included) the loops are spread over.
int ParallelThreads();

// `grain`: the fewest indices worth a range of their own.
template <class Fn>
void ParallelFor(int count, int grain, Fn&& fn) {
  detail::ParallelFor(
      count, grain, [](void* context, int begin, int end) { (*static_cast<Fn*>(context))(begin, end); },
      const_cast<void*>(static_cast<const void*>(&fn)));
}

}  // namespace Engine
