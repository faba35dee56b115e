#pragma once
// A test advertisement: shows the record's title and a clock that empties over the record's
// time, then offers the close button; closing runs the ad's continuation once. The game is
// paused while it shows.

#include <any>

#include "core/Contracts/PopupInfo.h"
#include "ui/Popups/Popup.h"

namespace Tovik::Pigmora {

class AdsTestPopupComponent;

class AdsTestPopup : public Popup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/AdsTestPopup";
  // The advertising request record the ads service holds.
  using PopupInfo = Tovik::Pigmora::PopupInfo;

  AdsTestPopup() : Popup("AdsTestPopup", kTemplatePath) {}
  void Init() override;
  void Show() override;
  // Keeps the PopupInfo carried in `data` and starts the countdown, then shows.
  void Show(std::any data) override;

 private:
  void OnUpdate();
  void OnBtnClosePopupClickListener();

  AdsTestPopupComponent* _pageComponent = nullptr;
  float _timer = 0;
  bool _isStartTimer = false;
  PopupInfo _popupInfo;
  bool _isGameWasRunning = false;
};

}  // namespace Tovik::Pigmora
