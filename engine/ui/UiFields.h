#pragma once
// Template field readers for the UI components, with errors that name the field.

#include <initializer_list>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/runtime/Math.h"
#include "engine/scene/Template.h"

namespace Engine::UI::Fields {

// [x, y]
Vector2 ReadVector2(const TemplateContext& ctx, const nlohmann::json& fields, const std::string& name,
                    Vector2 fallback);
// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with components 0..1.
Color ReadColor(const TemplateContext& ctx, const nlohmann::json& fields, const std::string& name, Color fallback);

// One of a fixed set of names, e.g. "Horizontal" for an enumeration.
template <class E>
E ReadEnum(const TemplateContext& ctx, const nlohmann::json& fields, const std::string& name, E fallback,
           std::initializer_list<std::pair<const char*, E>> names) {
  auto it = fields.find(name);
  if (it == fields.end()) return fallback;
  std::string allowed;
  if (it->is_string()) {
    const std::string value = it->get<std::string>();
    for (const auto& [text, e] : names)
      if (value == text) return e;
  }
  for (const auto& [text, e] : names) allowed += (allowed.empty() ? "" : ", ") + std::string(text);
  ctx.Fail(name, "must be one of " + allowed);
}

// A component of another object of the copy, named by its path; null when the field is absent.
template <class T>
T* ReadComponent(const TemplateContext& ctx, const nlohmann::json& fields, const std::string& name) {
  auto it = fields.find(name);
  if (it == fields.end() || it->is_null()) return nullptr;
  if (!it->is_string()) ctx.Fail(name, "must be the path of an object of the copy");
  return ctx.ComponentAt<T>(name, it->get<std::string>());
}

}  // namespace Engine::UI::Fields
