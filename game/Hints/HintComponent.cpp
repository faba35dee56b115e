/*
 * Keeps an ordered list of swipe steps and fills it from template data, turning each marker path
 * into a transform pointer at load time.
 */
#include "game/Hints/HintComponent.h"

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Tovik::Pigmora {

void HintComponent::SetDeleTeHintInfo(int index) {
  // Checked before erasing, since erasing at or past the end is undefined; later steps move down
  // by one.
  if (index < 0 || index >= static_cast<int>(_hintInfos.size()))
    throw std::out_of_range("Hint step " + std::to_string(index) + " does not exist");
  _hintInfos.erase(_hintInfos.begin() + index);
}

void HintComponent::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  auto it = fields.find("hintInfos");
  if (it == fields.end()) return;
  if (!it->is_array()) context.Fail("hintInfos", "must be an array of steps");
  // Steps are appended, so array order is step order and steps already present stay in front.
  for (const auto& step : *it) {
    if (!step.is_object()) context.Fail("hintInfos", "every step must be an object");
    HintInfo info;
    info.posStart = &context.Object("hintInfos", context.String(step, "posStart", ""))->GetTransform();
    info.posEnd = &context.Object("hintInfos", context.String(step, "posEnd", ""))->GetTransform();
    _hintInfos.push_back(info);
  }
}

}  // namespace Tovik::Pigmora
