#pragma once
// Where a block sits in a rectangle: text in its widget, children in a layout group.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/Math.h"

namespace Engine {
class TemplateContext;
}

namespace Engine::UI {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// As fractions of the free space: x from the left, y from the top.
inline Vector2 AnchorFraction(TextAnchor anchor) {
  const int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

TextAnchor ReadTextAnchor(const TemplateContext& ctx, const nlohmann::json& fields, const std::string& name,
                          TextAnchor fallback);

}  // namespace Engine::UI
