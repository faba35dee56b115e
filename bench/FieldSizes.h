#pragma once
// The drop counts the playfield benchmarks run at, from a small level to ten times a large one.

#include <benchmark/benchmark.h>

inline void PlayfieldSizes(benchmark::internal::Benchmark* b) {
  for (const int drops : {100, 300, 1000, 3000, 10000}) b->Arg(drops);
}
