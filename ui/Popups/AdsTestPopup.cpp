#include "ui/Popups/AdsTestPopup.h"

#include <functional>
#include <utility>

#include "core/Contracts/IGameManager.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Popups/AdsTestPopupComponent.h"

namespace Tovik::Pigmora {

void AdsTestPopup::Init() {
  _pageComponent = &Place<AdsTestPopupComponent>("AdsTestPopupComponent");
  _popupInfo = PopupInfo{};
  _lifetime += Engine::Frames::EveryUpdate([this] { OnUpdate(); });
  _lifetime += _pageComponent->info.btnClosePopup->onClick.Add([this] { OnBtnClosePopupClickListener(); });
  Hide();
}

void AdsTestPopup::Show(std::any data) {
  _popupInfo = std::any_cast<PopupInfo>(std::move(data));
  _isStartTimer = true;
  _timer = 0;
  _pageComponent->info.imgClock->SetFillAmount(1);
  Show();
}

void AdsTestPopup::Show() {
  const auto& info = _pageComponent->info;
  info.btnClosePopup->Object().SetActive(false);
  info.imgClock->Object().SetActive(true);
  info.txtTitle->SetText(_popupInfo.popupTitle);
  _isGameWasRunning = _gameManager->IsGameRunning();
  _gameManager->SetIsGameRunning(false);
  Popup::Show();
}

void AdsTestPopup::OnUpdate() {
  if (!_isStartTimer) return;
  _timer += Engine::Frames::DeltaTime();
  const float passed = _timer / _popupInfo.timeBeforeClose;
  _pageComponent->info.imgClock->SetFillAmount(1 - passed);
  // Summed float frame times land a hair either side of the record's time: the countdown is
  // over once it is within the clock's tolerance of it.
  if (_timer + static_cast<float>(Engine::Clock::kTimeEpsilon) >= _popupInfo.timeBeforeClose) {
    _isStartTimer = false;
    _pageComponent->info.btnClosePopup->Object().SetActive(true);
    _pageComponent->info.imgClock->Object().SetActive(false);
  }
}

void AdsTestPopup::OnBtnClosePopupClickListener() {
  // Taken out before it runs, so a continuation that shows another ad keeps its own.
  std::function<void()> onAdsShown = std::exchange(_popupInfo.OnAdsShown, nullptr);
  if (onAdsShown) onAdsShown();
  _gameManager->SetIsGameRunning(_isGameWasRunning);
  Hide();
}

}  // namespace Tovik::Pigmora
