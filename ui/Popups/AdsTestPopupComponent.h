/*
 * Holds typed pointers to the test ad's close button, clock image and title, registered by name
 * with ViewHolder.
 */
#pragma once
// The ad-test popup's widgets.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class AdsTestPopupComponent : public ViewHolder {
 public:
  struct PageInfo {
    Engine::UI::Button* btnClosePopup = nullptr;
    Engine::UI::Image* imgClock = nullptr;
    Engine::UI::Text* txtTitle = nullptr;
  };

  // A field added to PageInfo needs its own Bind line here; otherwise it keeps its null default.
  AdsTestPopupComponent() : ViewHolder("info") {
    Bind("btnClosePopup", info.btnClosePopup);
    Bind("imgClock", info.imgClock);
    Bind("txtTitle", info.txtTitle);
  }

  PageInfo info;
};

}  // namespace Tovik::Pigmora
