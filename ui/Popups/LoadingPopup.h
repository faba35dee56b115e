#pragma once
// The start-up screen: the logo grows, fades out with its backdrop, then the progress bar
// fills; when it is full the app enters the main menu. It lasts 7.5 s.

#include "engine/runtime/Routine.h"
#include "ui/Popups/Popup.h"

namespace Tovik::Pigmora {

class LoadingPageComponent;

class LoadingPopup : public Popup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/LoadingPopup";
  static constexpr float kLogoScaleSeconds = 2.5f;
  static constexpr float kLogoShownSeconds = 3.5f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kProgressSeconds = 3.5f;

  LoadingPopup() : Popup("LoadingPopup", kTemplatePath) {}
  void Init() override;
  using Popup::Show;
  // Starts the loading animation; nothing keeps or ends it.
  void Show() override;
  // The loading screen keeps its place among the screens.
  void SetMainPriority() override {}

 private:
  Engine::Routine LoadingAnimation();

  LoadingPageComponent* _pageComponent = nullptr;
};

}  // namespace Tovik::Pigmora
