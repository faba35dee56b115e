#pragma once
// A short "+<coins>" animation: the number springs up, rises 200 units and the popup closes
// by itself.

#include <any>
#include <string_view>

#include "core/Contracts/IUIPopup.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

class ILoadObjectsManager;
class IAppStateManager;
class IUIManager;
class IGameManager;
class GetMoneyPopupComponent;

class GetMoneyPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/GetMoneyPopup";
  static constexpr float kRise = 200.f;
  static constexpr float kScaleSeconds = 1.f;
  static constexpr float kRiseSeconds = 1.5f;

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  void AfterInit() override {}
  // Starts the animation; it hides the popup when the rise ends.
  void Show() override;
  // Shows "+" and the number of coins, an int carried in `data`, then shows.
  void Show(std::any data) override;
  void Hide() override;
  void Dispose() override {}
  void SetMainPriority() override;

  std::string_view ScreenName() const override { return "GetMoneyPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

  // Hides the popup (no button calls it).
  void OnBtnClosePopupClickListener();

 private:
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  GetMoneyPopupComponent* _pageComponent = nullptr;
};

}  // namespace Tovik::Pigmora
