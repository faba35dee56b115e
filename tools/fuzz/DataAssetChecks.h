#pragma once
// What reading any text as one of the packaged data assets must guarantee, for the fuzzers and
// for the test that replays their seed corpora:
//  - the asset is read, or refused with an Engine::AssetError whose message starts with the
//    file it names (no other error, no crash);
//  - a read asset holds what its readers rely on: the level catalogue numbers its levels
//    0..N-1, each with its level; pack types, shape ids and background ids are unique;
//    every colour has a material; a level writes and reads back as the same level.
// The text is read as the loader reads a file (Engine::JsonText): JSON of a bounded depth, or
// refused.

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/runtime/JsonText.h"
#include "engine/scene/Resources.h"
#include "game/Catalogues/AllDropShapeTypes.h"
#include "game/Catalogues/AllUILevels.h"
#include "game/Catalogues/DataBackgroundTypes.h"
#include "game/Levels/AllLevels.h"
#include "game/Levels/Level.h"
#include "playfield/GroundColorsSettings.h"
#include "playfield/Settings.h"

namespace Fuzz {

inline constexpr const char* kAssetFile = "fuzz.json";

// Runs `read(file, json)` on the text; `read` returns "" or what its asset breaks.
template <class Read>
std::string CheckAsset(std::string_view text, const Read& read) {
  std::string problem;
  const auto json = Engine::JsonText::Parse(text, problem);
  if (!json) return "";  // the loader refuses it
  try {
    return read(kAssetFile, *json);
  } catch (const Engine::AssetError& e) {
    const std::string message = e.what();
    if (e.File().empty() || message.rfind(e.File() + ": ", 0) != 0)
      return "an asset error that names no file: " + message;
    return "";
  } catch (const std::exception& e) {
    return std::string("an error that is not an asset error: ") + e.what();
  }
}

inline bool Finite(Engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

inline std::string CheckLevel(std::string_view text) {
  using Tovik::Pigmora::Level;
  return CheckAsset(text, [](const std::string& file, const nlohmann::json& json) -> std::string {
    const Level level = Level::FromJson(file, json);
    for (const auto& drop : level.drops)
      if (!Finite(drop.position)) return "a drop position that is not a finite number";
    // The level tools write levels back: what they write must read as the same level.
    const auto written = level.ToJson();
    try {
      if (Level::FromJson(file, nlohmann::json::parse(written.dump())).ToJson() != written)
        return "the level writes and reads back different: " + written.dump();
    } catch (const Engine::AssetError& e) {
      return std::string("the written level does not read back: ") + e.what();
    }
    return "";
  });
}

inline std::string CheckLevelCatalogue(std::string_view text) {
  using Tovik::Pigmora::AllLevels;
  return CheckAsset(text, [](const std::string& file, const nlohmann::json& json) -> std::string {
    const AllLevels catalogue = AllLevels::FromJson(file, json);
    const auto sorted = catalogue.SortedByLevelNumber();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      if (sorted[i]->levelNumber != static_cast<int>(i)) return "level numbers are not 0..N-1";
      if (!sorted[i]->level) return "level " + std::to_string(i) + " has no level asset";
    }
    if (catalogue.LastLevelNumber() != static_cast<int>(sorted.size()) - 1) return "the last level is not N-1";
    return "";
  });
}

inline std::string CheckLevelPacks(std::string_view text) {
  using Tovik::Pigmora::AllUILevels;
  return CheckAsset(text, [](const std::string& file, const nlohmann::json& json) -> std::string {
    const AllUILevels packs = AllUILevels::FromJson(file, json);
    std::set<int> types;
    for (const auto& info : packs.Info())
      if (!types.insert(static_cast<int>(info.packType)).second) return "a pack type repeats";
    return "";
  });
}

inline std::string CheckDropShapes(std::string_view text) {
  using Tovik::Pigmora::AllDropShapeTypes;
  return CheckAsset(text, [](const std::string& file, const nlohmann::json& json) -> std::string {
    const AllDropShapeTypes shapes = AllDropShapeTypes::FromJson(file, json);
    std::set<int> ids;
    for (const auto& info : shapes.AllDropShapeInfos())
      if (!ids.insert(info.Id).second) return "a shape id repeats";
    return "";
  });
}

inline std::string CheckBackgrounds(std::string_view text) {
  using Tovik::Pigmora::DataBackgroundTypes;
  return CheckAsset(text, [](const std::string& file, const nlohmann::json& json) -> std::string {
    const DataBackgroundTypes backgrounds = DataBackgroundTypes::FromJson(file, json);
    std::set<int> ids;
    for (const auto& info : backgrounds.AllBackGrondTypes())
      if (!ids.insert(info.id).second) return "a background id repeats";
    return "";
  });
}

inline std::string CheckColourSets(std::string_view text) {
  return CheckAsset(text, [](const std::string& file, const nlohmann::json& json) -> std::string {
    const Settings settings = Settings::FromJson(file, json);
    for (std::size_t s = 0; s < settings.itemsInfos.size(); ++s)
      for (std::size_t c = 0; c < settings.itemsInfos[s].itemInfos.size(); ++c)
        if (!settings.Item(static_cast<int>(s), static_cast<int>(c)).material) return "a colour without a material";
    return "";
  });
}

inline std::string CheckGroundColours(std::string_view text) {
  return CheckAsset(text, [](const std::string& file, const nlohmann::json& json) -> std::string {
    const GroundColorsSettings settings = GroundColorsSettings::FromJson(file, json);
    // Any level's ground colour type picks a pair (or none) without fault.
    for (const auto& item : settings.items) settings.GetGroundMaterialColors(item.groundColorType);
    for (int type : {0, 1, -1, 1 << 30, -(1 << 30), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
      settings.GetGroundMaterialColors(type);
    return "";
  });
}

}  // namespace Fuzz
