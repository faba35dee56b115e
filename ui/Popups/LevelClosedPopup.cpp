#include "ui/Popups/LevelClosedPopup.h"

#include "engine/scene/SceneObject.h"
#include "ui/Popups/LevelClosedPopupComponent.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

void LevelClosedPopup::Init() {
  Engine::SceneObject& self = Place(kTemplatePath);
  _pageComponent = ScreenTemplate::Take<LevelClosedPopupComponent>(self, kTemplatePath, "LevelClosedPopupComponent");
  Bind(_pageComponent->info.txtLevelNumber, _pageComponent->info.btnClosePopup);
}

const ViewHolder* LevelClosedPopup::ScreenView() const { return _pageComponent; }

}  // namespace Tovik::Pigmora
