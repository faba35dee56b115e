/*
 * Ties the widget pointers of the levels popup to string keys, so that the ViewHolder base works
 * with them by name while other code reads them from the public info member.
 */
#pragma once
// The levels popup's widgets.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class LevelsPopupComponent : public ViewHolder {
 public:
  struct PageInfo {
    Engine::Transform* trLevelsParent = nullptr;
    Engine::UI::Button* btnClosePopup = nullptr;
    Engine::UI::Text* txtAllStarsCount = nullptr;
    Engine::UI::Text* txtCurrentStarsCount = nullptr;
    Engine::UI::Text* txtLevelsTitle = nullptr;
    Engine::UI::Text* txtStarCurrent = nullptr;
    Engine::UI::Text* txtStarMax = nullptr;
    Engine::UI::RectTransform* rectTrContent = nullptr;
  };

  // The bindings run in the constructor body, when info already exists with its null defaults. A
  // new widget needs both a field in PageInfo and a line here.
  LevelsPopupComponent() : ViewHolder("info") {
    Bind("trLevelsParent", info.trLevelsParent);
    Bind("btnClosePopup", info.btnClosePopup);
    Bind("txtAllStarsCount", info.txtAllStarsCount);
    Bind("txtCurrentStarsCount", info.txtCurrentStarsCount);
    Bind("txtLevelsTitle", info.txtLevelsTitle);
    Bind("txtStarCurrent", info.txtStarCurrent);
    Bind("txtStarMax", info.txtStarMax);
    Bind("rectTrContent", info.rectTrContent);
  }

  PageInfo info;
};

}  // namespace Tovik::Pigmora
