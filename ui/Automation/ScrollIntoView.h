#pragma once
// Scrolls the list that holds a widget just far enough that the whole widget shows inside the
// list's viewport (as far as it fits), the way a player drags a list before tapping an item.
// Automation uses it for taps on items that the list has scrolled away.

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

// True when the widget lies in a scrolling list and the list moved; false when it is in no
// list, the list cannot move that way, or the widget already shows whole.
bool ScrollIntoView(Engine::SceneObject& widget);

}  // namespace Tovik::Pigmora
