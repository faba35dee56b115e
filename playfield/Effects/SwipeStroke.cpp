/*
 * Draws a two-point line from a press point to the pointer. Begin stores the point, activates the
 * object and sets the colours, Follow moves the line while it is shown, and End hides the object
 * again. Calls to Follow or End outside a shown stroke do nothing.
 */
#include "playfield/Effects/SwipeStroke.h"

#include <nlohmann/json.hpp>

#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace {
// Lighter than the swipe's colour, so it reads over a blob of that very colour.
Engine::Color Lighter(Engine::Color c, float alpha) {
  // At 0.55 a channel of 0.2 becomes 0.2 + 0.8 * 0.55 = 0.64; alpha is replaced, not mixed.
  const float k = SwipeStroke::kLighten;
  return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, alpha};
}
}  // namespace

void SwipeStroke::Begin(Engine::Vector3 at, Engine::Color color) {
  _from = at;
  _shown = true;
  Object().SetActive(true);
  if (stroke) {
    stroke->useWorldSpace = true;
    stroke->startColor = Lighter(color, kStrokeStartAlpha);
    stroke->endColor = Lighter(color, kStrokeEndAlpha);
  }
  // Lays the dab at once, replacing the points of the previous stroke.
  Follow(at);
}

void SwipeStroke::Follow(Engine::Vector3 pointer) {
  if (!_shown || !stroke) return;
  stroke->SetPositionCount(2);
  const float dx = pointer.x - _from.x, dy = pointer.y - _from.y;
  // Compares squares to spare a root; a finger exactly kDabLength away already gets the full line.
  if (dx * dx + dy * dy < kDabLength * kDabLength) {
    stroke->SetPosition(0, {_from.x, _from.y - kDabSpan * 0.5f, _from.z});
    stroke->SetPosition(1, {_from.x, _from.y + kDabSpan * 0.5f, _from.z});
    return;
  }
  stroke->SetPosition(0, _from);
  // Keeps the press point's depth, so the line stays in one z plane.
  stroke->SetPosition(1, {pointer.x, pointer.y, _from.z});
}

void SwipeStroke::End() {
  if (!_shown) return;
  _shown = false;
  Object().SetActive(false);
}

void SwipeStroke::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  if (fields.contains("stroke"))
    stroke = context.ComponentAt<Engine::LineRenderer>("stroke", context.String(fields, "stroke", ""));
}
