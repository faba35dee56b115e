/*
 * Simulates drops that push only a fixed set of earlier drops, chosen by distance when the object
 * starts. Start lists those neighbours after Init, then subscribes Frame, which handles input,
 * pushes neighbour pairs and finally pushes outlying drops back towards this object's own
 * position. Repel moves both drops of a pair from the later drop's list, so a pair must be listed
 * only once.
 */
#include "playfield/LiquidAnchored.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Input.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Template.h"
#include "playfield/Drop.h"
#include "playfield/Forces/ForceLaws.h"

void LiquidAnchored::Start() {
  UseMainCameraWhenUnset();
  Init();
  SetNeighbors();
  Lifetime() += Engine::Frames::EveryUpdate([this] { Frame(); });
}

void LiquidAnchored::Frame() {
  CheckInput();
  Repel();
  Collaborate(drops, GetTransform().Position(), boundForce);
}

// Appends without clearing, so a second call would list pairs twice and double their push. Drops
// added afterwards belong to no list, and Repel passes them by until the lists are rebuilt.
void LiquidAnchored::SetNeighbors() {
  const float limit = neighborRadius * neighborRadius;
  for (std::size_t i = 0; i < drops.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if ((drops[i]->Transf()->Position() - drops[j]->Transf()->Position()).SqrMagnitude() < limit)
        drops[i]->neighbors.emplace_back(drops[j]);
}

void LiquidAnchored::SetOneNeighbor() {
  const float limit = neighborRadius * neighborRadius;
  for (std::size_t i = 0; i < drops.size(); ++i) {
    drops[i]->neighbors.clear();
    for (std::size_t j = 0; j < i; ++j)
      if ((drops[i]->Transf()->Position() - drops[j]->Transf()->Position()).SqrMagnitude() < limit)
        drops[i]->neighbors.emplace_back(drops[j]);
  }
}

Engine::Vector3 LiquidAnchored::GroupCenter(const std::vector<Drop*>& group) const {
  Engine::Vector3 sum{};
  for (const Drop* drop : group) sum += drop->Transf()->Position();
  // An empty group gives the zero vector instead of a division by zero.
  return group.empty() ? sum : sum / static_cast<float>(group.size());
}

void LiquidAnchored::Repel() {
  const float radiusSqr = neighborRadius * neighborRadius;
  const bool report = Engine::Input::Current().GetKeyDown(Engine::KeyCode::D);
  for (std::size_t i = 0; i < drops.size(); ++i) {
    Drop* drop = drops[i];
    float f = 0;
    for (const DropRef& ref : drop->neighbors) {
      Drop* other = ref.Get();
      if (!other) return;  // a neighbour is gone: the pass stops
      const float force = drop->colour == other->colour ? repelForce : foeForce;
      const Engine::Vector3 v = drop->Transf()->Position() - other->Transf()->Position();
      // The push fades with squared distance: with a neighbour radius of 1, drops 0.5 apart get 1
      // - 0.25 = 0.75 of the force. Beyond the radius the clamp leaves zero, so pairs that drift
      // apart stay listed but stop pushing.
      f = force * (1.0f - Engine::Mathf::Clamp01(v.SqrMagnitude() / radiusSqr));
      const Engine::Vector3 p = v.Normalized() * f;
      drop->Push({p.x, p.y});
      other->Push({-p.x, -p.y});
      if (drop->colour == other->victim) drop->Colorize(other->colour, other->colourSet);
      if (other->colour == drop->victim) other->Colorize(drop->colour, drop->colourSet);
    }
    if (report && static_cast<int>(i) == kReportedDrop)
      Engine::Log::Info(std::to_string(drop->neighbors.size()) + " " + std::to_string(f));
  }
}

void LiquidAnchored::Collaborate(const std::vector<Drop*>& group, Engine::Vector3 center, float force) {
  // Computed from the current group size on each call, so the circle follows drops added or
  // removed during play.
  const float squaredRadius = ForceLaws::SquaredBoundRadius(static_cast<int>(group.size()), density);
  for (Drop* drop : group) {
    Engine::Vector2 push;
    if (ForceLaws::BoundPush(drop->Transf()->Position(), center, squaredRadius, force, push)) drop->Push(push);
  }
}

void LiquidAnchored::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  Liquid::Load(fields, context);
  neighborRadius = context.Float(fields, "neighborRadius", neighborRadius);
}
