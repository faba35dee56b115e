/*
 * Saves a level in three steps: find its file through the catalogue, check its numbers, then
 * format the text and replace the file. The checks and the formatting finish before the disk is
 * touched, so a failure there leaves the old file as it was. Format builds on the level's own
 * ToJson and decides only the order and line breaks, with Inline writing the values.
 */
#include "playfield/Edit/LevelAssetFile.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/scene/Resources.h"
#include "game/Levels/AllLevels.h"
#include "game/Levels/Level.h"

namespace LevelAssetFile {

namespace {
// One value on one line, with a space after every comma and colon.
std::string Inline(const nlohmann::ordered_json& value) {
  // Nested values recurse, so an array of arrays still ends up on one line: [[1,2],3] becomes
  // "[[1, 2], 3]".
  if (value.is_array()) {
    std::string out = "[";
    for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + Inline(value[i]);
    return out + "]";
  }
  if (value.is_object()) {
    std::string out = "{";
    bool first = true;
    // Keys go through dump as well, which adds the quotes and escapes special characters.
    for (auto it = value.begin(); it != value.end(); ++it, first = false)
      out += (first ? "" : ", ") + nlohmann::ordered_json(it.key()).dump() + ": " + Inline(it.value());
    return out + "}";
  }
  return value.dump();
}

// A value that blew up would be written as null, and the file would no longer load.
void RequireFinite(const Tovik::Pigmora::Level& level) {
  // The exception carries the field's name, so whoever edits the level can tell which value to
  // correct.
  auto check = [](float v, const std::string& field) {
    if (!std::isfinite(v)) throw std::runtime_error(field + " is not a finite number; the level is not written");
  };
  check(level.density, "density");
  check(level.repelForse, "repelForse");
  check(level.foeForce, "foeForce");
  check(level.boundForce, "boundForce");
  check(level.repelRadius.x, "repelRadius");
  check(level.repelRadius.y, "repelRadius");
  check(level.foeRadius.x, "foeRadius");
  check(level.foeRadius.y, "foeRadius");
  // Positions are checked by index, so the message points at one drop, such as drops[3].position.
  for (std::size_t i = 0; i < level.drops.size(); ++i) {
    const auto& p = level.drops[i].position;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      throw std::runtime_error("drops[" + std::to_string(i) +
                               "].position is not a finite number; the level is not written");
  }
}

// Uses at, which throws when ToJson gives no such member, so a renamed field stops the save
// instead of vanishing from the file.
std::string Field(const nlohmann::ordered_json& json, const char* name) {
  return nlohmann::ordered_json(name).dump() + ": " + Inline(json.at(name));
}
}  // namespace

std::string Format(const Tovik::Pigmora::Level& level) {
  // Fields are picked by name below, so a member added to ToJson reaches the file only when it is
  // also added here.
  const nlohmann::ordered_json j = level.ToJson();
  std::string out = "{\n";
  out += "  " + Field(j, "density") + ", " + Field(j, "repelForse") + ", " + Field(j, "foeForce") + ", " +
         Field(j, "boundForce") + ",\n";
  out += "  " + Field(j, "repelRadius") + ", " + Field(j, "foeRadius") + ", " + Field(j, "dropShapeID") + ",\n";
  out += "  " + Field(j, "hint") + ",\n";
  const auto& drops = j.at("drops");
  // An empty list closes on the same line, and the result is still a complete document.
  if (drops.empty()) return out + "  \"drops\": []\n}\n";
  out += "  \"drops\": [\n";
  // The last drop gets no comma, since JSON does not allow a trailing one.
  for (std::size_t i = 0; i < drops.size(); ++i)
    out += "    " + Inline(drops[i]) + (i + 1 < drops.size() ? ",\n" : "\n");
  return out + "  ]\n}\n";
}

std::filesystem::path Write(const Tovik::Pigmora::Level& level, const Tovik::Pigmora::AllLevels& catalogue) {
  const Tovik::Pigmora::AllLevelsInfo* info = catalogue.FindByLevel(&level);
  if (!info)
    throw std::runtime_error("the level catalogue does not list the level to save, so it has no file to go to");
  // The catalogue's path resolves under the assets root only (no "..", nothing absolute).
  const auto file = Engine::Resources::Resolve(info->levelAsset, {".json"});
  if (!file)
    throw std::runtime_error("no level file " + info->levelAsset + ".json under " + Engine::Resources::Root().string());
  RequireFinite(level);
  const std::string text = Format(level);
  Engine::AtomicFile::ReplaceKeepingBackup(*file, text);
  return *file;
}

}  // namespace LevelAssetFile
