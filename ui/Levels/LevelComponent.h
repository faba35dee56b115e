/*
 * Gives the widgets and sprites of one level button typed fields, each bound to a name under the
 * "info" group. It only holds references: choosing sprites, texts and the lock state is left to
 * the code that reads info.
 */
#pragma once
// The widgets of one level button in the levels popup.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class LevelComponent : public ViewHolder {
 public:
  // The widgets are raw pointers that this struct does not own, while the sprites are shared and
  // stay alive as long as it holds them.
  struct LevelPackComponentUI {
    std::shared_ptr<Engine::Sprite> sprStarDefault;
    std::shared_ptr<Engine::Sprite> sprStarWin;
    std::vector<Engine::UI::Image*> imgStars;
    Engine::SceneObject* objLocked = nullptr;  // the lock overlay
    Engine::UI::Text* txtLevelNum = nullptr;
    Engine::UI::Button* selfButton = nullptr;
    Engine::UI::Image* imgLevelView = nullptr;       // the level's picture
    Engine::UI::Image* imgLockedUnlocked = nullptr;  // the lock state
    std::shared_ptr<Engine::Sprite> sprLockedLevel;
    std::shared_ptr<Engine::Sprite> sprUnlockedLevel;
  };

  // A new field needs its own Bind line here, or it keeps its null or empty default.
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
