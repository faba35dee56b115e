/*
 * Samples resident memory from /proc and keeps the first settled reading and the peak.
 */
#include "MemoryWatch.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace Soak {

std::int64_t MemoryWatch::ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t size = 0, resident = 0;
  statm >> size >> resident;
  // statm counts pages, so the figure is scaled to bytes.
  return resident * ::sysconf(_SC_PAGESIZE);
}

void MemoryWatch::Frame(std::int64_t frame) {
  if (frame < kSettledFrame || frame % 60 != 0) return;  // once a second is plenty
  const std::int64_t now = ResidentBytes();
  if (_settled == 0) _settled = now;
  _largest = std::max(_largest, now);
}

}  // namespace Soak
