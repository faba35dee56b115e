#pragma once
// The start-up screen: the logo grows, fades out with its backdrop, then the progress bar
// fills; when it is full the app enters the main menu. It lasts 7.5 s.

#include <any>
#include <string_view>

#include "core/Contracts/IUIPopup.h"
#include "engine/runtime/Routine.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

class ILoadObjectsManager;
class IAppStateManager;
class IUIManager;
class LoadingPageComponent;

class LoadingPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/LoadingPopup";
  static constexpr float kLogoScaleSeconds = 2.5f;
  static constexpr float kLogoShownSeconds = 3.5f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kProgressSeconds = 3.5f;

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  void AfterInit() override {}
  // Starts the loading animation; nothing keeps or ends it.
  void Show() override;
  // `data` is not used.
  void Show(std::any data) override;
  void Hide() override;
  void Dispose() override {}
  // The loading screen keeps its place among the screens.
  void SetMainPriority() override {}

  std::string_view ScreenName() const override { return "LoadingPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

 private:
  Engine::Routine LoadingAnimation();

  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  LoadingPageComponent* _pageComponent = nullptr;
};

}  // namespace Tovik::Pigmora
