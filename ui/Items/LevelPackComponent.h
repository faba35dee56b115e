/*
 * Gives the widgets and sprites of one level-pack tile typed fields, each bound to a name under
 * the "info" group. LevelPack takes the component from the instantiated tile, fills in picture,
 * titles and limits once, and refreshes the lock look and star counts later.
 */
#pragma once
// A level-pack tile's widgets (the tile template of the pack list).

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class LevelPackComponent : public ViewHolder {
 public:
  struct LevelPackComponentUI {
    // Several texts may show the title; LevelPack writes the same one to each.
    std::vector<Engine::UI::Text*> txtLevelPackTitle;
    Engine::UI::Image* imgLevelPackBackground = nullptr;
    // Shown in turn with objOpened: LevelPack activates exactly one of the two.
    Engine::SceneObject* objLocked = nullptr;
    Engine::SceneObject* objOpened = nullptr;
    // Holds the threshold with a leading slash, such as "/30", to follow the current count in
    // txtStarsUnlockCurrent.
    Engine::UI::Text* txtStarsUnlockNeeded = nullptr;
    Engine::UI::Text* txtStarsUnlockCurrent = nullptr;
    Engine::UI::Button* btnLevelPack = nullptr;
    Engine::UI::Text* txtStarsMaxPackCount = nullptr;
    Engine::UI::Text* txtStarsPackCount = nullptr;
    Engine::UI::Image* imgBackGround = nullptr;
    std::shared_ptr<Engine::Sprite> sprLocked;
    std::shared_ptr<Engine::Sprite> sprDefault;
  };

  LevelPackComponent() : ViewHolder("info") {
    Bind("txtLevelPackTitle", info.txtLevelPackTitle);
    Bind("imgLevelPackBackground", info.imgLevelPackBackground);
    Bind("objLocked", info.objLocked);
    Bind("objOpened", info.objOpened);
    Bind("txtStarsUnlockNeeded", info.txtStarsUnlockNeeded);
    Bind("txtStarsUnlockCurrent", info.txtStarsUnlockCurrent);
    Bind("btnLevelPack", info.btnLevelPack);
    Bind("txtStarsMaxPackCount", info.txtStarsMaxPackCount);
    Bind("txtStarsPackCount", info.txtStarsPackCount);
    Bind("imgBackGround", info.imgBackGround);
    Bind("sprLocked", info.sprLocked);
    Bind("sprDefault", info.sprDefault);
  }

  LevelPackComponentUI info;
};

}  // namespace Tovik::Pigmora
