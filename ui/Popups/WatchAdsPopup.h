#pragma once
// Offers to watch an advertisement: two description texts, a close button and a watch button
// that runs the record's continuation once. A swipe in progress is dropped and the game is
// paused while it shows.

#include <any>
#include <functional>
#include <string>

#include "ui/Popups/Popup.h"

namespace Tovik::Pigmora {

class WatchAdsPopupComponent;

class WatchAdsPopup : public Popup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/WatchAdsPopup";

  // What the popup is drawn with.
  struct PopupInfo {
    std::function<void()> actionBtnWatch;
    std::string txtDesxription1;
    std::string txtDesxription2;
  };

  WatchAdsPopup() : Popup("WatchAdsPopup", kTemplatePath) {}
  void Init() override;
  using Popup::Show;
  // Keeps the PopupInfo carried in `data`, fills the texts and pauses the game, then shows.
  void Show(std::any data) override;
  // Gives the game back the running state it had when the popup was drawn.
  void Hide() override;

 private:
  void OnBtnClosePopupClickListener();
  void OnBtnWatchAdsClickListener();

  WatchAdsPopupComponent* _pageComponent = nullptr;
  PopupInfo _popupInfo;
  bool _isGameRunning = false;
};

}  // namespace Tovik::Pigmora
