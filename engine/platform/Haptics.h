#pragma once
// The device's rumble motor through SDL's haptic API, opened on first use.

struct _SDL_Haptic;

namespace Engine {

class Haptics {
 public:
  Haptics() = default;
  ~Haptics();
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  // One short default rumble. False when the machine has no haptic device.
  bool Rumble();

 private:
  bool Open();
  _SDL_Haptic* _haptic = nullptr;
  bool _tried = false;
};

}  // namespace Engine
