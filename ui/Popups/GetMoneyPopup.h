#pragma once
// A short "+<coins>" animation: the number springs up, rises 200 units and the popup closes
// by itself.

#include <any>

#include "ui/Popups/Popup.h"

namespace Tovik::Pigmora {

class GetMoneyPopupComponent;

class GetMoneyPopup : public Popup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/GetMoneyPopup";
  static constexpr float kRise = 200.f;
  static constexpr float kScaleSeconds = 1.f;
  static constexpr float kRiseSeconds = 1.5f;

  GetMoneyPopup() : Popup("GetMoneyPopup", kTemplatePath) {}
  void Init() override;
  // Starts the animation; it hides the popup when the rise ends.
  void Show() override;
  // Shows "+" and the number of coins, an int carried in `data`, then shows.
  void Show(std::any data) override;

  // Hides the popup (no button calls it).
  void OnBtnClosePopupClickListener();

 private:
  GetMoneyPopupComponent* _pageComponent = nullptr;
};

}  // namespace Tovik::Pigmora
