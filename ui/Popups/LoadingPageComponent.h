/*
 * Ties the loading screen's slider and two images to string keys in the ViewHolder base and lends
 * them out read-only.
 */
#pragma once
// The loading screen's widgets.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class LoadingPageComponent : public ViewHolder {
 public:
  struct PageInfo {
    Engine::UI::Slider* slider = nullptr;
    Engine::UI::Image* imgLogo = nullptr;
    Engine::UI::Image* imgLogoBackground = nullptr;
  };

  LoadingPageComponent() : ViewHolder("_info") {
    Bind("slider", _info.slider);
    Bind("imgLogo", _info.imgLogo);
    Bind("imgLogoBackground", _info.imgLogoBackground);
  }

  // The pointers cannot be replaced through this reference, but the widgets behind them can still
  // be changed, which is how the loading animation drives them.
  const PageInfo& Info() const { return _info; }

 private:
  PageInfo _info;
};

}  // namespace Tovik::Pigmora
