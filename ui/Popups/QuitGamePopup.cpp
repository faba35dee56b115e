/*
 * Borrows the game's running flag while the question is open: Show saves and clears it, and the no
 * button writes the saved value back. The yes button asks the device to quit and restores nothing.
 */
#include "ui/Popups/QuitGamePopup.h"

#include "core/Contracts/IGameManager.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "ui/Popups/QuitGamePopupComponent.h"

namespace Tovik::Pigmora {

void QuitGamePopup::Init() {
  _pageComponent = &Place<QuitGamePopupComponent>("QuitGamePopupComponent");
  _lifetime += _pageComponent->info.btnNo->onClick.Add([this] { OnBtnNoClickListener(); });
  _lifetime += _pageComponent->info.btnYes->onClick.Add([this] { OnBtnYesClickListener(); });
  Hide();
}

void QuitGamePopup::Show() {
  // Has to be read before the flag is cleared; the other way round, false would be saved and "no"
  // would leave a running game paused.
  _isGameRunning = _gameManager->IsGameRunning();
  _gameManager->SetIsGameRunning(false);
  Popup::Show();
}

void QuitGamePopup::OnBtnNoClickListener() {
  PlayClickSound();
  _gameManager->SetIsGameRunning(_isGameRunning);
  Hide();
}

void QuitGamePopup::OnBtnYesClickListener() {
  PlayClickSound();
  Engine::Device::Current().Quit();
}

}  // namespace Tovik::Pigmora
