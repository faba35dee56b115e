#pragma once
// The settings popup: music, sounds and vibration switches, the colour symbols' switch, the
// language row ("Deutsch", "English", "Українська": the choice takes effect at once and is
// saved) and the privacy-policy link; from the game it pauses the playfield and offers the way
// back to the menu.
//
//   _uiManager->DrawPopup<SettingsPopup>(SettingsPopupInfo{Enumerators::AppState::GAME, true}, true);
//
// Every display of a switch (each opening, each tap) reports the switch's state to analytics,
// Facebook first, then Firebase.

#include <any>
#include <array>
#include <string>

#include "engine/runtime/Event.h"
#include "ui/Popups/Popup.h"
#include "ui/Popups/SettingsPopupInfo.h"

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace Tovik::Pigmora {

class IAnalyticsManager;
class IDataManager;
class ILocalizationManager;
class IPlayerManager;
class SettingsPopupComponent;
class UiAnim;

class SettingsPopup : public Popup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/SettingsPopup";
  static constexpr const char* kCheckStateLine = "<color=red>Check state for back btn</color>";
  static constexpr const char* kNotImplementedLine = "<color=red>NOT IMPLEMENTED</color>";

  // Raised by every Hide; the menu and game pages replay their appear animation.
  Engine::Event<> OnPopupClosed;

  SettingsPopup() : Popup("SettingsPopup", kTemplatePath) {}
  // Reads the privacy-policy address from the app settings (Settings/App).
  void Init() override;
  // Shows the switches as the profile holds them (reporting each), and, opened from the
  // game, pauses the playfield until back is pressed.
  void Show() override;
  // Keeps the SettingsPopupInfo carried in `data`, then shows.
  void Show(std::any data) override;
  void Hide() override;

  const SettingsPopupInfo& Info() const { return _settingsPopupInfo; }

 private:
  void SetSoundValue();
  void SetMusicValue();
  void SetVibrationValue();
  void SetSymbolsValue();
  // The language in force stands out in the row.
  void SetLanguageRow();

  void OnBtnSoundsClickListener();
  void OnBtnMusicClickListener();
  void OnBtnVibroClickListener();
  void OnBtnSymbolsClickListener();
  void OnBtnLanguageClickListener(Enumerators::Language language);
  void OnBtnBackClickListener();
  void OnBtnNoAdsClickListener();
  void OnBtnMainMenucClickListener();
  void OnBtnPrivacyPolicyClickListener();
  void OnBtnRateUsClickListener();

  IPlayerManager* _playerManager = nullptr;
  IAnalyticsManager* _analyticsManager = nullptr;
  ILocalizationManager* _localizationManager = nullptr;
  IDataManager* _dataManager = nullptr;
  SettingsPopupComponent* _pageComponent = nullptr;
  // The images of the three switches (on their buttons' objects).
  Engine::UI::Image* _imgSounds = nullptr;
  Engine::UI::Image* _imgMusic = nullptr;
  Engine::UI::Image* _imgVibro = nullptr;
  Engine::UI::Image* _imgSymbols = nullptr;
  struct LanguageButton {
    Enumerators::Language language;
    Engine::UI::Image* image;
  };
  std::array<LanguageButton, 3> _languageButtons{};
  SettingsPopupInfo _settingsPopupInfo{};
  UiAnim* _uiAnim = nullptr;
  std::string _privacyUrl;
};

}  // namespace Tovik::Pigmora
