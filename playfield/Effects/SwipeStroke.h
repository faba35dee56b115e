#pragma once
// The swipe's own stroke: from the frame of an accepted press until the button goes up, a
// stroke from the press point to the finger in a light tint of the swipe's colour, with round
// ends (a round dab at the press point while the finger has not moved). The
// painter line's particles come only when the group check finds a blob to face and take a
// moment to reach the finger; the stroke answers every press at once, also a quick swipe. A
// look only: the rules never read it.
//
// Template fields: "stroke" (path of a LineRenderer, drawn in world space).

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class LineRenderer;
}  // namespace Engine

class SwipeStroke : public Engine::Component {
 public:
  // The stroke's opacity at the press point and at the finger.
  static constexpr float kStrokeStartAlpha = 0.9f;
  static constexpr float kStrokeEndAlpha = 0.6f;
  // How far towards white the stroke goes from the swipe's colour, so that it reads over a blob
  // of that very colour.
  static constexpr float kLighten = 0.55f;
  // Until the finger is this far from the press point the stroke is a dab there: a line this
  // short, whose round ends make it a disc as wide as the stroke's start.
  static constexpr float kDabLength = 1.1f;
  static constexpr float kDabSpan = 0.02f;

  Engine::LineRenderer* stroke = nullptr;

  // Shows the stroke's dab at `at`, in `color`.
  void Begin(Engine::Vector3 at, Engine::Color color);
  // Stretches the stroke to the finger.
  void Follow(Engine::Vector3 pointer);
  void End();
  bool IsShown() const { return _shown; }

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;

 private:
  Engine::Vector3 _from{};
  bool _shown = false;
};
