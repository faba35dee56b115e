/*
 * Works out the start and end points of a level's hint from the JSON of a scene template, without
 * instantiating it. ReadSteps finds the hint component on the root object; each of its entries
 * names two marker objects, which FindChain locates among the children and MarkerPosition converts
 * to positions by composing the transforms up to the root. Both a missing component and an unknown
 * marker throw.
 */
#include "game/Levels/LevelHint.h"

#include <cmath>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "game/Levels/AssetFields.h"

namespace Tovik::Pigmora {

namespace {

constexpr const char* HINT_COMPONENT_TYPE = "HintComponent";

// The local transform of one template object, applied the way scene transforms compose.
struct LocalTransform {
  Engine::Vector3 position{};
  Engine::Vector3 scale{1, 1, 1};
  float rotation = 0;

  // The order is scale, rotate, then move; another order gives other points. With scale 2,
  // rotation 90 and position (3, 0), the point (1, 0) becomes (2, 0), then (0, 2), and ends at (3,
  // 2).
  Engine::Vector3 Apply(Engine::Vector3 p) const {
    const float sx = p.x * scale.x, sy = p.y * scale.y;
    float rx = sx, ry = sy;
    if (rotation != 0) {
      const float r = rotation * Engine::Mathf::Deg2Rad;
      rx = sx * std::cos(r) - sy * std::sin(r);
      ry = sx * std::sin(r) + sy * std::cos(r);
    }
    return {rx + position.x, ry + position.y, p.z * scale.z + position.z};
  }
};

LocalTransform ReadTransform(const AssetFields& object) {
  LocalTransform t;
  t.position = object.Vector3("position", Engine::Vector3{});
  t.scale = object.Vector3("scale", Engine::Vector3{1, 1, 1});
  // Vector3 fills a missing third number with 0, which as a scale would flatten z, so [2, 2] is
  // read as 2, 2, 1.
  if (object.Has("scale") && object.Node()["scale"].size() == 2) t.scale.z = 1;
  t.rotation = object.Float("rotation", 0.f);
  return t;
}

std::string ObjectName(const nlohmann::json& object) {
  auto it = object.find("name");
  return it != object.end() && it->is_string() ? it->get<std::string>() : "Object";
}

// The chain of objects from one of `parent`'s children down to the object at `path`,
// found as template references are: the head of a path is a child name, and a bare name
// also matches deeper descendants, depth first.
bool FindChain(const nlohmann::json& parent, std::string_view path, std::vector<const nlohmann::json*>& chain) {
  auto children = parent.find("children");
  if (children == parent.end() || !children->is_array()) return false;
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  // Siblings may share a name: if the rest of the path is not below this one, its entry is taken
  // off again and the next is tried. For A/B, A must be a direct child, while B, a bare name by
  // then, may lie deeper below it.
  for (const auto& child : *children) {
    if (!child.is_object() || ObjectName(child) != head) continue;
    chain.push_back(&child);
    if (slash == std::string_view::npos) return true;
    if (FindChain(child, path.substr(slash + 1), chain)) return true;
    chain.pop_back();
  }
  // The direct children were all tried above, so a near match wins over a deeper one.
  if (slash == std::string_view::npos) {
    for (const auto& child : *children) {
      if (!child.is_object()) continue;
      chain.push_back(&child);
      if (FindChain(child, path, chain)) return true;
      chain.pop_back();
    }
  }
  return false;
}

Engine::Vector3 MarkerPosition(const AssetFields& root, const AssetFields& info, const std::string& field) {
  const std::string path = info.String(field);
  std::vector<const nlohmann::json*> chain;
  if (path.empty() || path == "." || !FindChain(root.Node(), path, chain))
    info.Fail(field, "names no marker object '" + path + "' of the template");
  // Innermost first: marker, its parents, then the template root.
  Engine::Vector3 p{};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    p = ReadTransform(AssetFields(root.File(), **it, path)).Apply(p);
  return ReadTransform(root).Apply(p);
}

}  // namespace

std::vector<HintStep> LevelHint::ReadSteps(const std::string& file, const nlohmann::json& json) {
  const AssetFields root(file, json);
  std::optional<AssetFields> component;
  if (root.Has("components")) {
    for (const AssetFields& c : root.Objects("components")) {
      if (c.Has("type") && c.Node()["type"] == HINT_COMPONENT_TYPE) {
        // emplace is needed because the reader's reference member rules out assignment. The copy
        // outlives the temporary list, as it refers to the JSON and not to the list.
        component.emplace(c);
        break;
      }
    }
  }
  if (!component)
    throw Engine::AssetError(file, std::string("the root object has no ") + HINT_COMPONENT_TYPE + " component");
  std::vector<HintStep> steps;
  for (const AssetFields& info : component->Objects("hintInfos"))
    steps.push_back({MarkerPosition(root, info, "posStart"), MarkerPosition(root, info, "posEnd")});
  return steps;
}

LevelHint LevelHint::Load(const std::string& templatePath) {
  LevelHint hint;
  hint.templatePath = templatePath;
  auto json = Engine::Resources::LoadJson(templatePath);
  if (!json) throw Engine::AssetError(templatePath + ".json", "hint template does not exist");
  hint.steps = ReadSteps(templatePath + ".json", *json);
  return hint;
}

}  // namespace Tovik::Pigmora
