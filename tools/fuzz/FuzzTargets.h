#pragma once
// Every fuzz target: its name (the program <name>-fuzzer, the seed corpus corpus/<name>/, the
// dictionary dict/<name>.dict when there is one) and the check any input must pass ("" when it
// does). The fuzzers and the test that replays the corpora share this table.

#include <string>
#include <string_view>
#include <vector>

#include "tools/fuzz/AnswerCheck.h"
#include "tools/fuzz/BackendSettingsCheck.h"
#include "tools/fuzz/DataAssetChecks.h"
#include "tools/fuzz/HttpAnswerCheck.h"
#include "tools/fuzz/ImageCheck.h"
#include "tools/fuzz/MaterialCheck.h"
#include "tools/fuzz/SaveTextCheck.h"
#include "tools/fuzz/ScriptCheck.h"
#include "tools/fuzz/TemplateCheck.h"
#include "tools/fuzz/TermTableCheck.h"
#include "tools/fuzz/TestUserCheck.h"

namespace Fuzz {

struct Target {
  const char* name;
  const char* input;  // what the bytes stand for
  std::string (*check)(std::string_view text);
};

inline std::string CheckSave(std::string_view text) {
  static const SaveFuzz::Catalogues catalogues;  // the packaged catalogues
  return SaveFuzz::CheckSaveText(catalogues, text);
}

inline const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"save", "the save file data.dat", CheckSave},
      {"level", "a level asset (DataBase/Levels/Level_NN)", CheckLevel},
      {"levels", "the level catalogue (DataBase/Levels/AllLevels)", CheckLevelCatalogue},
      {"packs", "the level packs (DataBase/Levels/AllUILevels)", CheckLevelPacks},
      {"shapes", "the drop shapes (DataBase/AllDropShapeTypes)", CheckDropShapes},
      {"backgrounds", "the backgrounds (DataBase/DataBackgroundTypes)", CheckBackgrounds},
      {"coloursets", "the colour sets (DataBase/Settings)", CheckColourSets},
      {"groundcolours", "the ground colours (DataBase/GroundColorsSettings)", CheckGroundColours},
      {"material", "a material (Materials/<name>.mat)", CheckMaterial},
      {"template", "a template (Prefabs/...)", CheckTemplate},
      {"terms", "a term table (Localization/<code>)", CheckTermTable},
      {"script", "an automation script (--script)", CheckScript},
      {"answers", "a backend answer, as every answer record", CheckAnswers},
      {"backend", "the backend settings (Settings/Backend)", CheckBackendSettings},
      {"testuser", "the Facebook stand-in's test user (FacebookTestUser.json)", CheckTestUser},
      {"image", "an image file (a texture, a level picture, an avatar)", CheckImage},
      {"http", "a server's whole HTTP answer, sent again and again without end", CheckHttpAnswer},
  };
  return targets;
}

inline const Target* FindTarget(std::string_view name) {
  for (const Target& t : Targets())
    if (name == t.name) return &t;
  return nullptr;
}

}  // namespace Fuzz
