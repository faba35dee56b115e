#pragma once
// The main-menu page: Play, Levels, Shop, Settings and No Ads, and the player's star count.
// Created hidden under the canvas; shown in the MAIN_MENU state.

#include <string_view>

#include "core/Contracts/IUIElement.h"
#include "engine/runtime/Subscription.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

class IUIManager;
class ILoadObjectsManager;
class ILocalizationManager;
class IPlayerManager;
class IAppStateManager;
class ISoundManager;
class IAdsManager;
class IGameManager;
class MenuPageComponent;
class UiAnim;

class MenuPage : public IUIElement, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/MenuPage";

  void Init() override;
  void AfterInit() override;
  // Shows the player's stars and replays the appear animation.
  void Show() override;
  void Hide() override;
  void Dispose() override {}

  std::string_view ScreenName() const override { return "MenuPage"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

  MenuPageComponent* PageComponent() const { return _menuPageComponent; }

 private:
  void OnClickBtnPlayListener();
  void OnClickBtnLevelsListener();
  void BtnLevelsClickAction();
  void OnClickBtnShopListener();
  void OnClickBtnSettingsListener();
  void OnClickBtnNoAdsListener();
  void OnOtherPopupsClosed();
  void LocalPlayer_OnStarsCountChanged(int numberStars);
  void PlayClickSound();

  Engine::SceneObject* _selfPage = nullptr;
  IUIManager* _uiManager = nullptr;
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  ILocalizationManager* _localizationManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  IAdsManager* _adsManager = nullptr;
  IGameManager* _gameManager = nullptr;
  MenuPageComponent* _menuPageComponent = nullptr;
  UiAnim* _uiAnim = nullptr;
  // What the page subscribed to, ended with it.
  Engine::SubscriptionSet _lifetime;
};

}  // namespace Tovik::Pigmora
