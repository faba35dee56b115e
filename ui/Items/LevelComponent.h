/*
 * Gives the widgets and sprites of one level button typed fields, each bound to a name under the
 * "info" group. LevelsInPack takes the component from the instantiated button and then works
 * through info alone: it writes the picture, number, stars and lock state and listens to
 * selfButton.
 */
#pragma once
// A level button's widgets (the button template of the level catalogue).

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class LevelComponent : public ViewHolder {
 public:
  struct LevelPackComponentUI {
    std::shared_ptr<Engine::Sprite> sprStarDefault;
    std::shared_ptr<Engine::Sprite> sprStarWin;
    // In display order: LevelsInPack gives the first ones the won sprite, as many as there are
    // stars.
    std::vector<Engine::UI::Image*> imgStars;
    Engine::SceneObject* objLocked = nullptr;
    Engine::UI::Text* txtLevelNum = nullptr;
    Engine::UI::Button* selfButton = nullptr;
    Engine::UI::Image* imgLevelView = nullptr;
    Engine::UI::Image* imgLockedUnlocked = nullptr;
    std::shared_ptr<Engine::Sprite> sprLockedLevel;
    std::shared_ptr<Engine::Sprite> sprUnlockedLevel;
  };

  // The bound names are plain strings, so renaming a field does not rename its binding.
  LevelComponent() : ViewHolder("info") {
    Bind("sprStarDefault", info.sprStarDefault);
    Bind("sprStarWin", info.sprStarWin);
    Bind("imgStars", info.imgStars);
    Bind("objLocked", info.objLocked);
    Bind("txtLevelNum", info.txtLevelNum);
    Bind("selfButton", info.selfButton);
    Bind("imgLevelView", info.imgLevelView);
    Bind("imgLockedUnlocked", info.imgLockedUnlocked);
    Bind("sprLockedLevel", info.sprLockedLevel);
    Bind("sprUnlockedLevel", info.sprUnlockedLevel);
  }

  LevelPackComponentUI info;
};

}  // namespace Tovik::Pigmora
