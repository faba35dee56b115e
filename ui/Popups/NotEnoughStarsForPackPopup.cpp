#include "ui/Popups/NotEnoughStarsForPackPopup.h"

#include "engine/scene/SceneObject.h"
#include "ui/Popups/NotEnoughStarsForPackPopupComponent.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

void NotEnoughStarsForPackPopup::Init() {
  Engine::SceneObject& self = Place(kTemplatePath);
  _pageComponent = ScreenTemplate::Take<NotEnoughStarsForPackPopupComponent>(self, kTemplatePath,
                                                                             "NotEnoughStarsForPackPopupComponent");
  Bind(_pageComponent->info.txtNumOfStars, _pageComponent->info.btnClosePopup);
}

const ViewHolder* NotEnoughStarsForPackPopup::ScreenView() const { return _pageComponent; }

}  // namespace Tovik::Pigmora
