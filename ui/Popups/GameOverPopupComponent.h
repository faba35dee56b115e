/*
 * Holds typed pointers to the game-over popup's words and background image, which GameOverPopup
 * animates.
 */
#pragma once
// The game-over popup's widgets.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class GameOverPopupComponent : public ViewHolder {
 public:
  struct PageInfo {
    Engine::UI::Text* txtGameOverRegular = nullptr;
    Engine::UI::Image* imgBackGround = nullptr;
  };

  // Registers each field under its own name; a field without a Bind line keeps its null default.
  GameOverPopupComponent() : ViewHolder("info") {
    Bind("txtGameOverRegular", info.txtGameOverRegular);
    Bind("imgBackGround", info.imgBackGround);
  }

  PageInfo info;
};

}  // namespace Tovik::Pigmora
