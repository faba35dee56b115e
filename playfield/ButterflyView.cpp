/*
 * Turns the template's object paths into component pointers at load, so tinting a butterfly needs
 * no search.
 */
#include "playfield/ButterflyView.h"

#include <nlohmann/json.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

void ButterflyView::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  // Both fields are optional: without "mr" the pointer stays null, and without "effects" the list
  // stays empty.
  if (fields.contains("mr")) mr = context.ComponentAt<Engine::MeshRenderer>("mr", context.String(fields, "mr", ""));
  if (auto it = fields.find("effects"); it != fields.end()) {
    if (!it->is_array()) context.Fail("effects", "must be an array of object paths");
    for (const auto& path : *it) {
      if (!path.is_string()) context.Fail("effects", "must be an array of object paths");
      effects.push_back(context.ComponentAt<Engine::ParticleSystem>("effects", path.get<std::string>()));
    }
  }
}
