#pragma once
// The shop: drop shapes and grounds for coins, on two panels switched by tabs, with the coin
// counter, the rewarded-video button (+50 coins) and the random-skin button (150 coins).
// The shop controller (owned by the menu service) builds and refreshes the tiles; the popup
// remembers which panel was shown last.

#include <any>
#include <string_view>

#include "core/Contracts/IUIPopup.h"
#include "engine/runtime/Event.h"
#include "ui/Popups/ShopPopupInfo.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Tovik::Pigmora {

class IAdsManager;
class IAnalyticsManager;
class IAppStateManager;
class IGameManager;
class ILoadObjectsManager;
class IMenuManager;
class IPlayerManager;
class ISoundManager;
class IUIManager;
class ShopPopupComponent;

class ShopPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/ShopPopup";
  static constexpr float kRewardAdSeconds = 10.0f;
  static constexpr const char* kRewardAdTitle = "SHOW REWARD ADS";

  // Raised by every Hide; the menu page replays its appear animation.
  Engine::Event<> OnPopupClosed;

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  // The coin counter follows every change of the balance.
  void AfterInit() override;
  // Reports the opening, refreshes the tiles and shows the panel last shown.
  void Show() override;
  // `data` is not used.
  void Show(std::any data) override;
  void Hide() override;
  void Dispose() override {}
  void SetMainPriority() override;

  std::string_view ScreenName() const override { return "ShopPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

  ShopPopupComponent* PageComponent() const { return _pageComponent; }
  const ShopPopupInfo& Info() const { return _shopPopupInfo; }

 private:
  void SetActivityForPanels(bool isPanelScinOpen);
  void PlayClickSound();
  void OnBtnClosePopupClickListener();
  void OnBtnSkinsShowClickListener();
  void OnBtnGroundsShowClickListener();
  void OnBtnGetMoreCoinsClicked();
  void OnAdsWasShown();
  void OnBtnGetRandomScinClicked();

  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IMenuManager* _menuManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  IAdsManager* _adsManager = nullptr;
  IAnalyticsManager* _analyticsManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  ShopPopupComponent* _pageComponent = nullptr;
  Engine::UI::Image* _imgSkinsTab = nullptr;
  Engine::UI::Image* _imgGroundsTab = nullptr;
  ShopPopupInfo _shopPopupInfo{};
};

}  // namespace Tovik::Pigmora
