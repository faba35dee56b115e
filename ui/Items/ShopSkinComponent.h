/*
 * Gives the widgets and sprites of one shop tile typed fields, each bound to a name under the
 * "info" group. It binds the button's own image and two sprites, sprUsed and sprDefault, besides
 * the picture, panels, price, button and title.
 */
#pragma once
// A drop-shape tile's widgets in the shop.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class ShopSkinComponent : public ViewHolder {
 public:
  // Nested, so it is a separate type from the struct of the same name in ShopGroundComponent; the
  // two can differ in fields.
  struct ShopScinComponentUI {
    Engine::UI::Image* imgSkinView = nullptr;
    Engine::SceneObject* objPanelUsingNow = nullptr;
    Engine::SceneObject* objPanelBuy = nullptr;
    Engine::UI::Text* txtCoinsPrice = nullptr;
    Engine::UI::Button* btnShopItem = nullptr;
    Engine::UI::Image* imgBtnShopItem = nullptr;
    std::shared_ptr<Engine::Sprite> sprUsed;
    std::shared_ptr<Engine::Sprite> sprDefault;
    // The item's name, showing the catalogue's title term.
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
