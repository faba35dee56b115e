/*
 * Plays a staggered scale-in as a routine over three lists of transforms. Load fills the lists
 * from the template, ResetAnim sets them to zero scale, and StartAnim then grows them group by
 * group.
 */
#include "ui/ScaleUiAnim.h"

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace Tovik::Pigmora {

namespace {

void LoadGroup(const nlohmann::json& fields, Engine::TemplateContext& ctx, const char* name,
               std::vector<Engine::Transform*>& group) {
  auto it = fields.find(name);
  // A group that is absent or null is allowed and adds nothing.
  if (it == fields.end() || it->is_null()) return;
  if (!it->is_array()) ctx.Fail(name, "must be a list of object paths");
  for (std::size_t i = 0; i < it->size(); ++i) {
    const std::string field = std::string(name) + "[" + std::to_string(i) + "]";
    if (!(*it)[i].is_string()) ctx.Fail(field, "must be the path of an object of the copy");
    group.push_back(&ctx.Object(field, (*it)[i].get<std::string>())->GetTransform());
  }
}

}  // namespace

void ScaleUiAnim::Load(const nlohmann::json& fields, Engine::TemplateContext& ctx) {
  LoadGroup(fields, ctx, "_groupAnim1", _groupAnim1);
  LoadGroup(fields, ctx, "_groupAnim2", _groupAnim2);
  LoadGroup(fields, ctx, "_groupAnim3", _groupAnim3);
}

void ScaleUiAnim::ResetAnim() {
  for (auto* group : {&_groupAnim1, &_groupAnim2, &_groupAnim3})
    for (Engine::Transform* t : *group) t->SetLocalScale({0, 0, 0});
}

void ScaleUiAnim::StartAnim() {
  // Ending the old routine first keeps two runs from scaling the same groups at different times.
  _disposables.Clear();
  _disposables += Engine::Routines::Start(Animation());
}

void ScaleUiAnim::ScaleIn(const std::vector<Engine::Transform*>& group) {
  for (Engine::Transform* t : group) Engine::Tween::Scale(*t, 1.f, kGroupDuration);
}

// Groups start at 0, 0.5 and 1 s, so the last is full size at 1.5 s. An empty group still takes up
// its delay.
Engine::Routine ScaleUiAnim::Animation() {
  ScaleIn(_groupAnim1);
  co_await Engine::WaitSeconds{kGroupDelay};
  ScaleIn(_groupAnim2);
  co_await Engine::WaitSeconds{kGroupDelay};
  ScaleIn(_groupAnim3);
}

}  // namespace Tovik::Pigmora
