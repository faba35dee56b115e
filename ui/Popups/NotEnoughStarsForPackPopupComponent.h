/*
 * Ties the locked-pack popup's number text and close button to string keys in the ViewHolder base;
 * the popup's Init reads both from info.
 */
#pragma once
// The locked-pack popup's widgets.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class NotEnoughStarsForPackPopupComponent : public ViewHolder {
 public:
  struct PageInfo {
    Engine::UI::Text* txtNumOfStars = nullptr;
    Engine::UI::Button* btnClosePopup = nullptr;
  };

  NotEnoughStarsForPackPopupComponent() : ViewHolder("info") {
    Bind("txtNumOfStars", info.txtNumOfStars);
    Bind("btnClosePopup", info.btnClosePopup);
  }

  PageInfo info;
};

}  // namespace Tovik::Pigmora
