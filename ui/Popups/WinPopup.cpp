/*
 * Turns a won level into saved progress and a timed star show. Show with data keeps the result and
 * fills the texts, then the plain Show pauses the game, saves the stars, opens the next level and
 * starts the StarsShow routine. StopStars undoes that run and is called both before a new one and
 * on Hide. The next, restart and level-choice buttons pass their action through an interstitial,
 * while the menu button changes the app state directly.
 */
#include "ui/Popups/WinPopup.h"

#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IAdsManager.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/HintController.h"
#include "game/LevelController.h"
#include "player/Player.h"
#include "services/GameAnalytics.h"
#include "ui/Popups/WinPopupComponent.h"
#include "ui/UiAnim.h"

namespace Tovik::Pigmora {

namespace {
// Stars a level can earn.
constexpr int kStarsPerLevel = 3;
}  // namespace

void WinPopup::Init() {
  _playerManager = GameClient::Get<IPlayerManager>();
  _adsManager = GameClient::Get<IAdsManager>();
  _analyticsManager = GameClient::Get<IAnalyticsManager>();
  _pageComponent = &Place<WinPopupComponent>("WinPopupComponent");
  // Taken by its base type, so the template decides which animation the popup uses.
  _uiAnim = &Take<UiAnim>("UiAnim");
  auto& info = _pageComponent->info;
  _lifetime += info.btnNextLevel->onClick.Add([this] { OnBtnNextLevelClickListener(); });
  _lifetime += info.btnRestart->onClick.Add([this] { OnBtnRestartClickListener(); });
  _lifetime += info.btnLevelChoose->onClick.Add([this] { OnBtnLevelChooselClickListener(); });
  _lifetime += info.btnMenu->onClick.Add([this] { OnBtMenuClickListener(); });
  _lifetime += info.btnNoAds->onClick.Add([this] { OnBtnNoAdslClickListener(); });
  const auto levels = static_cast<int>(_playerManager->LocalPlayer()->LevelDatas().size());
  // The total is worked out once from the number of levels: 20 levels give "/60".
  info.txtAllStarsCount->SetText("/" + std::to_string(kStarsPerLevel * levels));
  _lightSpins.reserve(info.starsLights.size());
  // Comes last because Hide already uses the page component and the animation. It also raises
  // OnPopupClosed, so that event fires once during Init.
  Hide();
}

void WinPopup::AfterInit() {
  // Only later changes arrive here; the total at opening is written by Show with data.
  _lifetime += _playerManager->LocalPlayer()->OnStarsCountChanged.Add(
      [this](int numberStars) { LocalPlayer_OnStarsCountChanged(numberStars); });
}

void WinPopup::Dispose() {
  // The star routine works on the popup's widgets, so it is ended before the base class disposes
  // of its own part.
  _disposables.Dispose();
  Popup::Dispose();
}

void WinPopup::LocalPlayer_OnStarsCountChanged(int numberStars) {
  _pageComponent->info.txtCurrentStarsCount->SetText(std::to_string(numberStars));
}

void WinPopup::Show(std::any data) {
  _popupInfo = std::any_cast<WinPopupInfo>(data);
  auto& info = _pageComponent->info;
  // Read before Show saves the result, so the counter starts from the old total; a change raised
  // by saving then reaches it through LocalPlayer_OnStarsCountChanged.
  info.txtCurrentStarsCount->SetText(std::to_string(_playerManager->LocalPlayer()->GetAllStars()));
  // Levels count from 0 but are shown from 1: currentLevel 4 reads "5".
  info.txtCurrentLevelCompleted->SetText(std::to_string(_popupInfo.currentLevel + 1));
  Show();
}

void WinPopup::Show() {
  // Without a game controller (screens tested without the game service) there is no level to reset.
  if (GameController* gameController = _gameManager->GameController()) {
    gameController->ResetUI();
    gameController->HintController()->SetIsHintShow(false);
    gameController->HintController()->SetIsHintNowShowing(false);
  }
  // The animated widgets go back to their start state while the popup is still hidden, so they are
  // not seen in their final state for a moment before StartAnim.
  _uiAnim->ResetAnim();
  Popup::Show();
  _uiAnim->StartAnim();
  _gameManager->SetIsGameRunning(false);
  // StarsShow only scales up to 1, so the stars and lights must be at zero before it starts.
  SetStarsToDefault();
  SaveStarsData();
  _playerManager->LocalPlayer()->SetLastLevel(_popupInfo.currentLevel + 1);
  // Showing again while visible starts the stars over rather than adding a second run.
  StopStars();
  _disposables += Engine::Routines::Start(StarsShow());
}

void WinPopup::Hide() {
  StopStars();
  _uiAnim->ResetAnim();
  Popup::Hide();
  OnPopupClosed.Invoke();
}

void WinPopup::SetStarsToDefault() {
  auto& info = _pageComponent->info;
  for (Engine::UI::Image* star : info.stars) star->GetTransform().SetLocalScale({0, 0, 0});
  for (Engine::UI::Image* light : info.starsLights) light->GetTransform().SetLocalScale({0, 0, 0});
}

void WinPopup::SaveStarsData() {
  Player* player = _playerManager->LocalPlayer();
  player->SetStarsLevelData(_popupInfo.currentLevel, _popupInfo.starsWinCount);
  // Winning level 4 opens level 5, both counted from 0.
  player->SaveLevelOpen(_popupInfo.currentLevel + 1, true);
}

// Runs as a routine so that the stars come in one after another. With two stars won, the first
// starts at 0 s and the second at 0.5 s, while the first is still springing; the third is skipped
// and stays at scale zero. Lights and bursts are read at the star's index, so those lists must be
// at least as long as the number of stars shown.
Engine::Routine WinPopup::StarsShow() {
  auto& info = _pageComponent->info;
  for (std::size_t i = 0; i < info.stars.size(); ++i) {
    if (static_cast<int>(i) >= _popupInfo.starsWinCount) continue;
    Engine::Transform& light = info.starsLights[i]->GetTransform();
    Engine::Tween::Scale(info.stars[i]->GetTransform(), 1.f, kStarSpringDuration).SetEase(Engine::Ease::OutElastic);
    Engine::Tween::Scale(light, 1.f, kStarSpringDuration).SetEase(Engine::Ease::OutElastic);
    // A loop count of -1 never ends by itself, so the handle is kept for StopStars to kill. Linear
    // easing keeps the speed even from one turn to the next.
    _lightSpins.push_back(
        Engine::Tween::Rotate(light, -360.f, kLightTurnDuration).SetEase(Engine::Ease::Linear).SetLoops(-1));
    info.starsVFXs[i]->Play();
    co_await Engine::WaitSeconds{kStarInterval};
  }
}

void WinPopup::StopStars() {
  // The routine ends first, so it cannot add another spin while the list is being emptied. The
  // rotation is reset only after the spins are killed, since a live one would turn the light
  // again.
  _disposables.Clear();
  for (Engine::TweenHandle& spin : _lightSpins) spin.Kill();
  _lightSpins.clear();
  for (Engine::UI::Image* light : _pageComponent->info.starsLights) light->GetTransform().SetLocalRotation(0);
}

void WinPopup::ShowInterstitial(void (WinPopup::*action)()) {
  // The continuation must be set before the advertisement is asked for. It captures `this`, so the
  // popup has to outlive the advertisement.
  _adsManager->SetPopupInfo(
      PopupInfo{kInterstitialTimeBeforeClose, [this, action] { (this->*action)(); }, "SHOW Interstitial ADS"});
  _adsManager->ShowInterstitial();
}

void WinPopup::OnBtnNextLevelClickListener() {
  PlayClickSound();
  ShowInterstitial(&WinPopup::NextLevelAction);
}

void WinPopup::NextLevelAction() {
  GameController* gameController = _gameManager->GameController();
  gameController->ResetUI();
  // The next level is selected before StartGame, so that the game starts on it and not on the
  // level just won.
  gameController->LevelController()->SetNextLevel();
  _gameManager->StartGame();
  Hide();
}

void WinPopup::OnBtnRestartClickListener() {
  PlayClickSound();
  ShowInterstitial(&WinPopup::RestartClickListener);
}

void WinPopup::RestartClickListener() {
  // The restart is reported with its source, the level's end, before the game is restarted.
  GameAnalytics::ThrowLevelRestarted(*_analyticsManager, GameAnalytics::kRestartFromLevelEnd);
  _gameManager->RestartGame();
  Hide();
}

void WinPopup::OnBtnLevelChooselClickListener() {
  PlayClickSound();
  ShowInterstitial(&WinPopup::BtnLevelChooseAction);
}

void WinPopup::BtnLevelChooseAction() { _appStateManager->ChangeAppState(Enumerators::AppState::LEVELS); }

void WinPopup::OnBtMenuClickListener() {
  PlayClickSound();
  _appStateManager->ChangeAppState(Enumerators::AppState::MAIN_MENU);
}

void WinPopup::OnBtnNoAdslClickListener() {
  PlayClickSound();
  Engine::Log::Info("<color=red>NOT IMPLEMENTED</color>");
}

}  // namespace Tovik::Pigmora
