/*
 * Shows the stars won in a level and offers a rewarded ad that raises them to three. Show(data)
 * keeps the result in _popupInfo, and the parameterless Show resets the widgets and starts
 * PageAnimation, which reads that result. Both ways out hide this popup and pass _popupInfo on to
 * WinPopup; the ad's way first changes the star count in it.
 */
#include "ui/Popups/CollectAllStarsPopup.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IAdsManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/Stars/StarsControll.h"
#include "ui/Popups/CollectAllStarsPopupComponent.h"

namespace Tovik::Pigmora {

namespace {
constexpr int kAllStars = 3;
}  // namespace

void CollectAllStarsPopup::Init() {
  _adsManager = GameClient::Get<IAdsManager>();
  _pageComponent = &Place<CollectAllStarsPopupComponent>("CollectAllStarsPopupComponent");
  _lifetime += _pageComponent->info.btnAllStars->onClick.Add([this] { OnBtnAllStarsListener(); });
  _lifetime += _pageComponent->info.closePopup->onClick.Add([this] { OnBtnClosePopupListener(); });
  Hide();
}

// Ends a running animation before the base class disposes of the popup.
void CollectAllStarsPopup::Dispose() {
  _disposables.Dispose();
  Popup::Dispose();
}

void CollectAllStarsPopup::Show(std::any data) {
  // Throws std::bad_any_cast when data holds another type or is empty, before anything on screen
  // changes.
  _popupInfo = std::any_cast<WinPopup::WinPopupInfo>(data);
  Show();
}

void CollectAllStarsPopup::Show() {
  auto& info = _pageComponent->info;
  // The buttons start at zero size so that they can grow in after the stars.
  info.btnAllStars->GetTransform().SetLocalScale({0, 0, 0});
  info.closePopup->GetTransform().SetLocalScale({0, 0, 0});
  // Ends the routine of an earlier showing, which would otherwise go on scaling the same stars and
  // buttons.
  _disposables.Clear();
  Popup::Show();
  _gameManager->SetIsGameRunning(false);
  SetStarsToDefault();
  _disposables += Engine::Routines::Start(PageAnimation());
}

void CollectAllStarsPopup::SetStarsToDefault() {
  auto& info = _pageComponent->info;
  for (Engine::UI::Image* star : info.stars) star->GetTransform().SetLocalScale({0, 0, 0});
  for (Engine::Transform* light : info.trStarLights) light->SetLocalScale({0, 0, 0});
}

// The tweens are started and not awaited; the WaitSeconds lines alone set the pace. With two stars
// won, the stars start at 0 and 0.5 seconds and the buttons at 2 × 0.5 + 1.2 = 2.2 seconds.
Engine::Routine CollectAllStarsPopup::PageAnimation() {
  auto& info = _pageComponent->info;
  Engine::Tween::Scale(*info.trTextTitle, 1.f, kTitleDuration);
  for (std::size_t i = 0; i < info.stars.size(); ++i) {
    // With starsWinCount 2, indexes 0 and 1 grow and index 2 stays at zero size, without adding a
    // wait.
    if (static_cast<int>(i) >= _popupInfo.starsWinCount) continue;
    Engine::Tween::Scale(info.stars[i]->GetTransform(), 1.f, kStarSpringDuration).SetEase(Engine::Ease::OutElastic);
    // Star and light are paired by index, so trStarLights needs an entry for each star that is
    // won.
    Engine::Tween::Scale(*info.trStarLights[i], 1.f, kStarSpringDuration).SetEase(Engine::Ease::OutElastic);
    co_await Engine::WaitSeconds{kStarInterval};
  }
  co_await Engine::WaitSeconds{kButtonsDelay};
  Engine::Tween::Scale(info.btnAllStars->GetTransform(), 1.f, kButtonsDuration);
  Engine::Tween::Scale(info.closePopup->GetTransform(), 1.f, kButtonsDuration);
}

void CollectAllStarsPopup::OnBtnAllStarsListener() {
  _adsManager->SetPopupInfo(PopupInfo{kRewardTimeBeforeClose, [this] { OnAdsWasShown(); }, "SHOW REWARD ADS"});
  _adsManager->ShowRewardVideo();
}

// The continuation of the rewarded ad. The count is raised in two places: in the kept result,
// which WinPopup receives, and in StarsControll for the current level.
void CollectAllStarsPopup::OnAdsWasShown() {
  _popupInfo.starsWinCount = kAllStars;
  _gameManager->GameController()->LevelController()->StarsControll()->SetStarsCountForCurrenLevel(kAllStars);
  Hide();
  _uiManager->DrawPopup<WinPopup>(std::any(_popupInfo), true);
}

void CollectAllStarsPopup::OnBtnClosePopupListener() {
  Hide();
  _uiManager->DrawPopup<WinPopup>(std::any(_popupInfo), true);
}

}  // namespace Tovik::Pigmora
