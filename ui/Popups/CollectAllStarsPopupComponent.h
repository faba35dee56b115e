/*
 * Holds typed pointers to the title, stars, star lights and buttons of the all-stars popup, along
 * with two star sprites, registered by name with ViewHolder.
 */
#pragma once
// The all-stars popup's widgets.

#include <memory>
#include <vector>

#include "ui/Screens/ViewHolder.h"

namespace Tovik::Pigmora {

class CollectAllStarsPopupComponent : public ViewHolder {
 public:
  struct PageInfo {
    std::shared_ptr<Engine::Sprite> sprDefaultStar;
    std::shared_ptr<Engine::Sprite> sprWinStar;
    Engine::Transform* trTextTitle = nullptr;
    // Index i here belongs with index i of trStarLights, since the popup's animation scales both
    // together.
    std::vector<Engine::UI::Image*> stars;
    std::vector<Engine::Transform*> trStarLights;
    Engine::UI::Button* btnAllStars = nullptr;
    Engine::UI::Button* closePopup = nullptr;
  };

  // The two lists are bound whole, like the single widgets, so their lengths are not fixed here.
  CollectAllStarsPopupComponent() : ViewHolder("info") {
    Bind("sprDefaultStar", info.sprDefaultStar);
    Bind("sprWinStar", info.sprWinStar);
    Bind("trTextTitle", info.trTextTitle);
    Bind("stars", info.stars);
    Bind("trStarLights", info.trStarLights);
    Bind("btnAllStars", info.btnAllStars);
    Bind("closePopup", info.closePopup);
  }

  PageInfo info;
};

}  // namespace Tovik::Pigmora
