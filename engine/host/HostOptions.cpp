/*
 * Keeps one process-wide set of options, built with defaults on first use and replaced whole by
 * SetCurrent.
 */
#include "engine/host/HostOptions.h"

namespace Engine {

namespace {
HostOptions& Storage() {
  static HostOptions options;
  return options;
}
}  // namespace

const HostOptions& HostOptions::Current() { return Storage(); }
void HostOptions::SetCurrent(const HostOptions& options) { Storage() = options; }

}  // namespace Engine
