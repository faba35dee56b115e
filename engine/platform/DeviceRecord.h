#pragma once
// What the device services did during a run, for the host's state dump
// ("vibrations", "openedLinks").

#include <string>
#include <vector>

namespace Engine {

struct DeviceRecord {
  int vibrations = 0;                    // every Vibrate call, with or without a haptic device
  std::vector<std::string> openedLinks;  // every link accepted for opening, in call order
};

}  // namespace Engine
