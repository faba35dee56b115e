#include "game/Levels/Level.h"

#include "engine/scene/Resources.h"
#include "game/Levels/AssetFields.h"
#include "game/Levels/JsonAssetLoader.h"

namespace Tovik::Pigmora {

namespace {

nlohmann::ordered_json Vector(Engine::Vector2 v) {
  return nlohmann::ordered_json::array({JsonFloat(v.x), JsonFloat(v.y)});
}
nlohmann::ordered_json Vector(Engine::Vector3 v) {
  return nlohmann::ordered_json::array({JsonFloat(v.x), JsonFloat(v.y), JsonFloat(v.z)});
}

// Registered when this file is linked, so the object loader finds levels by type too.
const bool registered = RegisterJsonAssetLoader<Level>();

}  // namespace

Level Level::FromJson(const std::string& file, const nlohmann::json& json) {
  const AssetFields f(file, json);
  const Level defaults;
  Level level;
  level.density = f.Float("density", defaults.density);
  level.repelForse = f.Float("repelForse", defaults.repelForse);
  level.foeForce = f.Float("foeForce", defaults.foeForce);
  level.boundForce = f.Float("boundForce", defaults.boundForce);
  level.repelRadius = f.Vector2("repelRadius", defaults.repelRadius);
  level.foeRadius = f.Vector2("foeRadius", defaults.foeRadius);
  level.dropShapeID = f.Int("dropShapeID", defaults.dropShapeID);
  if (const std::string hint = f.OptionalString("hint"); !hint.empty()) {
    auto hintJson = Engine::Resources::LoadJson(hint);
    if (!hintJson) f.Fail("hint", "names no hint template '" + hint + "'");
    level.hint.templatePath = hint;
    level.hint.steps = LevelHint::ReadSteps(hint + ".json", *hintJson);
  }
  if (f.Has("drops")) {
    for (const AssetFields& d : f.Objects("drops")) {
      const int colour = d.Int("colour");
      const int colourSetNum = d.Int("colourSetNum", 0);
      if (colour < 0) d.Fail("colour", "must be 0 or more");
      if (colourSetNum < 0) d.Fail("colourSetNum", "must be 0 or more");
      level.drops.emplace_back(d.Vector3("position"), colour, colourSetNum);
    }
  }
  return level;
}

nlohmann::ordered_json Level::ToJson() const {
  nlohmann::ordered_json j;
  j["density"] = JsonFloat(density);
  j["repelForse"] = JsonFloat(repelForse);
  j["foeForce"] = JsonFloat(foeForce);
  j["boundForce"] = JsonFloat(boundForce);
  j["repelRadius"] = Vector(repelRadius);
  j["foeRadius"] = Vector(foeRadius);
  j["dropShapeID"] = dropShapeID;
  j["hint"] = hint.IsEmpty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(hint.templatePath);
  auto& list = j["drops"] = nlohmann::ordered_json::array();
  for (const DropInfo& d : drops) {
    nlohmann::ordered_json drop;
    drop["position"] = Vector(d.position);
    drop["colour"] = d.colour;
    drop["colourSetNum"] = d.colourSetNum;
    list.push_back(std::move(drop));
  }
  return j;
}

std::shared_ptr<Level> Level::Load(const std::string& path) {
  (void)registered;
  return Engine::Resources::Load<Level>(path);
}

}  // namespace Tovik::Pigmora
