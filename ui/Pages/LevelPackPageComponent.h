/*
 * Exposes the level-pack page's widgets as fields that the constructor binds by name.
 */
#pragma once
// The level-pack page's widgets.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class LevelPackPageComponent : public ViewHolder {
 public:
  struct PageInfo {
    Engine::UI::Button* btnMenu = nullptr;
    // Serves two users: UILevelControll passes it to each tile as the parent, and LevelPackPage
    // moves it to scroll the list back to the top.
    Engine::Transform* trLevelPackParent = nullptr;
    Engine::UI::Text* txtAllStarsCount = nullptr;
    Engine::UI::Text* txtCurrentStarsCount = nullptr;
  };

  LevelPackPageComponent() : ViewHolder("info") {
    Bind("btnMenu", info.btnMenu);
    Bind("trLevelPackParent", info.trLevelPackParent);
    Bind("txtAllStarsCount", info.txtAllStarsCount);
    Bind("txtCurrentStarsCount", info.txtCurrentStarsCount);
  }

  PageInfo info;
};

}  // namespace Tovik::Pigmora
