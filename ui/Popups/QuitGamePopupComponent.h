/*
 * Ties the two answer buttons to string keys in the ViewHolder base; QuitGamePopup subscribes to
 * both through info in its Init.
 */
#pragma once
// The quit question's widgets.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class QuitGamePopupComponent : public ViewHolder {
 public:
  struct PageInfo {
    Engine::UI::Button* btnNo = nullptr;
    Engine::UI::Button* btnYes = nullptr;
  };

  QuitGamePopupComponent() : ViewHolder("info") {
    Bind("btnNo", info.btnNo);
    Bind("btnYes", info.btnYes);
  }

  PageInfo info;
};

}  // namespace Tovik::Pigmora
