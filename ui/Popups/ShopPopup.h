#pragma once
// The shop: drop shapes and grounds for coins, on two panels switched by tabs, with the coin
// counter, the rewarded-video button (+50 coins) and the random-skin button (150 coins).
// The shop controller (owned by the menu service) builds and refreshes the tiles; the popup
// remembers which panel was shown last.

#include "engine/runtime/Event.h"
#include "ui/Popups/Popup.h"
#include "ui/Popups/ShopPopupInfo.h"

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace Tovik::Pigmora {

class IAdsManager;
class IAnalyticsManager;
class IMenuManager;
class IPlayerManager;
class ShopPopupComponent;

class ShopPopup : public Popup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/ShopPopup";
  static constexpr float kRewardAdSeconds = 10.0f;
  static constexpr const char* kRewardAdTitle = "SHOW REWARD ADS";

  // Raised by every Hide; the menu page replays its appear animation.
  Engine::Event<> OnPopupClosed;

  ShopPopup() : Popup("ShopPopup", kTemplatePath) {}
  void Init() override;
  // The coin counter follows every change of the balance.
  void AfterInit() override;
  using Popup::Show;
  // Reports the opening, refreshes the tiles and shows the panel last shown.
  void Show() override;
  void Hide() override;

  ShopPopupComponent* PageComponent() const { return _pageComponent; }
  const ShopPopupInfo& Info() const { return _shopPopupInfo; }

 private:
  void SetActivityForPanels(bool isPanelScinOpen);
  void OnBtnClosePopupClickListener();
  void OnBtnSkinsShowClickListener();
  void OnBtnGroundsShowClickListener();
  void OnBtnGetMoreCoinsClicked();
  void OnAdsWasShown();
  void OnBtnGetRandomScinClicked();

  IMenuManager* _menuManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  IAdsManager* _adsManager = nullptr;
  IAnalyticsManager* _analyticsManager = nullptr;
  ShopPopupComponent* _pageComponent = nullptr;
  Engine::UI::Image* _imgSkinsTab = nullptr;
  Engine::UI::Image* _imgGroundsTab = nullptr;
  ShopPopupInfo _shopPopupInfo{};
};

}  // namespace Tovik::Pigmora
