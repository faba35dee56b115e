/*
 * Holds typed pointers to the shop's widgets and the two tab colours. The constructor registers
 * each field of the record under its JSON name, and ViewHolder::Load later fills the fields from
 * the template's "info" record. Until then the pointers are null, so code that uses them has to
 * run after the copy is loaded.
 */
#pragma once
// The shop popup's widgets.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class ShopPopupComponent : public ViewHolder {
 public:
  struct PageInfo {
    Engine::Color colorActiveBtn;
    Engine::Color colorDeactiveBtn;
    Engine::UI::Text* txtCoinsCount = nullptr;
    Engine::UI::Button* btnClosePopup = nullptr;
    Engine::UI::Button* btnSkinsShow = nullptr;
    Engine::UI::Button* btnGroundsShow = nullptr;
    // The odd spelling is also the key in the constructor's Bind and therefore in the template's
    // JSON; renaming only one side makes Load fail with "is not set".
    Engine::UI::Button* bntGetMoreCoins = nullptr;
    Engine::UI::Button* btnGetRandomScin = nullptr;
    Engine::SceneObject* objPanelSkins = nullptr;
    Engine::SceneObject* objPanelGrounds = nullptr;
    Engine::Transform* trSkinsParent = nullptr;
    Engine::Transform* trGroundsParent = nullptr;
    Engine::UI::Text* txtRandomScinPrice = nullptr;
  };

  ShopPopupComponent() : ViewHolder("info") {
    Bind("colorActiveBtn", info.colorActiveBtn);
    Bind("colorDeactiveBtn", info.colorDeactiveBtn);
    Bind("txtCoinsCount", info.txtCoinsCount);
    Bind("btnClosePopup", info.btnClosePopup);
    Bind("btnSkinsShow", info.btnSkinsShow);
    Bind("btnGroundsShow", info.btnGroundsShow);
    Bind("bntGetMoreCoins", info.bntGetMoreCoins);
    Bind("btnGetRandomScin", info.btnGetRandomScin);
    Bind("objPanelSkins", info.objPanelSkins);
    Bind("objPanelGrounds", info.objPanelGrounds);
    Bind("trSkinsParent", info.trSkinsParent);
    Bind("trGroundsParent", info.trGroundsParent);
    Bind("txtRandomScinPrice", info.txtRandomScinPrice);
  }

  PageInfo info;
};

}  // namespace Tovik::Pigmora
