/*
 * Places the locked-level notice and gives its number text and close button to NumberNoticePopup
 * through Bind.
 */
#include "ui/Popups/LevelClosedPopup.h"

#include "ui/Popups/LevelClosedPopupComponent.h"

namespace Tovik::Pigmora {

void LevelClosedPopup::Init() {
  const auto& info = Place<LevelClosedPopupComponent>("LevelClosedPopupComponent").info;
  Bind(info.txtLevelNumber, info.btnClosePopup);
}

}  // namespace Tovik::Pigmora
