#pragma once
// What the device services did during the run, for the host's state dump: how many times the
// phone vibrated and which links were opened, in order. The vibration and link services
// (engine/platform) add to it; nothing else writes it.

#include <string>
#include <vector>

namespace Engine {

struct DeviceRecord {
  int vibrations = 0;
  std::vector<std::string> openedLinks;

  static DeviceRecord& Current();
  void Reset() {
    vibrations = 0;
    openedLinks.clear();
  }
};

}  // namespace Engine
