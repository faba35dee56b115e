#pragma once
// The device services the game calls: open a link, the system language, vibration, quit.
//
// Headless (the default, and what tests get), links are recorded and never opened, and
// vibrations are counted without touching a motor. The windowed host switches to
// DeviceMode::Windowed, where links go to the system browser and the rumble motor runs
// when there is one. Both modes keep the DeviceRecord the state dump reads.

#include <string_view>

#include "engine/platform/DeviceRecord.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/SystemLanguage.h"

namespace Engine {

enum class DeviceMode { Headless, Windowed };

class Device {
 public:
  static Device& Current();

  DeviceMode Mode() const { return _mode; }
  void SetMode(DeviceMode mode) { _mode = mode; }

  // Opens `url` in the system browser. Only http and https links with a host are
  // accepted; anything else is refused with a log line and returns false.
  bool OpenLink(std::string_view url);
  static bool IsOpenableLink(std::string_view url);

  // The override when one is set (--language), else the first preferred locale the
  // platform reports, else Unknown (SDL reports none under LANG=C.UTF-8).
  SystemLanguage GetSystemLanguage() const;
  void SetLanguageOverride(SystemLanguage language);
  // From a code ("de", "en_GB"); a code that names no known language sets Unknown.
  void SetLanguageOverride(std::string_view code);
  void ClearLanguageOverride() { _hasOverride = false; }

  // The default short vibration; counted always.
  void Vibrate();

  // Ends the run cleanly after the current frame.
  void Quit();

  const DeviceRecord& Record() const { return _record; }
  // Forgets the record, the override and the mode (tests, a new run).
  void Reset();

 private:
  DeviceMode _mode = DeviceMode::Headless;
  DeviceRecord _record;
  SystemLanguage _override = SystemLanguage::Unknown;
  bool _hasOverride = false;
  Haptics _haptics;
};

}  // namespace Engine
