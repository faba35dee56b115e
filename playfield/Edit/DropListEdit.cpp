/*
 * Edits and reads a list of drop pointers, which must all be live because each is dereferenced for
 * its position.
 */
#include "playfield/Edit/DropListEdit.h"

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "playfield/Drop.h"

namespace DropListEdit {

void EraseWithin(std::vector<Drop*>& drops, Engine::Vector3 point, float radius) {
  // Comparing squares avoids a square root: radius 2 gives a limit of 4, and a drop exactly 2 away
  // stays.
  const float limit = radius * radius;
  std::size_t keep = 0;
  for (std::size_t i = 0; i < drops.size(); ++i) {
    Drop* drop = drops[i];
    if ((drop->Transf()->Position() - point).SqrMagnitude() < limit) {
      Engine::SceneObject::Destroy(&drop->Object());
      continue;
    }
    // Survivors slide down over the erased entries in one pass; the resize then cuts off the
    // leftover tail.
    drops[keep++] = drop;
  }
  drops.resize(keep);
}

std::vector<Tovik::Pigmora::DropInfo> Layout(const std::vector<Drop*>& drops) {
  std::vector<Tovik::Pigmora::DropInfo> layout;
  layout.reserve(drops.size());
  for (const Drop* drop : drops) layout.emplace_back(drop->Transf()->Position(), drop->colour, drop->colourSet);
  return layout;
}

float TemplateScale(const Engine::Template* dropTemplate) {
  if (!dropTemplate) return 1.f;
  const nlohmann::json& root = dropTemplate->Root();
  // Only the first element of a "scale" array counts, so [0.5, 2, 1] gives 0.5.
  if (auto it = root.find("scale"); it != root.end() && it->is_array() && !it->empty() && (*it)[0].is_number())
    return (*it)[0].get<float>();
  return 1.f;
}

}  // namespace DropListEdit
