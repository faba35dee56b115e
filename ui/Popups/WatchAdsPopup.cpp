/*
 * Pauses the game behind an offer and gives it its former state back. Show with data saves the
 * running flag before clearing it, and both buttons end in Hide, which writes the saved flag back.
 */
#include "ui/Popups/WatchAdsPopup.h"

#include <utility>

#include "core/Contracts/IGameManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "playfield/LiquidCompressible.h"
#include "ui/Popups/WatchAdsPopupComponent.h"

namespace Tovik::Pigmora {

void WatchAdsPopup::Init() {
  _pageComponent = &Place<WatchAdsPopupComponent>("WatchAdsPopupComponent");
  _lifetime += _pageComponent->info.btnClosePopup->onClick.Add([this] { OnBtnClosePopupClickListener(); });
  _lifetime += _pageComponent->info.btnWatchAds->onClick.Add([this] { OnBtnWatchAdsClickListener(); });
  // The saved flag is still false here, so this first Hide leaves the game marked as not running.
  Hide();
}

void WatchAdsPopup::Show(std::any data) {
  // Drops a swipe in progress (there is no playfield before the game service has initialised).
  if (GameController* gameController = _gameManager->GameController())
    if (::LiquidCompressible* playfield = gameController->LiquidCompressible()) playfield->SetDefaultProperties();
  _isGameRunning = _gameManager->IsGameRunning();
  _gameManager->SetIsGameRunning(false);
  // Throws std::bad_any_cast when `data` holds anything but this popup's PopupInfo.
  _popupInfo = std::any_cast<PopupInfo>(std::move(data));
  _pageComponent->info.txtDescription1->SetText(_popupInfo.txtDesxription1);
  _pageComponent->info.txtDescription2->SetText(_popupInfo.txtDesxription2);
  Show();
}

void WatchAdsPopup::Hide() {
  _gameManager->SetIsGameRunning(_isGameRunning);
  Popup::Hide();
}

void WatchAdsPopup::OnBtnClosePopupClickListener() {
  PlayClickSound();
  Hide();
}

void WatchAdsPopup::OnBtnWatchAdsClickListener() {
  PlayClickSound();
  // The action is taken out of the record before it runs, so a second click finds nothing to call.
  // It runs while the popup still holds the game paused; Hide restores the flag afterwards.
  if (std::function<void()> action = std::exchange(_popupInfo.actionBtnWatch, nullptr)) action();
  Hide();
}

}  // namespace Tovik::Pigmora
