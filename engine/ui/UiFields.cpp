/*
 * Turns template fields into vectors and colours. An absent field gives the caller's fallback,
 * while one that is present but malformed goes to ctx.Fail with its name; the code after each
 * check relies on that call not returning.
 */
#include "engine/ui/UiFields.h"

namespace Engine::UI::Fields {

Vector2 ReadVector2(const TemplateContext& ctx, const nlohmann::json& fields, const std::string& name,
                    Vector2 fallback) {
  auto it = fields.find(name);
  if (it == fields.end()) return fallback;
  // The array and size tests come first because the elements are indexed right after them. A null
  // field is present, so it fails here instead of giving the fallback.
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    ctx.Fail(name, "must be an array of 2 numbers");
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

Color ReadColor(const TemplateContext& ctx, const nlohmann::json& fields, const std::string& name, Color fallback) {
  auto it = fields.find(name);
  if (it == fields.end()) return fallback;
  if (it->is_string()) {
    Color c;
    if (!Color::FromHex(it->get<std::string>().c_str(), c)) ctx.Fail(name, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
    return c;
  }
  if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
    // Alpha starts at 1, so [0.2, 0.4, 0.6] reads as opaque.
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < it->size(); ++i) {
      if (!(*it)[i].is_number()) ctx.Fail(name, "must hold numbers");
      parts[i] = (*it)[i].get<float>();
    }
    return {parts[0], parts[1], parts[2], parts[3]};
  }
  ctx.Fail(name, "must be a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

}  // namespace Engine::UI::Fields
