/*
 * Collects what WinPopup draws with, filled by ViewHolder::Load from the "info" record. The three
 * star lists run in parallel: entry i of stars, starsLights and starsVFXs belongs to the same
 * star, and StarsShow relies on that.
 */
#pragma once
// The win popup's widgets: one star, light and burst per star of the rating.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class WinPopupComponent : public ViewHolder {
 public:
  struct PageInfo {
    // Sprites are shared resources loaded by resource path, unlike the widgets, which are looked
    // up inside the template copy.
    std::shared_ptr<Engine::Sprite> winStar;
    std::shared_ptr<Engine::Sprite> defaultStar;
    std::vector<Engine::UI::Image*> stars;
    std::vector<Engine::UI::Image*> starsLights;
    std::vector<Engine::ParticleSystem*> starsVFXs;
    Engine::UI::Button* btnNextLevel = nullptr;
    Engine::UI::Button* btnRestart = nullptr;
    Engine::UI::Button* btnLevelChoose = nullptr;
    Engine::UI::Button* btnNoAds = nullptr;
    Engine::UI::Button* btnMenu = nullptr;
    Engine::UI::Text* txtCurrentLevelCompleted = nullptr;
    Engine::UI::Text* txtAllStarsCount = nullptr;
    Engine::UI::Text* txtCurrentStarsCount = nullptr;
  };

  // Bind keeps the address of each field, so the bindings hold only while this object stays where
  // it was built. Each name bound here must be set in the template, even if no code reads the
  // field.
  WinPopupComponent() : ViewHolder("info") {
    Bind("winStar", info.winStar);
    Bind("defaultStar", info.defaultStar);
    Bind("stars", info.stars);
    Bind("starsLights", info.starsLights);
    Bind("starsVFXs", info.starsVFXs);
    Bind("btnNextLevel", info.btnNextLevel);
    Bind("btnRestart", info.btnRestart);
    Bind("btnLevelChoose", info.btnLevelChoose);
    Bind("btnNoAds", info.btnNoAds);
    Bind("btnMenu", info.btnMenu);
    Bind("txtCurrentLevelCompleted", info.txtCurrentLevelCompleted);
    Bind("txtAllStarsCount", info.txtAllStarsCount);
    Bind("txtCurrentStarsCount", info.txtCurrentStarsCount);
  }

  PageInfo info;
};

}  // namespace Tovik::Pigmora
