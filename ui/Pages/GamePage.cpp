/*
 * Connects the in-game page's widgets to the game, hint, ads, sound and tutorial services. Init
 * places the page and hooks up settings and restart; AfterInit takes the game's controllers and
 * subscribes to their events, so it has to follow Init. A click goes out to a controller or
 * manager, and the resulting change comes back as an event that rewrites a counter or switches
 * buttons. Two subscription sets keep the animations apart: one collects the move-counter
 * routines, the other holds the single stock-counter animation.
 */
#include "ui/Pages/GamePage.h"

#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IAdsManager.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/ITutorial.h"
#include "core/Contracts/ITutorialManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/CurrentMoveController.h"
#include "game/GameController.h"
#include "game/HintController.h"
#include "player/Player.h"
#include "services/GameAnalytics.h"
#include "ui/Pages/GamePageComponent.h"
#include "ui/Popups/SettingsPopup.h"
#include "ui/Popups/SettingsPopupInfo.h"
#include "ui/Popups/WinPopup.h"
#include "ui/Screens/ScreenTemplate.h"
#include "ui/UiAnim.h"

namespace Tovik::Pigmora {

namespace {
// White with zero alpha: fading from white to this changes only the opacity, not the hue.
constexpr Engine::Color kWhiteClear{1, 1, 1, 0};
}  // namespace

void GamePage::Init() {
  _uiManager = GameClient::Get<IUIManager>();
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _localizationManager = GameClient::Get<ILocalizationManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _adsManager = GameClient::Get<IAdsManager>();
  _analyticsManager = GameClient::Get<IAnalyticsManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  _tutorialManager = GameClient::Get<Tutorial::ITutorialManager>();
  // The page object has to be placed first, since the animation and the widget holder are both
  // taken from it.
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _uiAnim = ScreenTemplate::Take<UiAnim>(*_selfPage, kTemplatePath, "UiAnim");
  _lifetime += _localizationManager->LanguageWasChangedEvent().Add(
      [this](Enumerators::Language language) { LanguageWasChangedEventHandler(language); });
  _gamePageComponent =
      ScreenTemplate::Take<Tovik::Pigmora::GamePageComponent>(*_selfPage, kTemplatePath, "GamePageComponent");
  auto& info = _gamePageComponent->Info;
  _lifetime += info.btnSettings->onClick.Add([this] { OnSettingsBtnClickListener(); });
  _lifetime += info.btnRestart->onClick.Add([this] { OnBtnRestartClickListener(); });
  // Comes last because Hide uses both the page object and its animation, which are set above.
  Hide();
}

void GamePage::AfterInit() {
  auto& info = _gamePageComponent->Info;
  _lifetime += info.btnGetMoreAttempts->onClick.Add([this] { OnExtraMoveClickListener(); });
  _lifetime += info.btnWatchHint->onClick.Add([this] { OnHintBtnClickListener(); });

  _gameController = _gameManager->GameController();
  // Without a game controller (screens tested without the game service) the counters have
  // nothing to follow.
  if (!_gameController) return;
  // The page borrows these pointers from the game controller. SetButtonsEnable reads the hint
  // controller, so it depends on this step having run.
  _currentMoveController = _gameController->CurrentMoveController();
  _hintController = _gameController->HintController();
  _lifetime +=
      _currentMoveController->OnUpdateStepForLevel.Add([this](int currentStep, int lastStep, bool isOnStartGame) {
        CurrentMoveController_OnUpdateStepForLevel(currentStep, lastStep, isOnStartGame);
      });
  _lifetime += _currentMoveController->OnUpdateGetMoreSteps.Add(
      [this](int amount, bool isAnimate) { CurrentMoveController_OnUpdateGetMoreSteps(amount, isAnimate); });
  _lifetime += _hintController->OnHintCountChanged.Add(
      [this](int amount, bool isAnimate) { HintController_OnHintCountChanged(amount, isAnimate); });
  _lifetime += _gameController->OnStartLevel.Add([this] { GameController_OnStartLevel(); });
  _lifetime +=
      _currentMoveController->OnMovesEnd.Add([this](bool isMovesEnd) { CurrentMoveController_OnMovesEnd(isMovesEnd); });

  // Closing either popup replays the page's scale-in. When the lookup or the cast gives null, that
  // subscription is simply skipped.
  if (auto* settings = dynamic_cast<SettingsPopup*>(_uiManager->GetPopup<SettingsPopup>()))
    _lifetime += settings->OnPopupClosed.Add([this] { OnOtherPopupsClosed(); });
  if (auto* win = dynamic_cast<WinPopup*>(_uiManager->GetPopup<WinPopup>()))
    _lifetime += win->OnPopupClosed.Add([this] { OnOtherPopupsClosed(); });
}

void GamePage::Show() {
  _selfPage->SetActive(true);
  // The control tutorial scales the page's widgets itself.
  if (!IsBaseTutorialActive()) RestartScaleIn();
}

void GamePage::Hide() {
  _uiAnim->ResetAnim();
  _selfPage->SetActive(false);
}

void GamePage::Dispose() { disposables.Dispose(); }

const ViewHolder* GamePage::ScreenView() const { return _gamePageComponent; }

// A missing base tutorial counts as inactive, so Show then plays the normal scale-in.
bool GamePage::IsBaseTutorialActive() const {
  const Tutorial::ITutorial* base = _tutorialManager->BaseTutorial();
  return base && base->isTutorialActive();
}

// Resets before starting, so a call made while the animation is still running begins it again
// instead of continuing from the middle.
void GamePage::RestartScaleIn() {
  _uiAnim->ResetAnim();
  _uiAnim->StartAnim();
}

void GamePage::OnOtherPopupsClosed() {
  // The popups' close events arrive whether or not this page is showing, so a hidden page ignores
  // them.
  if (_selfPage->ActiveInHierarchy()) RestartScaleIn();
}

void GamePage::PlayClickSound() { _soundManager->PlaySound(Enumerators::SoundType::CLICK); }

void GamePage::OnSettingsBtnClickListener() {
  PlayClickSound();
  _uiManager->DrawPopup<SettingsPopup>(std::any(SettingsPopupInfo{Enumerators::AppState::GAME, true}), true);
}

void GamePage::OnBtnRestartClickListener() {
  PlayClickSound();
  // Nothing restarts here. The action is handed to the ads manager before the interstitial is
  // requested, and the restart itself happens in OnBtnRestartAdsShownAction when that callback is
  // run.
  _adsManager->SetPopupInfo(
      PopupInfo{kInterstitialTimeBeforeClose, [this] { OnBtnRestartAdsShownAction(); }, "SHOW Interstitial ADS"});
  _adsManager->ShowInterstitial();
}

void GamePage::OnBtnRestartAdsShownAction() {
  // Both hint flags are cleared before the restart, because SetButtonsEnable keeps the hint button
  // off for as long as IsHintShow reports true.
  _hintController->SetIsHintShow(false);
  _hintController->SetIsHintNowShowing(false);
  _gameController->ResetUI();
  GameAnalytics::ThrowLevelRestarted(*_analyticsManager, GameAnalytics::kRestartFromLevel);
  _gameManager->RestartGame();
}

void GamePage::OnExtraMoveClickListener() {
  PlayClickSound();
  // The extra-moves tutorial ends before its grant is used.
  _tutorialManager->StopTutotial(Enumerators::TutorialType::EXTRA_MOVES);
  // The page does not change the counter itself. A new amount is drawn when the controller raises
  // OnUpdateGetMoreSteps.
  _currentMoveController->ExtraMoveBtnClick();
}

void GamePage::OnHintBtnClickListener() {
  PlayClickSound();
  _hintController->HintBtnClickListener();
}

void GamePage::BtnHintClickListener() { _gamePageComponent->Info.btnWatchHint->SetEnabled(false); }

void GamePage::ShowLevelNumber() {
  Engine::UI::Text* label = _gamePageComponent->Info.txtLevel;
  const Player* player = _playerManager->LocalPlayer();
  // Without a label or a local player the text is left as it was. The language event can also lead
  // here, outside the start of a level.
  if (!label || !player) return;
  // CurrentLevel counts from 0, so a stored 0 is shown as 1 and a stored 11 as 12.
  label->SetText(_localizationManager->GetUITranslation(kLevelTerm) + " " + std::to_string(player->CurrentLevel() + 1));
}

// Shows the new move count. At the start of a level there is no earlier number to replace, so the
// old one is made transparent and no animation runs. Otherwise, going from 5 to 4, the "4" is set
// at scale zero, the "5" is made opaque in the other label, and ChangeStepNumbers swaps them.
void GamePage::CurrentMoveController_OnUpdateStepForLevel(int currentStep, int lastStep, bool isOnStartGame) {
  auto& info = _gamePageComponent->Info;
  _currentStep = currentStep;
  info.txtCurrentStep->SetText(std::to_string(currentStep));
  if (isOnStartGame) {
    ShowLevelNumber();
    info.txtLastStep->SetColor(kWhiteClear);
    return;
  }
  // Scaled to zero at once, so the new number stays out of sight during the delay before its
  // spring.
  info.txtCurrentStep->GetTransform().SetLocalScale({0, 0, 0});
  info.txtLastStep->SetText(std::to_string(lastStep));
  // The previous change left this label faded out, so its opacity has to be restored before the
  // next fade.
  info.txtLastStep->SetColor(Engine::Color::White());
  disposables += Engine::Routines::Start(ChangeStepNumbers());
}

Engine::Routine GamePage::ChangeStepNumbers() {
  auto& info = _gamePageComponent->Info;
  // The fade is started but not awaited, so the two effects overlap. It runs from 0 to 0.75 s,
  // while the new number springs up from 0.25 s to 1.25 s.
  Engine::Tween::Color(*info.txtLastStep, kWhiteClear, kLastStepFadeDuration);
  co_await Engine::WaitSeconds{kCurrentStepDelay};
  Engine::Tween::Scale(info.txtCurrentStep->GetTransform(), 1.f, kCurrentStepSpringDuration)
      .SetEase(Engine::Ease::OutElastic);
}

void GamePage::CurrentMoveController_OnUpdateGetMoreSteps(int amountAdditionalStepsLeft, bool isAnimate) {
  ShowStockCount(_gamePageComponent->Info.txtAttemptsExtraMoves, amountAdditionalStepsLeft, isAnimate);
}

void GamePage::HintController_OnHintCountChanged(int additionalHintsLeft, bool isAnimate) {
  ShowStockCount(_gamePageComponent->Info.txtAttemptsHints, additionalHintsLeft, isAnimate);
}

void GamePage::ShowStockCount(Engine::UI::Text* txtCount, int countNum, bool isAnimate) {
  if (isAnimate) {
    // One stock animation at a time: starting one stops the other where it stands.
    txtDisposables.Clear();
    // Remembered so that a plain update of this same counter leaves its scale alone and does not
    // cut across the animation.
    _animatedCount = txtCount;
    txtDisposables += Engine::Routines::Start(TextCountAnimation(txtCount, countNum));
    return;
  }
  txtCount->SetText(std::to_string(countNum));
  // A counter whose animation was stopped by the other's would stay as small as it was left;
  // the next plain update brings it back to full size.
  if (txtCount != _animatedCount) txtCount->GetTransform().SetLocalScale({1, 1, 1});
}

Engine::Routine GamePage::TextCountAnimation(Engine::UI::Text* txtCount, int countNum) {
  // The tween goes into the same set as the routine, so clearing the set stops the shrinking or
  // springing as well as the wait between them.
  txtDisposables += Engine::Tween::Scale(txtCount->GetTransform(), 0.f, kCountShrinkDuration).AsSubscription();
  // The wait is longer than the 0.5 s shrink, so the text changes about 0.2 s after the counter
  // has reached zero size. The spring then ends roughly 1.7 s after the start.
  co_await Engine::WaitSeconds{kCountHiddenWait};
  txtCount->SetText(std::to_string(countNum));
  txtDisposables += Engine::Tween::Scale(txtCount->GetTransform(), 1.f, kCountSpringDuration)
                        .SetEase(Engine::Ease::OutElastic)
                        .AsSubscription();
}

// The flag is inverted: true means no moves are left, which turns the buttons off, and false turns
// them back on.
void GamePage::CurrentMoveController_OnMovesEnd(bool isMovesEnd) { SetButtonsEnable(!isMovesEnd); }

void GamePage::SetButtonsEnable(bool isEnabled) {
  auto& info = _gamePageComponent->Info;
  info.btnGetMoreAttempts->SetEnabled(isEnabled);
  info.btnRestart->SetEnabled(isEnabled);
  info.btnSettings->SetEnabled(isEnabled);
  // With isEnabled true and a hint showing, this gives false, so the other three buttons come on
  // while this one stays off.
  info.btnWatchHint->SetEnabled(isEnabled && !_hintController->IsHintShow());
}

// A new level turns the hint button on without consulting IsHintShow. The other buttons keep the
// state SetButtonsEnable last gave them.
void GamePage::GameController_OnStartLevel() { _gamePageComponent->Info.btnWatchHint->SetEnabled(true); }

}  // namespace Tovik::Pigmora
