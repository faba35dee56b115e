#pragma once
// The drop-list operations that the playfield's edit mode and the level designer's playfield
// share: erasing under the pointer, the layout as a level asset holds it, and the size of a
// painted drop.

#include <vector>

#include "engine/runtime/Math.h"
#include "game/Levels/DropInfo.h"

namespace Engine {
class Template;
}

class Drop;

namespace DropListEdit {

// Destroys and removes every drop whose centre lies strictly within `radius` of `point`; the
// others keep their order.
void EraseWithin(std::vector<Drop*>& drops, Engine::Vector3 point, float radius);

// One record per drop, in list order: its world position, colour and colour set.
std::vector<Tovik::Pigmora::DropInfo> Layout(const std::vector<Drop*>& drops);

// The x scale of a drop template's root object (1 when it sets none): the size of the drop
// a click adds, which the edit cursor shows.
float TemplateScale(const Engine::Template* dropTemplate);

}  // namespace DropListEdit
