#pragma once
// Asks whether to leave the app (the back key on the main menu). While it shows, the game
// is paused; "no" restores whatever running state the game had.

#include "ui/Popups/Popup.h"

namespace Tovik::Pigmora {

class QuitGamePopupComponent;

class QuitGamePopup : public Popup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/QuitGamePopup";

  QuitGamePopup() : Popup("QuitGamePopup", kTemplatePath) {}
  void Init() override;
  using Popup::Show;
  void Show() override;

 private:
  void OnBtnNoClickListener();
  void OnBtnYesClickListener();

  QuitGamePopupComponent* _pageComponent = nullptr;
  bool _isGameRunning = false;
};

}  // namespace Tovik::Pigmora
