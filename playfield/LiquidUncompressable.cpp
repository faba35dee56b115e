/*
 * Steps the drops of a liquid by writing new positions straight to their transforms, once a frame
 * after the input rule. For each drop, neighbour queries feed an averaging step, and the average
 * gives the direction to move in. The queries share one scratch list, so a result holds only until
 * the next query.
 */
#include "playfield/LiquidUncompressable.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Frames.h"
#include "engine/scene/Template.h"
#include "playfield/Drop.h"

void LiquidUncompressable::Start() {
  UseMainCameraWhenUnset();
  Init();
  Lifetime() += Engine::Frames::EveryUpdate([this] {
    CheckInput();
    MoveDrops();
  });
}

std::vector<Drop*>& LiquidUncompressable::DropsNear(Engine::Vector3 position, float sqrRadius) {
  dropList.clear();
  for (Drop* drop : drops)
    if ((drop->Transf()->Position() - position).SqrMagnitude() < sqrRadius) dropList.push_back(drop);
  return dropList;
}

Engine::Vector3 LiquidUncompressable::AveragePosition(const std::vector<Drop*>& group) const {
  Engine::Vector3 sum{};
  for (const Drop* drop : group) sum += drop->Transf()->Position();
  // An empty group gives the zero vector instead of a division by zero.
  return group.empty() ? sum : sum / static_cast<float>(group.size());
}

void LiquidUncompressable::MoveDrops() {
  const float dt = Engine::Frames::DeltaTime();
  const float nearSqr = nearRadius * nearRadius;
  // Drops move one after another, so later drops already see the new positions of earlier ones.
  for (Drop* drop : drops) {
    Engine::Transform& t = *drop->Transf();
    const Engine::Vector3 p = t.Position();
    const Engine::Vector3 m1 = AveragePosition(DropsNear(p, nearSqr));
    t.SetPosition(t.Position() - (m1 - p).Normalized() * (repelSpeed * dt));
    // Queried again round the old p, because the drop has just moved; this also refills dropList,
    // which m2 averages next.
    const int k = static_cast<int>(DropsNear(p, nearSqr).size());
    const Engine::Vector3 m2 = AveragePosition(dropList);
    // With n = 6, a count of 8 gives -1 (away from m2), 4 gives 1 (towards it) and 6 gives 0.
    const float c = k > n ? -1.0f : (k < n ? 1.0f : 0.0f);
    t.SetPosition(t.Position() + (m2 - p).Normalized() * (c * groupSpeed * dt));
    // The step grows with the distance from the origin: at distance 3, with gravitySpeed 1 and dt
    // 0.02, it is 0.06.
    t.SetPosition(t.Position() - p * (gravitySpeed * dt));
  }
}

void LiquidUncompressable::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  Liquid::Load(fields, context);
  nearRadius = context.Float(fields, "nearRadius", nearRadius);
  farRadius = context.Float(fields, "farRadius", farRadius);
  n = context.Int(fields, "n", n);
  repelSpeed = context.Float(fields, "repelSpeed", repelSpeed);
  groupSpeed = context.Float(fields, "groupSpeed", groupSpeed);
  gravitySpeed = context.Float(fields, "gravitySpeed", gravitySpeed);
}
