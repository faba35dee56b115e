#pragma once
// Switches the screen between portrait and landscape and turns the UI canvas scaler's
// reference resolution with it (portrait as the canvas was built, landscape with the two
// sides swapped).

#include <string>

#include "core/Contracts/IScreenOrientationManager.h"
#include "core/Contracts/IService.h"
#include "core/Contracts/IUIManager.h"
#include "engine/runtime/Math.h"

namespace Tovik::Pigmora {

class ScreenOrientationManager : public IService, public IScreenOrientationManager {
 public:
  void Init() override;
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tovik::Pigmora::ScreenOrientationManager"; }

  void SwitchOrientation(Enumerators::ScreenOrientationMode mode) override;
  Enumerators::ScreenOrientationMode GetOrientation() override { return _currentOrientation; }

 private:
  void SetReferenceResolution(Engine::Vector2 resolution);

  IUIManager* _uiManager = nullptr;
  Engine::UI::CanvasScaler* _uiCanvasScaler = nullptr;
  Engine::Vector2 _portraitReferenceResolution{};
  Engine::Vector2 _invertReferenceResolution{};
  Enumerators::ScreenOrientationMode _currentOrientation = Enumerators::ScreenOrientationMode::PORTRAIT;
};

}  // namespace Tovik::Pigmora
