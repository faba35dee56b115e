/*
 * Holds typed pointers to the menu page's buttons and star texts, which the constructor registers
 * by name with ViewHolder and MenuPage reads through Info.
 */
#pragma once
// The main menu page's widgets.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class MenuPageComponent : public ViewHolder {
 public:
  struct PageInfo {
    Engine::UI::Button* btnPlay = nullptr;
    Engine::UI::Button* btnNoAds = nullptr;
    Engine::UI::Button* btnLevels = nullptr;
    Engine::UI::Button* btnSettings = nullptr;
    Engine::UI::Button* btnShop = nullptr;
    Engine::UI::Text* txtAllStarsCount = nullptr;
    Engine::UI::Text* txtCurrentStarsCount = nullptr;
  };

  // The binding runs in the constructor body, when _info already exists. A new widget needs both a
  // field and a Bind line, or its pointer stays null.
  MenuPageComponent() : ViewHolder("_info") {
    Bind("btnPlay", _info.btnPlay);
    Bind("btnNoAds", _info.btnNoAds);
    Bind("btnLevels", _info.btnLevels);
    Bind("btnSettings", _info.btnSettings);
    Bind("btnShop", _info.btnShop);
    Bind("txtAllStarsCount", _info.txtAllStarsCount);
    Bind("txtCurrentStarsCount", _info.txtCurrentStarsCount);
  }

  // Read-only access: callers can use the widgets but cannot point a field at another one.
  const PageInfo& Info() const { return _info; }

 private:
  PageInfo _info;
};

}  // namespace Tovik::Pigmora
