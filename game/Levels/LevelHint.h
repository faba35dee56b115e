#pragma once
// A level's hint: the hint template it refers to by path, and the steps read from it.
//
// A hint template is an object template whose root carries the component
//   { "type": "HintComponent",
//     "hintInfos": [ { "posStart": "Hint_0_StartPoint", "posEnd": "Hint_0_EndPoint" }, ... ] }
// where posStart and posEnd name marker objects of the template (by name or "a/b" path, as
// template references do). A step's points are the markers' positions in the space of the
// copy's parent: the world positions when the copy is placed under an object at the origin.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/Math.h"

namespace Tovik::Pigmora {

struct HintStep {
  Engine::Vector3 posStart{};
  Engine::Vector3 posEnd{};
  bool operator==(const HintStep&) const = default;
};

struct LevelHint {
  std::string templatePath;     // "Prefabs/Hints/Level_00"; empty: the level has no hint
  std::vector<HintStep> steps;  // in the order they are shown

  bool IsEmpty() const { return templatePath.empty(); }
  explicit operator bool() const { return !IsEmpty(); }

  // Reads the steps of the hint template at `templatePath` (a packaged resource). Throws
  // Engine::AssetError naming the template file and the field when it is missing or broken.
  static LevelHint Load(const std::string& templatePath);
  // The same from a template's JSON (`file` names it in errors).
  static std::vector<HintStep> ReadSteps(const std::string& file, const nlohmann::json& root);
};

}  // namespace Tovik::Pigmora
