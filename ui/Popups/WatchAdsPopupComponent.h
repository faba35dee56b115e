/*
 * Gives the popup its two texts and two buttons: the constructor ties each pointer to a JSON key,
 * and loading the template copy fills them in, failing if one is absent.
 */
#pragma once
// The watch-ads popup's widgets.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class WatchAdsPopupComponent : public ViewHolder {
 public:
  struct PageInfo {
    Engine::UI::Text* txtDescription1 = nullptr;
    Engine::UI::Text* txtDescription2 = nullptr;
    Engine::UI::Button* btnClosePopup = nullptr;
    Engine::UI::Button* btnWatchAds = nullptr;
  };

  WatchAdsPopupComponent() : ViewHolder("info") {
    Bind("txtDescription1", info.txtDescription1);
    Bind("txtDescription2", info.txtDescription2);
    Bind("btnClosePopup", info.btnClosePopup);
    Bind("btnWatchAds", info.btnWatchAds);
  }

  PageInfo info;
};

}  // namespace Tovik::Pigmora
