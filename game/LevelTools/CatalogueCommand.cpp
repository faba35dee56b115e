/*
 * Merges one record file per pack into the two catalogues the game's levels are listed in. Run
 * loads the packaged catalogues as templates, empties their arrays, then appends pack after pack
 * while checking the numbering. Writing waits until the last pack has passed, so a missing or
 * misnumbered one leaves earlier results under `from` as they were. Unreadable files, malformed
 * JSON and failed writes surface as exceptions, while wrong pack contents are reported on `out`
 * with a return of 1.
 */
#include "game/LevelTools/CatalogueCommand.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Contracts/Enumerators.h"
#include "engine/platform/CheckedWrite.h"
#include "engine/scene/Resources.h"
#include "game/LevelTools/PackDifficulty.h"

namespace fs = std::filesystem;

namespace Tovik::Pigmora::LevelTools {

namespace {

// Relative, so that it can be appended both to the resource root and to `from`.
const fs::path kLevels = fs::path("DataBase") / "Levels";

// The ordered JSON type keeps members in the order of the file, so a template's own members come
// out again where they stood.
nlohmann::ordered_json Read(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  try {
    return nlohmann::ordered_json::parse(in);
  } catch (const nlohmann::json::exception& error) {
    // Rethrown with the path in front, since the parser's message does not say which file it was
    // reading.
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

// Compact JSON with a space after each colon and comma.
std::string Spaced(const nlohmann::ordered_json& value) {
  // Empty only before the first item, which is how the loops below know when to leave out the
  // comma. For example {"a":[1,2]} becomes {"a": [1, 2]}.
  std::string text;
  if (value.is_object()) {
    for (const auto& [key, member] : value.items())
      text += (text.empty() ? "" : ", ") + nlohmann::json(key).dump() + ": " + Spaced(member);
    return "{" + text + "}";
  }
  if (value.is_array()) {
    for (const auto& item : value) text += (text.empty() ? "" : ", ") + Spaced(item);
    return "[" + text + "]";
  }
  // Only scalars reach this, so colons and commas inside strings are left alone.
  return value.dump();
}

void Write(const fs::path& file, const nlohmann::ordered_json& json) {
  std::ostringstream out;
  // One record a line, as the packaged catalogues are kept.
  out << "{\n";
  bool firstMember = true;
  for (const auto& [key, value] : json.items()) {
    out << (firstMember ? "" : ",\n") << "  " << nlohmann::json(key).dump() << ": ";
    firstMember = false;
    // Only arrays directly under the top object are spread over lines; anything nested deeper
    // stays on its record's line.
    if (!value.is_array()) {
      out << Spaced(value);
      continue;
    }
    out << "[\n";
    for (std::size_t i = 0; i < value.size(); ++i)
      out << "    " << Spaced(value[i]) << (i + 1 < value.size() ? ",\n" : "\n");
    out << "  ]";
  }
  out << "\n}\n";
  // The whole text is built in memory first, so a failure while formatting does not touch the
  // file.
  if (std::string error; !Engine::WriteFileChecked(file, out.str(), &error)) throw std::runtime_error(error);
}

}  // namespace

int CatalogueCommand::Run(const fs::path& from, std::ostream& out) {
  const fs::path packaged = Engine::Resources::Root() / kLevels;
  nlohmann::ordered_json levels = Read(packaged / "AllLevels.json");
  nlohmann::ordered_json packs = Read(packaged / "AllUILevels.json");
  // Assigning to a member that exists keeps its place among the others and drops the packaged
  // records.
  levels["allLevelsInfos"] = nlohmann::ordered_json::array();
  packs["allUILevelsInfos"] = nlohmann::ordered_json::array();
  for (int pack = 0; pack < PackDifficulty::kPacks; ++pack) {
    const fs::path file = from / kLevels / ("Generated_Pack_" + std::to_string(pack) + ".json");
    // Tested ahead of Read, which would throw, so that the user is told which pack to generate.
    if (!fs::exists(file)) {
      out << file.string() << ": missing (generate pack " << pack << " first)\n";
      return 1;
    }
    const nlohmann::ordered_json records = Read(file);
    if (!records.is_array() || records.empty()) {
      out << file.string() << ": no levels\n";
      return 1;
    }
    for (const auto& record : records) {
      // The count gathered so far is the next number due, across packs: after a pack 0 of ten
      // levels, pack 1 must start at 10. This catches gaps, repeats and packs generated with the
      // wrong first number.
      const int expected = static_cast<int>(levels["allLevelsInfos"].size());
      if (!record.contains("levelNumber") || record["levelNumber"] != expected || record["packType"] != pack) {
        out << file.string() << ": level " << record.value("levelNumber", -1) << " of pack "
            << record.value("packType", -1) << " where level " << expected << " of pack " << pack << " comes next\n";
        return 1;
      }
      levels["allLevelsInfos"].push_back(record);
    }
    // The title also forms the sprite path below, so renaming a pack type calls for a picture of
    // the new name.
    const std::string title = ToString(static_cast<Enumerators::LevelPackTypes>(pack));
    packs["allUILevelsInfos"].push_back({{"packType", pack},
                                         {"packTitle", title},
                                         {"countStarsForOpen", StarsToOpen(pack)},
                                         {"spriteUi", "Images/Packs/Pack_" + title}});
    out << "pack " << title << ": " << records.size() << " levels, opened by " << StarsToOpen(pack) << " stars\n";
  }
  Write(from / kLevels / "AllLevels.json", levels);
  Write(from / kLevels / "AllUILevels.json", packs);
  out << levels["allLevelsInfos"].size() << " levels in " << packs["allUILevelsInfos"].size() << " packs written under "
      << (from / kLevels).string() << "\n";
  return 0;
}

}  // namespace Tovik::Pigmora::LevelTools
