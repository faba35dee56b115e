#pragma once
// The popup after a win: records the result, shows the stars earned one by one and offers the
// next level, a replay, the level choice and the main menu.

#include <any>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Subscription.h"
#include "engine/tween/TweenHandle.h"
#include "ui/Popups/Popup.h"

namespace Tovik::Pigmora {

class IAdsManager;
class IAnalyticsManager;
class IPlayerManager;
class WinPopupComponent;
class UiAnim;

class WinPopup : public Popup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/WinPopup";

  // Each star earned springs in with its light, a second long; the next follows half a
  // second later; the light then turns once every few seconds for as long as the popup shows.
  static constexpr float kStarSpringDuration = 1.f;
  static constexpr float kStarInterval = 0.5f;
  static constexpr float kLightTurnDuration = 3.f;
  static constexpr float kInterstitialTimeBeforeClose = 5.f;

  // The result of a level: stars earned (1 to 3) and the level's number (from 0).
  struct WinPopupInfo {
    int starsWinCount = 0;
    int currentLevel = 0;
  };

  // Raised by every Hide.
  Engine::Event<> OnPopupClosed;

  WinPopup() : Popup("WinPopup", kTemplatePath) {}
  void Init() override;
  void AfterInit() override;
  // Pauses the game, records the result of the kept WinPopupInfo and shows its stars.
  void Show() override;
  // Keeps the WinPopupInfo carried in `data`, shows the level and the star total before the
  // result is recorded, then shows.
  void Show(std::any data) override;
  // Also stops the star routine and the lights' turns, so showings never pile up spins.
  void Hide() override;
  void Dispose() override;

  // The level's stars (the better result is kept), then the next level of the same pack opens.
  void SaveStarsData();
  // Every star and light out of sight.
  void SetStarsToDefault();
  void LocalPlayer_OnStarsCountChanged(int numberStars);

  void OnBtnNextLevelClickListener();
  void NextLevelAction();
  void OnBtnRestartClickListener();
  void RestartClickListener();
  void OnBtnLevelChooselClickListener();
  void BtnLevelChooseAction();
  void OnBtMenuClickListener();
  void OnBtnNoAdslClickListener();

  WinPopupComponent* PageComponent() const { return _pageComponent; }

 private:
  Engine::Routine StarsShow();
  // Ends the star routine and the lights' turns, lights back upright.
  void StopStars();
  // The action behind the interstitial advertisement.
  void ShowInterstitial(void (WinPopup::*action)());

  IPlayerManager* _playerManager = nullptr;
  IAdsManager* _adsManager = nullptr;
  IAnalyticsManager* _analyticsManager = nullptr;
  WinPopupComponent* _pageComponent = nullptr;
  WinPopupInfo _popupInfo{};
  // The star routine of this showing.
  Engine::SubscriptionSet _disposables;
  UiAnim* _uiAnim = nullptr;
  // The endless turns of the lights of this showing.
  std::vector<Engine::TweenHandle> _lightSpins;
};

}  // namespace Tovik::Pigmora
