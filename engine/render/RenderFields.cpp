/*
 * Turns JSON template fields into the colours, vectors, sprites, materials and blend modes that
 * components need. The Read functions look a field up by name, give the caller's fallback when it
 * is absent, and report a malformed value through ctx.Fail under that name. The code after such a
 * call relies on Fail not returning. ParseColor stands apart: it takes a value instead of a field
 * and reports failure by its result.
 */
#include "engine/render/RenderFields.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

namespace Engine {

bool ParseColor(const nlohmann::json& v, Color& out) {
  if (v.is_string()) return Color::FromHex(v.get_ref<const std::string&>().c_str(), out);
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    // Alpha starts at 1, so [0.2, 0.4, 0.6] comes out opaque. Components are stored as given,
    // without clamping.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) return false;
      c[i] = v[i].get<float>();
    }
    // Written only once the whole array has passed, so a bad element leaves `out` untouched.
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  return false;
}

Color ReadColor(const nlohmann::json& f, const std::string& name, Color fallback, TemplateContext& ctx) {
  auto it = f.find(name);
  if (it == f.end()) return fallback;
  Color c;
  if (!ParseColor(*it, c)) ctx.Fail(name, "must be a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])");
  return c;
}

Vector3 ReadVector3(const nlohmann::json& f, const std::string& name, Vector3 fallback, TemplateContext& ctx) {
  auto it = f.find(name);
  if (it == f.end()) return fallback;
  if (!it->is_array() || it->size() < 2 || it->size() > 3) ctx.Fail(name, "must be an array of 2 or 3 numbers");
  for (const auto& v : *it)
    if (!v.is_number()) ctx.Fail(name, "must hold numbers");
  // With two numbers z comes from the fallback: [1, 2] over a fallback of (0, 0, 5) gives (1, 2,
  // 5).
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), it->size() == 3 ? (*it)[2].get<float>() : fallback.z};
}

Vector2 ReadVector2(const nlohmann::json& f, const std::string& name, Vector2 fallback, TemplateContext& ctx) {
  // Shares the three-component checks, so a third number is accepted and dropped: [3, 4, 9] gives
  // (3, 4).
  const Vector3 v = ReadVector3(f, name, Vector3{fallback.x, fallback.y, 0}, ctx);
  return {v.x, v.y};
}

std::shared_ptr<Sprite> ReadSprite(const nlohmann::json& f, const std::string& name, std::shared_ptr<Sprite> fallback,
                                   TemplateContext& ctx) {
  auto it = f.find(name);
  // An explicit null counts as absent here, whereas ReadColor and ReadVector3 reject it.
  if (it == f.end() || it->is_null()) return fallback;
  if (!it->is_string()) ctx.Fail(name, "must be a sprite's resource path");
  auto sprite = Resources::Load<Sprite>(it->get<std::string>());
  if (!sprite) ctx.Fail(name, "no sprite '" + it->get<std::string>() + "'");
  return sprite;
}

std::shared_ptr<Material> ReadMaterial(const nlohmann::json& f, const std::string& name,
                                       std::shared_ptr<Material> fallback, TemplateContext& ctx) {
  auto it = f.find(name);
  if (it == f.end() || it->is_null()) return fallback;
  if (it->is_string()) {
    auto m = Resources::Load<Material>(it->get<std::string>());
    if (!m) ctx.Fail(name, "no material '" + it->get<std::string>() + "'");
    return m;
  }
  if (!it->is_object()) ctx.Fail(name, "must be a material's resource path or a material object");
  try {
    // A runtime_error raised while building the inline material is reported again under this
    // field's name; other exception types pass through.
    return Material::FromJson(*it, ctx.File());
  } catch (const std::runtime_error& e) {
    ctx.Fail(name, e.what());
  }
}

BlendMode ReadBlendMode(const nlohmann::json& f, const std::string& name, BlendMode fallback, TemplateContext& ctx) {
  const std::string s = ctx.String(f, name, "");
  if (s.empty()) return fallback;
  // Names match exactly, case included: "Alpha" ends in the failure below.
  if (s == "alpha") return BlendMode::Alpha;
  if (s == "additive") return BlendMode::Additive;
  if (s == "multiply") return BlendMode::Multiply;
  if (s == "opaque") return BlendMode::Opaque;
  ctx.Fail(name, "must be alpha, additive, multiply or opaque");
}

}  // namespace Engine
