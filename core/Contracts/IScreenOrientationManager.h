/*
 * Takes a requested orientation mode and reports the mode as the same enumeration, so a value read
 * here can be passed back later.
 */
#pragma once
// Switches the screen between portrait and landscape.

#include <string_view>

#include "core/Contracts/Enumerators.h"

namespace Tovik::Pigmora {

class IScreenOrientationManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::IScreenOrientationManager";
  virtual ~IScreenOrientationManager() = default;

  virtual void SwitchOrientation(Enumerators::ScreenOrientationMode mode) = 0;
  virtual Enumerators::ScreenOrientationMode GetOrientation() = 0;
};

}  // namespace Tovik::Pigmora
