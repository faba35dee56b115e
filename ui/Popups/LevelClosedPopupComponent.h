/*
 * Holds typed pointers to the level number text and the close button, which LevelClosedPopup hands
 * on to its base class.
 */
#pragma once
// The closed-level popup's widgets.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class LevelClosedPopupComponent : public ViewHolder {
 public:
  struct PageInfo {
    Engine::UI::Text* txtLevelNumber = nullptr;
    Engine::UI::Button* btnClosePopup = nullptr;
  };

  // Both fields stay null unless they are bound here by name.
  LevelClosedPopupComponent() : ViewHolder("info") {
    Bind("txtLevelNumber", info.txtLevelNumber);
    Bind("btnClosePopup", info.btnClosePopup);
  }

  PageInfo info;
};

}  // namespace Tovik::Pigmora
