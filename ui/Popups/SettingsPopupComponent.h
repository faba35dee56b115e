/*
 * Ties the settings popup's sprites, buttons and panels to string keys in the ViewHolder base.
 * SettingsPopup reads them through info: it subscribes to the buttons once in Init, and picks
 * sprites and panels whenever it refreshes.
 */
#pragma once
// The settings popup's widgets: switch sprites, buttons and the two panel variants.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class SettingsPopupComponent : public ViewHolder {
 public:
  struct PageInfo {
    // The sprites come in on/off pairs held by shared_ptr, so the one not on display stays alive
    // for the next tap. The widget pointers further down are raw, and this struct does not free
    // them.
    std::shared_ptr<Engine::Sprite> sprSoundsOn;
    std::shared_ptr<Engine::Sprite> sprSoundsOff;
    std::shared_ptr<Engine::Sprite> sprMusicOn;
    std::shared_ptr<Engine::Sprite> sprMusicOff;
    std::shared_ptr<Engine::Sprite> sprVibroOn;
    std::shared_ptr<Engine::Sprite> sprVibroOff;
    Engine::UI::Button* btnBack = nullptr;
    Engine::UI::Button* btnSounds = nullptr;
    Engine::UI::Button* btnMusic = nullptr;
    Engine::UI::Button* btnVibro = nullptr;
    Engine::UI::Button* btnNoAds = nullptr;
    Engine::UI::Button* btnMainMenu = nullptr;
    Engine::UI::Button* btnRateUs = nullptr;
    Engine::UI::Button* btnPrivacyPolicy = nullptr;
    // Shown when the popup is opened with isShowMenuBtn false; panelFromGame takes its place when
    // it is true.
    Engine::SceneObject* panelFromMenu = nullptr;
    Engine::SceneObject* panelFromGame = nullptr;
    // The colour symbols' switch, below the three, and the language row.
    std::shared_ptr<Engine::Sprite> sprSymbolsOn;
    std::shared_ptr<Engine::Sprite> sprSymbolsOff;
    // This button, the other three switches and the language buttons each need an Image on their
    // own object, because Init throws without it.
    Engine::UI::Button* btnSymbols = nullptr;
    Engine::UI::Button* btnLanguageDe = nullptr;
    Engine::UI::Button* btnLanguageEn = nullptr;
    Engine::UI::Button* btnLanguageUk = nullptr;
  };

  // Key and field must agree on each line. The compiler cannot check it: binding "sprSoundsOn" to
  // info.sprSoundsOff would build and show the wrong picture.
  SettingsPopupComponent() : ViewHolder("info") {
    Bind("sprSoundsOn", info.sprSoundsOn);
    Bind("sprSoundsOff", info.sprSoundsOff);
    Bind("sprMusicOn", info.sprMusicOn);
    Bind("sprMusicOff", info.sprMusicOff);
    Bind("sprVibroOn", info.sprVibroOn);
    Bind("sprVibroOff", info.sprVibroOff);
    Bind("btnBack", info.btnBack);
    Bind("btnSounds", info.btnSounds);
    Bind("btnMusic", info.btnMusic);
    Bind("btnVibro", info.btnVibro);
    Bind("btnNoAds", info.btnNoAds);
    Bind("btnMainMenu", info.btnMainMenu);
    Bind("btnRateUs", info.btnRateUs);
    Bind("btnPrivacyPolicy", info.btnPrivacyPolicy);
    Bind("panelFromMenu", info.panelFromMenu);
    Bind("panelFromGame", info.panelFromGame);
    Bind("sprSymbolsOn", info.sprSymbolsOn);
    Bind("sprSymbolsOff", info.sprSymbolsOff);
    Bind("btnSymbols", info.btnSymbols);
    Bind("btnLanguageDe", info.btnLanguageDe);
    Bind("btnLanguageEn", info.btnLanguageEn);
    Bind("btnLanguageUk", info.btnLanguageUk);
  }

  PageInfo info;
};

}  // namespace Tovik::Pigmora
