#pragma once
// Registers the game's UI components by name, for templates: the view holders of every
// screen and list item, the appear animations and the localised texts. Safe to call more than once.

namespace Tovik::Pigmora::UiComponents {

void Register();

}  // namespace Tovik::Pigmora::UiComponents
