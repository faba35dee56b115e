/*
 * Holds the pointer to the coin text that GetMoneyPopup fills and animates, registered by name
 * with ViewHolder.
 */
#pragma once
// The get-money popup's widgets.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class GetMoneyPopupComponent : public ViewHolder {
 public:
  struct PageInfo {
    Engine::UI::Text* txtCoinsGet = nullptr;
  };

  GetMoneyPopupComponent() : ViewHolder("info") { Bind("txtCoinsGet", info.txtCoinsGet); }

  PageInfo info;
};

}  // namespace Tovik::Pigmora
