/*
 * Passes the placed number text and close button to the base's Bind, which does the rest and
 * leaves the popup hidden.
 */
#include "ui/Popups/NotEnoughStarsForPackPopup.h"

#include "ui/Popups/NotEnoughStarsForPackPopupComponent.h"

namespace Tovik::Pigmora {

void NotEnoughStarsForPackPopup::Init() {
  const auto& info = Place<NotEnoughStarsForPackPopupComponent>("NotEnoughStarsForPackPopupComponent").info;
  Bind(info.txtNumOfStars, info.btnClosePopup);
}

}  // namespace Tovik::Pigmora
