/*
 * Converts a level between its JSON asset and its in-memory form, and loads levels through the
 * resource cache. Reading takes each field through AssetFields, with a default-built level
 * supplying the fallbacks, and passes the physics numbers through Checked; a violation throws, so
 * no half-read level gets out. The colour-set asset and the hint template are consulted during
 * reading, which ties a level's validity to those assets as well. Writing is the mirror image,
 * except that the hint goes out as its path alone, without its steps.
 */
#include "game/Levels/Level.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

// Limits far beyond any playable level (the shipped ones use forces of 1 and radii under 3)
// and far below what turns the physics into NaN or overflows it.
constexpr float kMaxForce = 100.f;
constexpr float kMaxRadius = 100.f;
constexpr float kMaxDensity = 100.f;
constexpr float kMaxCoordinate = 1000.f;
// The colour sets a drop's colour indexes, as the playfield draws them.
constexpr const char* kColourSets = "DataBase/Settings";

// Used for error messages only, where six significant digits are enough: 0.001f prints as 0.001.
std::string Shortest(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

float Checked(const AssetFields& f, const std::string& name, float value, float low, float high) {
  // NaN compares false with both limits, so it needs the separate finite test. A density of 0 is
  // reported as holding 0, outside 0.001 to 100.
  if (!std::isfinite(value) || value < low || value > high)
    f.Fail(name, "holds " + Shortest(value) + ", outside " + Shortest(low) + " to " + Shortest(high));
  return value;
}

Engine::Vector2 CheckedRadii(const AssetFields& f, const std::string& name, Engine::Vector2 radii) {
  Checked(f, name, radii.x, 0.f, kMaxRadius);
  Checked(f, name, radii.y, 0.f, kMaxRadius);
  return radii;
}

// The number of colours of each colour set, when the colour-set asset is there to say.
std::vector<std::size_t> ColoursPerSet() {
  std::vector<std::size_t> counts;
  const auto json = Engine::Resources::LoadJson(kColourSets);
  if (!json || !json->is_object()) return counts;
  const auto sets = json->find("itemsInfos");
  if (sets == json->end() || !sets->is_array()) return counts;
  for (const auto& set : *sets) {
    const auto colours = set.is_object() ? set.find("itemInfos") : set.end();
    // A malformed set still adds an entry, of 0, because the position in this list is the set
    // number that drops refer to. If the middle one of three sets is broken, the counts might be
    // 4, 0, 3: set 2 is still held to 3 colours, and set 1 admits none.
    counts.push_back(set.is_object() && colours != set.end() && colours->is_array() ? colours->size() : 0);
  }
  return counts;
}

// Registered when this file is linked, so the object loader finds levels by type too.
const bool registered = RegisterJsonAssetLoader<Level>();

}  // namespace

Level Level::FromJson(const std::string& file, const nlohmann::json& json) {
  const AssetFields f(file, json);
  const Level defaults;
  Level level;
  // Unlike the radii, density has a lower bound above zero: it counts drops per unit area, and no
  // finite circle matches a density of zero.
  level.density = Checked(f, "density", f.Float("density", defaults.density), 1e-3f, kMaxDensity);
  level.repelForse = Checked(f, "repelForse", f.Float("repelForse", defaults.repelForse), -kMaxForce, kMaxForce);
  level.foeForce = Checked(f, "foeForce", f.Float("foeForce", defaults.foeForce), -kMaxForce, kMaxForce);
  level.boundForce = Checked(f, "boundForce", f.Float("boundForce", defaults.boundForce), -kMaxForce, kMaxForce);
  level.repelRadius = CheckedRadii(f, "repelRadius", f.Vector2("repelRadius", defaults.repelRadius));
  level.foeRadius = CheckedRadii(f, "foeRadius", f.Vector2("foeRadius", defaults.foeRadius));
  level.dropShapeID = f.Int("dropShapeID", defaults.dropShapeID);
  if (const std::string hint = f.OptionalString("hint"); !hint.empty()) {
    // The template is read now and not on first use, so a bad hint fails together with its level.
    // The steps are filled here instead of through LevelHint::Load, so that a missing template is
    // reported against this level's hint field.
    auto hintJson = Engine::Resources::LoadJson(hint);
    if (!hintJson) f.Fail("hint", "names no hint template '" + hint + "'");
    level.hint.templatePath = hint;
    level.hint.steps = LevelHint::ReadSteps(hint + ".json", *hintJson);
  }
  const std::vector<std::size_t> coloursPerSet = ColoursPerSet();
  if (f.Has("drops")) {
    for (const AssetFields& d : f.Objects("drops")) {
      const int colour = d.Int("colour");
      const int colourSetNum = d.Int("colourSetNum", 0);
      if (colour < 0) d.Fail("colour", "must be 0 or more");
      if (colourSetNum < 0) d.Fail("colourSetNum", "must be 0 or more");
      // An empty list means the colour sets could not be read or there are none; then only the
      // lower bounds above apply.
      if (!coloursPerSet.empty()) {
        const auto set = static_cast<std::size_t>(colourSetNum);
        if (set >= coloursPerSet.size())
          d.Fail("colourSetNum", "is " + std::to_string(colourSetNum) + ", but " + kColourSets + " has " +
                                     std::to_string(coloursPerSet.size()) + " colour sets");
        if (static_cast<std::size_t>(colour) >= coloursPerSet[set])
          d.Fail("colour", "is " + std::to_string(colour) + ", but colour set " + std::to_string(colourSetNum) +
                               " has " + std::to_string(coloursPerSet[set]) + " colours");
      }
      const Engine::Vector3 position = d.Vector3("position");
      for (float c : {position.x, position.y, position.z}) Checked(d, "position", c, -kMaxCoordinate, kMaxCoordinate);
      level.drops.emplace_back(position, colour, colourSetNum);
    }
  }
  // A level without drops could never be won (nothing to make one colour).
  if (level.drops.empty()) f.Fail("drops", "holds no drop");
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
  // This reference points into j, whose ordered form keeps its members in a vector. Adding another
  // key to j while the list is in use could move them and leave it dangling, so drops has to stay
  // the last key.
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
