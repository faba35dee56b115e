/*
 * Gives the widgets of one shop tile typed fields, each bound to a name under the "info" group; it
 * holds no shop logic of its own.
 */
#pragma once
// A background tile's widgets in the shop.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class ShopGroundComponent : public ViewHolder {
 public:
  struct ShopScinComponentUI {
    Engine::UI::Image* imgSkinView = nullptr;
    Engine::SceneObject* objPanelUsingNow = nullptr;
    Engine::SceneObject* objPanelBuy = nullptr;
    Engine::UI::Text* txtCoinsPrice = nullptr;
    Engine::UI::Button* btnShopItem = nullptr;
    // The item's name, showing the catalogue's title term.
    Engine::UI::Text* txtTitle = nullptr;
  };

  // Member info is constructed before this body runs, so the fields exist, still null, when they
  // are bound.
  ShopGroundComponent() : ViewHolder("info") {
    Bind("imgSkinView", info.imgSkinView);
    Bind("objPanelUsingNow", info.objPanelUsingNow);
    Bind("objPanelBuy", info.objPanelBuy);
    Bind("txtCoinsPrice", info.txtCoinsPrice);
    Bind("btnShopItem", info.btnShopItem);
    Bind("txtTitle", info.txtTitle);
  }

  ShopScinComponentUI info;
};

}  // namespace Tovik::Pigmora
