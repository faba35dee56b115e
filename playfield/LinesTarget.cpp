#include "playfield/LinesTarget.h"

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

void LinesTarget::Activate(bool On, Engine::Color color) {
  isActive = On;
  Object().SetActive(On);
  if (!On) return;
  for (auto& material : mats)
    if (material) material->SetMainColor(color);
}

void LinesTarget::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  if (fields.contains("target")) target = &context.Object("target", context.String(fields, "target", ""))->GetTransform();
  if (auto it = fields.find("psEmiters"); it != fields.end()) {
    if (!it->is_array()) context.Fail("psEmiters", "must be an array of object paths");
    for (const auto& path : *it) {
      if (!path.is_string()) context.Fail("psEmiters", "must be an array of object paths");
      psEmiters.push_back(context.ComponentAt<Engine::ParticleSystem>("psEmiters", path.get<std::string>()));
    }
  }
  if (auto it = fields.find("mats"); it != fields.end()) {
    if (!it->is_array()) context.Fail("mats", "must be an array of materials");
    for (const auto& m : *it) {
      const nlohmann::json one{{"m", m}};
      mats.push_back(Engine::ReadMaterial(one, "m", nullptr, context));
    }
  }
}
