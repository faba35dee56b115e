/*
 * Turns named template fields into the scene objects, components and materials that effect
 * components hold, resolving paths through the template context. Each reader first checks that the
 * field is there, so a component may leave it out, and reports a wrong list shape through the
 * context under the field's name.
 */
#include "playfield/Effects/EffectFields.h"

#include <nlohmann/json.hpp>

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace EffectFields {

// The lookup result is dereferenced at once, so Object has to yield an object whenever the field
// is present.
Engine::Transform* TransformAt(const nlohmann::json& fields, const std::string& name,
                               Engine::TemplateContext& context) {
  if (!fields.contains(name)) return nullptr;
  return &context.Object(name, context.String(fields, name, ""))->GetTransform();
}

Engine::Light* LightAt(const nlohmann::json& fields, const std::string& name, Engine::TemplateContext& context) {
  if (!fields.contains(name)) return nullptr;
  return context.ComponentAt<Engine::Light>(name, context.String(fields, name, ""));
}

std::vector<Engine::ParticleSystem*> ParticleSystems(const nlohmann::json& fields, const std::string& name,
                                                     Engine::TemplateContext& context) {
  std::vector<Engine::ParticleSystem*> out;
  // Uses find because operator[] on a const json must not be given a missing key.
  auto it = fields.find(name);
  if (it == fields.end()) return out;
  if (!it->is_array()) context.Fail(name, "must be an array of object paths");
  for (const auto& path : *it) {
    // Tested before get, whose own type error would not name the field.
    if (!path.is_string()) context.Fail(name, "must be an array of object paths");
    out.push_back(context.ComponentAt<Engine::ParticleSystem>(name, path.get<std::string>()));
  }
  return out;
}

std::vector<std::shared_ptr<Engine::Material>> Materials(const nlohmann::json& fields, const std::string& name,
                                                         Engine::TemplateContext& context) {
  std::vector<std::shared_ptr<Engine::Material>> out;
  auto it = fields.find(name);
  if (it == fields.end()) return out;
  if (!it->is_array()) context.Fail(name, "must be an array of materials");
  for (const auto& m : *it) {
    // ReadMaterial takes an object and a field name, so each list entry is wrapped: entry m of
    // "mats" becomes {"mats": m}.
    const nlohmann::json one{{name, m}};
    out.push_back(Engine::ReadMaterial(one, name, nullptr, context));
  }
  return out;
}

}  // namespace EffectFields
