/*
 * Shows the profile's switches and the language, and writes taps back. A switch handler flips the
 * flag in the local player, then calls the matching Set...Value method, which reads the flag
 * again, picks the sprite and reports it, so the display follows the profile and not the tap. Show
 * refreshes all of this before the popup appears, then uses the stored SettingsPopupInfo to choose
 * the panel and to stop the game. Hide does not start the game again; the back button does that
 * first.
 */
#include "ui/Popups/SettingsPopup.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IDataManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/Player.h"
#include "services/GameAnalytics.h"
#include "ui/Popups/SettingsPopupComponent.h"
#include "ui/Settings/AppSettings.h"
#include "ui/UiAnim.h"

namespace Tovik::Pigmora {

namespace {

// Looks for the Image on the button's own object, where the popup swaps sprites or colours to show
// a state. If there is none, the AssetError names the template and the field, so a broken template
// fails during Init and not at a later tap.
Engine::UI::Image* SwitchImage(Engine::UI::Button* button, const char* field) {
  auto* image = button->Object().GetComponent<Engine::UI::Image>();
  if (!image)
    throw Engine::AssetError(SettingsPopup::kTemplatePath,
                             std::string("the switch ") + field + " has no Image to show its state");
  return image;
}

// The language row's buttons: the one in force, and the others.
constexpr Engine::Color kLanguageChosen{0.545f, 0.361f, 0.965f, 1};  // #8B5CF6
constexpr Engine::Color kLanguageOther{0.580f, 0.639f, 0.722f, 1};   // #94A3B8

}  // namespace

void SettingsPopup::Init() {
  _playerManager = GameClient::Get<IPlayerManager>();
  _analyticsManager = GameClient::Get<IAnalyticsManager>();
  _localizationManager = GameClient::Get<ILocalizationManager>();
  _dataManager = GameClient::Get<IDataManager>();
  // Copied once, so later taps on the link do not read the app settings again.
  _privacyUrl = AppSettings::Current().privacyPolicyUrl;
  _pageComponent = &Place<SettingsPopupComponent>("SettingsPopupComponent");
  // Needs the root that Place has just stored, and must come before the Hide that ends Init,
  // because Hide calls ResetAnim on it.
  _uiAnim = &Take<UiAnim>("UiAnim");
  auto& info = _pageComponent->info;
  _imgSounds = SwitchImage(info.btnSounds, "btnSounds");
  _imgMusic = SwitchImage(info.btnMusic, "btnMusic");
  _imgVibro = SwitchImage(info.btnVibro, "btnVibro");
  _imgSymbols = SwitchImage(info.btnSymbols, "btnSymbols");
  // Pairs a language with the image to colour. Another language needs an entry here, a larger
  // array in the header and its own click subscription below.
  _languageButtons = {LanguageButton{Enumerators::Language::DE, SwitchImage(info.btnLanguageDe, "btnLanguageDe")},
                      LanguageButton{Enumerators::Language::EN, SwitchImage(info.btnLanguageEn, "btnLanguageEn")},
                      LanguageButton{Enumerators::Language::UK, SwitchImage(info.btnLanguageUk, "btnLanguageUk")}};
  _lifetime += info.btnSounds->onClick.Add([this] { OnBtnSoundsClickListener(); });
  _lifetime += info.btnMusic->onClick.Add([this] { OnBtnMusicClickListener(); });
  _lifetime += info.btnVibro->onClick.Add([this] { OnBtnVibroClickListener(); });
  _lifetime += info.btnBack->onClick.Add([this] { OnBtnBackClickListener(); });
  _lifetime += info.btnNoAds->onClick.Add([this] { OnBtnNoAdsClickListener(); });
  _lifetime += info.btnMainMenu->onClick.Add([this] { OnBtnMainMenucClickListener(); });
  _lifetime += info.btnPrivacyPolicy->onClick.Add([this] { OnBtnPrivacyPolicyClickListener(); });
  _lifetime += info.btnRateUs->onClick.Add([this] { OnBtnRateUsClickListener(); });
  _lifetime += info.btnSymbols->onClick.Add([this] { OnBtnSymbolsClickListener(); });
  _lifetime += info.btnLanguageDe->onClick.Add([this] { OnBtnLanguageClickListener(Enumerators::Language::DE); });
  _lifetime += info.btnLanguageEn->onClick.Add([this] { OnBtnLanguageClickListener(Enumerators::Language::EN); });
  _lifetime += info.btnLanguageUk->onClick.Add([this] { OnBtnLanguageClickListener(Enumerators::Language::UK); });
  // This is the popup's own Hide, so it also raises OnPopupClosed; a listener that subscribes
  // after Init misses that first call.
  Hide();
}

void SettingsPopup::Show(std::any data) {
  // The cast throws std::bad_any_cast unless the data holds a SettingsPopupInfo; the earlier info
  // then stays and nothing is shown.
  _settingsPopupInfo = std::any_cast<SettingsPopupInfo>(data);
  Show();
}

// Called without data, it reuses the info of the last opening. If there was none, the defaults
// apply: the menu panel shows and the state NONE ends in the logging branch.
void SettingsPopup::Show() {
  SetSoundValue();
  SetMusicValue();
  SetVibrationValue();
  SetSymbolsValue();
  SetLanguageRow();
  Popup::Show();
  // The widgets were shrunk by the last Hide.
  _uiAnim->StartAnim();
  // The two panels get opposite values, so one is active at a time: isShowMenuBtn = true turns
  // panelFromMenu off and panelFromGame on.
  _pageComponent->info.panelFromMenu->SetActive(!_settingsPopupInfo.isShowMenuBtn);
  _pageComponent->info.panelFromGame->SetActive(_settingsPopupInfo.isShowMenuBtn);
  switch (_settingsPopupInfo.lastPage) {
    case Enumerators::AppState::MAIN_MENU:
      break;
    // The playfield stands still while the popup covers it.
    case Enumerators::AppState::GAME:
      _gameManager->SetIsGameRunning(false);
      break;
    // Other states leave the game's running flag alone and only log.
    default:
      Engine::Log::Info(kCheckStateLine);
      break;
  }
}

// The widgets are reset before the object is deactivated, and the event comes last, so its
// listeners find the popup already inactive.
void SettingsPopup::Hide() {
  _uiAnim->ResetAnim();
  Popup::Hide();
  OnPopupClosed.Invoke();
}

// Takes no value but reads the profile, so a handler must change the player before calling it.
// With sounds on, it sets sprSoundsOn and reports true. The music, vibration and symbols versions
// work the same way.
void SettingsPopup::SetSoundValue() {
  const bool isOn = _playerManager->LocalPlayer()->IsSoundsOn();
  _imgSounds->SetSprite(isOn ? _pageComponent->info.sprSoundsOn : _pageComponent->info.sprSoundsOff);
  GameAnalytics::ThrowSwitchState(*_analyticsManager, GameAnalytics::Switch::Sounds, isOn);
}

void SettingsPopup::SetMusicValue() {
  const bool isOn = _playerManager->LocalPlayer()->IsMusicOn();
  _imgMusic->SetSprite(isOn ? _pageComponent->info.sprMusicOn : _pageComponent->info.sprMusicOff);
  GameAnalytics::ThrowSwitchState(*_analyticsManager, GameAnalytics::Switch::Music, isOn);
}

void SettingsPopup::SetVibrationValue() {
  const bool isOn = _playerManager->LocalPlayer()->IsVibrateOn();
  _imgVibro->SetSprite(isOn ? _pageComponent->info.sprVibroOn : _pageComponent->info.sprVibroOff);
  GameAnalytics::ThrowSwitchState(*_analyticsManager, GameAnalytics::Switch::Vibration, isOn);
}

void SettingsPopup::SetSymbolsValue() {
  const bool isOn = _playerManager->LocalPlayer()->IsColourSymbolsOn();
  _imgSymbols->SetSprite(isOn ? _pageComponent->info.sprSymbolsOn : _pageComponent->info.sprSymbolsOff);
  GameAnalytics::ThrowSwitchState(*_analyticsManager, GameAnalytics::Switch::ColourSymbols, isOn);
}

// Recolours the whole row each time, so the previous choice need not be remembered. With EN in
// force, EN gets kLanguageChosen while DE and UK get kLanguageOther. Unlike the switches, it sends
// no report.
void SettingsPopup::SetLanguageRow() {
  const Enumerators::Language current = _localizationManager->CurrentLanguage();
  for (const LanguageButton& button : _languageButtons)
    button.image->SetColor(button.language == current ? kLanguageChosen : kLanguageOther);
}

void SettingsPopup::OnBtnSymbolsClickListener() {
  PlayClickSound();
  Player* player = _playerManager->LocalPlayer();
  player->SetIsColourSymbolsOn(!player->IsColourSymbolsOn());
  SetSymbolsValue();
}

void SettingsPopup::OnBtnLanguageClickListener(Enumerators::Language language) {
  PlayClickSound();
  // The texts switch at once; the choice is in the record, and saved now.
  _localizationManager->SetLanguage(language, false);
  // Has to follow SetLanguage, or the save would hold the previous choice.
  _dataManager->SaveAllCache();
  // Reads the language back from the manager, so it too depends on SetLanguage having run.
  SetLanguageRow();
}

void SettingsPopup::OnBtnSoundsClickListener() {
  // The click is requested before the flag flips, so it falls under the old setting: turning
  // sounds off asks for a click while they are still on.
  PlayClickSound();
  Player* player = _playerManager->LocalPlayer();
  player->SetIsSoundsOn(!player->IsSoundsOn());
  SetSoundValue();
}

void SettingsPopup::OnBtnMusicClickListener() {
  PlayClickSound();
  // The profile also turns the running music up or down at once.
  Player* player = _playerManager->LocalPlayer();
  player->SetIsMusicOn(!player->IsMusicOn());
  SetMusicValue();
}

void SettingsPopup::OnBtnVibroClickListener() {
  PlayClickSound();
  Player* player = _playerManager->LocalPlayer();
  player->SetIsVibrateOn(!player->IsVibrateOn());
  SetVibrationValue();
}

// Mirrors the switch in Show: GAME is the state that cleared the running flag, so it is the one
// that sets it again. The flag is set to true outright, not restored from a saved value as the
// quit popup does.
void SettingsPopup::OnBtnBackClickListener() {
  PlayClickSound();
  switch (_settingsPopupInfo.lastPage) {
    case Enumerators::AppState::GAME:
      _gameManager->SetIsGameRunning(true);
      break;
    case Enumerators::AppState::MAIN_MENU:
      break;
    default:
      Engine::Log::Info(kCheckStateLine);
      break;
  }
  // Comes after the game is running again, so OnPopupClosed listeners see the resumed state.
  Hide();
}

void SettingsPopup::OnBtnMainMenucClickListener() {
  PlayClickSound();
  // The state change stops the game and hides every popup, this one included.
  _appStateManager->ChangeAppState(Enumerators::AppState::MAIN_MENU);
  // Raises OnPopupClosed again if the state change has already hidden this popup, so listeners
  // must cope with a repeated call.
  Hide();
}

void SettingsPopup::OnBtnPrivacyPolicyClickListener() {
  PlayClickSound();
  Engine::Device::Current().OpenLink(_privacyUrl);
}

void SettingsPopup::OnBtnRateUsClickListener() {
  PlayClickSound();
  Engine::Log::Info(kNotImplementedLine);
}

void SettingsPopup::OnBtnNoAdsClickListener() {
  PlayClickSound();
  Engine::Log::Info(kNotImplementedLine);
}

}  // namespace Tovik::Pigmora
