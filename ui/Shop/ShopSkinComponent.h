#pragma once
// The widgets of one skin tile in the shop: its picture, the "in use" and "buy" overlays, the
// price, the tile's button with its image, and the two looks of that image.

#include <memory>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class ShopSkinComponent : public ViewHolder {
 public:
  struct ShopScinComponentUI {
    Engine::UI::Image* imgSkinView = nullptr;
    Engine::SceneObject* objPanelUsingNow = nullptr;
    Engine::SceneObject* objPanelBuy = nullptr;
    Engine::UI::Text* txtCoinsPrice = nullptr;
    Engine::UI::Button* btnShopItem = nullptr;
    Engine::UI::Image* imgBtnShopItem = nullptr;
    std::shared_ptr<Engine::Sprite> sprUsed;
    std::shared_ptr<Engine::Sprite> sprDefault;
    // The item's name, bound to its catalogue title term.
    Engine::UI::Text* txtTitle = nullptr;
  };

  ShopSkinComponent() : ViewHolder("info") {
    Bind("imgSkinView", info.imgSkinView);
    Bind("objPanelUsingNow", info.objPanelUsingNow);
    Bind("objPanelBuy", info.objPanelBuy);
    Bind("txtCoinsPrice", info.txtCoinsPrice);
    Bind("btnShopItem", info.btnShopItem);
    Bind("imgBtnShopItem", info.imgBtnShopItem);
    Bind("sprUsed", info.sprUsed);
    Bind("sprDefault", info.sprDefault);
    Bind("txtTitle", info.txtTitle);
  }

  ShopScinComponentUI info;
};

}  // namespace Tovik::Pigmora
