#pragma once
// Offers to raise a level's result to three stars through a rewarded advertisement, then
// hands over to the win popup.

#include <any>

#include "engine/runtime/Routine.h"
#include "engine/runtime/Subscription.h"
#include "ui/Popups/Popup.h"
#include "ui/Popups/WinPopup.h"

namespace Tovik::Pigmora {

class IAdsManager;
class CollectAllStarsPopupComponent;

class CollectAllStarsPopup : public Popup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/CollectAllStarsPopup";

  static constexpr float kTitleDuration = 1.f;
  static constexpr float kStarSpringDuration = 1.f;
  static constexpr float kStarInterval = 0.5f;
  static constexpr float kButtonsDelay = 1.2f;
  static constexpr float kButtonsDuration = 1.f;
  static constexpr float kRewardTimeBeforeClose = 10.f;

  CollectAllStarsPopup() : Popup("CollectAllStarsPopup", kTemplatePath) {}
  void Init() override;
  // Pauses the game and shows the stars earned, then the two buttons.
  void Show() override;
  // Keeps the WinPopupInfo carried in `data`, then shows.
  void Show(std::any data) override;
  void Dispose() override;

  // The rewarded video, then three stars and the win popup.
  void OnBtnAllStarsListener();
  void OnAdsWasShown();
  // The win popup with the result as it was.
  void OnBtnClosePopupListener();
  void SetStarsToDefault();

  CollectAllStarsPopupComponent* PageComponent() const { return _pageComponent; }

 private:
  Engine::Routine PageAnimation();

  IAdsManager* _adsManager = nullptr;
  CollectAllStarsPopupComponent* _pageComponent = nullptr;
  WinPopup::WinPopupInfo _popupInfo{};
  // The animation of this showing.
  Engine::SubscriptionSet _disposables;
};

}  // namespace Tovik::Pigmora
