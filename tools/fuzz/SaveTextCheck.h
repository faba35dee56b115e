#pragma once
// What loading any text as the saved player record must guarantee, for the save-file fuzzer
// and for the test that replays its seed corpus:
//  - reading either succeeds or throws UserLocalDataFormatError (no other error, no crash);
//  - a record that was read, with the catalogue's missing entries added, has an entry for
//    every catalogue level, drop shape and background;
//  - writing it and reading the text back gives the same record, with no member that does not
//    fit, and writing that again gives the same bytes.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/Catalogues/AllDropShapeTypes.h"
#include "game/Catalogues/DataBackgroundTypes.h"
#include "game/Levels/AllLevels.h"
#include "player/CatalogueGrowth.h"
#include "player/UserLocalData.h"
#include "player/UserLocalDataFormat.h"

namespace SaveFuzz {

struct Catalogues {
  std::shared_ptr<Tovik::Pigmora::AllLevels> levels = Tovik::Pigmora::AllLevels::Load();
  std::shared_ptr<Tovik::Pigmora::AllDropShapeTypes> shapes = Tovik::Pigmora::AllDropShapeTypes::Load();
  std::shared_ptr<Tovik::Pigmora::DataBackgroundTypes> grounds = Tovik::Pigmora::DataBackgroundTypes::Load();
  Tovik::Pigmora::UserLocalData newPlayer{*levels, *shapes, *grounds};
};

// Empty when every guarantee holds; otherwise what failed.
inline std::string CheckSaveText(const Catalogues& c, std::string_view text) {
  using namespace Tovik::Pigmora;
  UserLocalData record = c.newPlayer;
  try {
    record = UserLocalDataFormat::Read(text, c.newPlayer);
  } catch (const UserLocalDataFormatError&) {
    return "";
  }
  AppendMissingCatalogueEntries(record, *c.levels, *c.shapes, *c.grounds);
  std::set<int> levels, skins, grounds;
  for (const auto& d : record.levelsData) levels.insert(d.levelNum);
  for (const auto& d : record.shopSkinData) skins.insert(d.Id);
  for (const auto& d : record.shopGroundData) grounds.insert(d.Id);
  for (const auto& info : c.levels->AllLevelsInfos())
    if (!levels.count(info.levelNumber)) return "level " + std::to_string(info.levelNumber) + " has no entry";
  for (const auto& info : c.shapes->AllDropShapeInfos())
    if (!skins.count(info.Id)) return "drop shape " + std::to_string(info.Id) + " has no entry";
  for (const auto& info : c.grounds->AllBackGrondTypes())
    if (!grounds.count(info.id)) return "background " + std::to_string(info.id) + " has no entry";
  const std::string written = UserLocalDataFormat::Write(record);
  UserLocalData back = c.newPlayer;
  std::vector<std::string> unfit;
  try {
    back = UserLocalDataFormat::Read(written, c.newPlayer, &unfit);
  } catch (const UserLocalDataFormatError& e) {
    return std::string("the written record does not read back: ") + e.what();
  }
  if (!unfit.empty()) return "the written record does not fit when read back: " + unfit.front();
  if (!(back == record)) return "the written record reads back different";
  if (UserLocalDataFormat::Write(back) != written) return "writing the record twice gives different bytes";
  return "";
}

}  // namespace SaveFuzz
