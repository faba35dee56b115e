#pragma once
// A level asset: the drops of a level and the force parameters of its playfield.
//
// Packaged as JSON ("DataBase/Levels/Level_00" is assets/DataBase/Levels/Level_00.json):
//   { "density": 0.8, "repelForse": 0.5, "foeForce": 1, "boundForce": 1,
//     "repelRadius": [1, 1.5], "foeRadius": [1.5, 2.2], "dropShapeID": 0,
//     "hint": "Prefabs/Hints/Level_00",
//     "drops": [ { "position": [x, y, z], "colour": 0, "colourSetNum": 0 }, ... ] }
// A missing field takes the value a newly made asset starts with; "hint" may be null.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/Math.h"
#include "game/Levels/DropInfo.h"
#include "game/Levels/LevelHint.h"

namespace Tovik::Pigmora {

class Level {
 public:
  float density = 0.8f;                    // drops per unit area of the bound circle
  float repelForse = 0.5f;                 // same-colour push
  float foeForce = 1.f;                    // different-colour push
  float boundForce = 1.f;                  // inward push of the bound circle
  Engine::Vector2 repelRadius{1.f, 1.5f};  // same-colour force: x inner, y outer radius
  Engine::Vector2 foeRadius{1.5f, 2.2f};   // different-colour force: x inner, y outer radius
  int dropShapeID = 0;                     // the shape the design tools show; play ignores it
  LevelHint hint;                          // may be empty
  std::vector<DropInfo> drops;             // in creation order

  // Reads a level from its JSON; `file` names it in errors. The hint template is read too.
  static Level FromJson(const std::string& file, const nlohmann::json& json);
  // The JSON form above (floats written as their shortest decimal).
  nlohmann::ordered_json ToJson() const;

  // The packaged level at `path` ("DataBase/Levels/Level_00"), shared and cached by path
  // (the edit mode writes into the shared asset). Null when there is no such file; throws
  // Engine::AssetError naming the file and the field when it is malformed.
  static std::shared_ptr<Level> Load(const std::string& path);
};

}  // namespace Tovik::Pigmora
