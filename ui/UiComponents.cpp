/*
 * Ties each UI component class to a text name in the engine's single component registry. The names
 * match the class names here, but the two are separate: the string is what templates refer to, so
 * renaming a class leaves templates working as long as its string is kept, while changing a string
 * cuts off the templates that use it. Registration has to come before a template that needs one of
 * these components is built.
 */
#include "ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/Effects/UiParticles.h"
#include "ui/Items/LevelComponent.h"
#include "ui/Items/LevelPackComponent.h"
#include "ui/Items/ShopGroundComponent.h"
#include "ui/Items/ShopSkinComponent.h"
#include "ui/Pages/GamePageComponent.h"
#include "ui/Pages/LevelPackPageComponent.h"
#include "ui/Pages/MenuPageComponent.h"
#include "ui/Popups/AdsTestPopupComponent.h"
#include "ui/Popups/CollectAllStarsPopupComponent.h"
#include "ui/Popups/GameOverPopupComponent.h"
#include "ui/Popups/GetMoneyPopupComponent.h"
#include "ui/Popups/LevelClosedPopupComponent.h"
#include "ui/Popups/LevelsPopupComponent.h"
#include "ui/Popups/LoadingPageComponent.h"
#include "ui/Popups/NotEnoughStarsForPackPopupComponent.h"
#include "ui/Popups/QuitGamePopupComponent.h"
#include "ui/Popups/SettingsPopupComponent.h"
#include "ui/Popups/ShopPopupComponent.h"
#include "ui/Popups/WatchAdsPopupComponent.h"
#include "ui/Popups/WinPopupComponent.h"
#include "services/Localization/LocalizedText.h"
#include "ui/ScaleUiAnim.h"
#include "ui/UiAnim.h"

namespace Tovik::Pigmora::UiComponents {

void Register() {
  auto& r = Engine::ComponentRegistry::Instance();
  // The base class is registered beside ScaleUiAnim, so a template can carry an animation
  // component whose start and reset do nothing.
  r.Register<UiAnim>("UiAnim");
  r.Register<ScaleUiAnim>("ScaleUiAnim");
  r.Register<UiParticles>("UiParticles");
  r.Register<LocalizedText>("LocalizedText");
  r.Register<MenuPageComponent>("MenuPageComponent");
  r.Register<GamePageComponent>("GamePageComponent");
  r.Register<LevelPackPageComponent>("LevelPackPageComponent");
  // The loading screen's component is called a page by name, though UIManager creates that screen
  // among the popups; the string has to keep this spelling to match the templates.
  r.Register<LoadingPageComponent>("LoadingPageComponent");
  r.Register<WinPopupComponent>("WinPopupComponent");
  r.Register<CollectAllStarsPopupComponent>("CollectAllStarsPopupComponent");
  r.Register<SettingsPopupComponent>("SettingsPopupComponent");
  r.Register<GameOverPopupComponent>("GameOverPopupComponent");
  r.Register<NotEnoughStarsForPackPopupComponent>("NotEnoughStarsForPackPopupComponent");
  r.Register<LevelsPopupComponent>("LevelsPopupComponent");
  r.Register<LevelClosedPopupComponent>("LevelClosedPopupComponent");
  r.Register<AdsTestPopupComponent>("AdsTestPopupComponent");
  r.Register<QuitGamePopupComponent>("QuitGamePopupComponent");
  r.Register<ShopPopupComponent>("ShopPopupComponent");
  r.Register<GetMoneyPopupComponent>("GetMoneyPopupComponent");
  r.Register<WatchAdsPopupComponent>("WatchAdsPopupComponent");
  // From here on come the components of list items, such as level packs, levels and shop tiles,
  // which belong to entries inside a screen and not to a screen itself.
  r.Register<LevelPackComponent>("LevelPackComponent");
  r.Register<LevelComponent>("LevelComponent");
  r.Register<ShopSkinComponent>("ShopSkinComponent");
  r.Register<ShopGroundComponent>("ShopGroundComponent");
}

}  // namespace Tovik::Pigmora::UiComponents
