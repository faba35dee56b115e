#pragma once
// The widgets of one ground tile in the shop: its picture, the "in use" and "buy" overlays,
// the price, the title and the tile's button.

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
    // The item's name, bound to its catalogue title term.
    Engine::UI::Text* txtTitle = nullptr;
  };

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
