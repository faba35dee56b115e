#pragma once
// Switches the screen between portrait and landscape.

#include <string>

#include "core/Contracts/IScreenOrientationManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class ScreenOrientationManager : public IService, public IScreenOrientationManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::ScreenOrientationManager"; }

  void SwitchOrientation(Enumerators::ScreenOrientationMode mode) override;
  Enumerators::ScreenOrientationMode GetOrientation() override;
};

}  // namespace Tovik::Pigmora
