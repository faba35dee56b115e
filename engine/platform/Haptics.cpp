/*
 * Opens the first haptic device on the first rumble and keeps it until destruction. The outcome of
 * that one attempt is remembered, so later calls neither retry nor log again.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include "engine/runtime/Log.h"

namespace Engine {

namespace {
// The phone's default short vibration, as near as a rumble motor gets.
constexpr float kStrength = 0.75f;
constexpr Uint32 kMilliseconds = 200;
}  // namespace

Haptics::~Haptics() {
  if (_haptic) {
    SDL_HapticClose(_haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
}

bool Haptics::Open() {
  if (_tried) return _haptic != nullptr;
  _tried = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    Log::Info(std::string("No haptic device (") + SDL_GetError() + "): vibrations are only counted");
    return false;
  }
  if (SDL_NumHaptics() > 0) _haptic = SDL_HapticOpen(0);
  // A device that cannot rumble is closed and treated as absent.
  if (_haptic && SDL_HapticRumbleInit(_haptic) != 0) {
    SDL_HapticClose(_haptic);
    _haptic = nullptr;
  }
  if (!_haptic) {
    // Balances the init above; the destructor quits the subsystem only when a device is open.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    Log::Info("No haptic device: vibrations are only counted");
  }
  return _haptic != nullptr;
}

bool Haptics::Rumble() {
  if (!Open()) return false;
  return SDL_HapticRumblePlay(_haptic, kStrength, kMilliseconds) == 0;
}

}  // namespace Engine
