/*
 * Hands out one process-wide record, built on the first call.
 */
#include "engine/platform/DeviceRecord.h"

namespace Engine {

DeviceRecord& DeviceRecord::Current() {
  static DeviceRecord record;
  return record;
}

}  // namespace Engine
