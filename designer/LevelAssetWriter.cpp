/*
 * Saves a level asset or a hint template under the resource folder and keeps a line about the
 * latest outcome. Exceptions thrown while the text is built or a file is written are logged and
 * turned into a false result. Saving a hint can write two files: the template first, then the
 * level asset if it did not name that template yet.
 */
#include "designer/LevelAssetWriter.h"

#include <stdexcept>

#include "designer/HintTemplateText.h"
#include "engine/platform/AtomicFile.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"
#include "game/Levels/AllLevels.h"
#include "playfield/Edit/LevelAssetFile.h"

namespace Tovik::Designer {

using Tovik::Pigmora::AllLevelsInfo;
using Tovik::Pigmora::Level;

LevelAssetWriter::LevelAssetWriter(std::shared_ptr<const Tovik::Pigmora::AllLevels> catalogue)
    : _catalogue(std::move(catalogue)) {
  // Tests the member, because the parameter has just been moved from.
  if (!_catalogue) throw std::invalid_argument("Value cannot be null. (Parameter 'catalogue')");
}

std::filesystem::path LevelAssetWriter::FileOf(const std::string& resourcePath) {
  const std::filesystem::path relative(resourcePath);
  // Joining with an absolute path would discard the resource root, so such paths are refused
  // before the join.
  if (resourcePath.empty() || relative.is_absolute() || relative.has_root_name())
    throw std::invalid_argument("'" + resourcePath + "' is not a resource path");
  for (const auto& part : relative)
    if (part == "..") throw std::invalid_argument("'" + resourcePath + "' leaves the resource folder");
  std::filesystem::path file = Engine::Resources::Root() / relative;
  // Appends instead of replacing an extension, so a dot in the name survives: "a.b" becomes
  // "a.b.json".
  file += ".json";
  return file;
}

// A template the level already names wins; otherwise the last part of the asset path is used, so
// "Levels/Level_07" gives "Level_07" in the hint folder.
std::string LevelAssetWriter::HintPathOf(const AllLevelsInfo& info) {
  if (info.level && !info.level->hint.IsEmpty()) return info.level->hint.templatePath;
  return kHintFolder + std::filesystem::path(info.levelAsset).filename().string();
}

bool LevelAssetWriter::Write(const std::string& resourcePath, const std::string& text, const std::string& what) {
  try {
    Engine::AtomicFile::ReplaceKeepingBackup(FileOf(resourcePath), text);
  } catch (const std::exception& e) {
    _lastMessage = "Not saved: " + std::string(e.what());
    Engine::Log::Error("<color=red>" + _lastMessage + "</color>");
    return false;
  }
  _lastMessage = "Saved " + resourcePath + ": " + what;
  Engine::Log::Info(_lastMessage);
  return true;
}

bool LevelAssetWriter::WriteLevelAsset(const Level& level) {
  // The playfield's own writer: the file the catalogue names for this level, kept as .bak.
  const AllLevelsInfo* info = _catalogue->FindByLevel(&level);
  try {
    LevelAssetFile::Write(level, *_catalogue);
  } catch (const std::exception& e) {
    _lastMessage = "Not saved: " + std::string(e.what());
    Engine::Log::Error("<color=red>" + _lastMessage + "</color>");
    return false;
  }
  _lastMessage = "Saved " + info->levelAsset + ": " + std::to_string(level.drops.size()) + " drops";
  Engine::Log::Info(_lastMessage);
  return true;
}

bool LevelAssetWriter::WriteHint(const AllLevelsInfo& info, const std::vector<Tovik::Pigmora::HintStep>& steps) {
  const std::string path = HintPathOf(info);
  std::string text;
  try {
    // Built before any file is touched, so a non-finite position leaves both files as they were.
    text = HintTemplateText(steps);
  } catch (const std::exception& e) {
    _lastMessage = "Not saved: " + path + ": " + e.what();
    Engine::Log::Error("<color=red>" + _lastMessage + "</color>");
    return false;
  }
  if (!Write(path, text, std::to_string(steps.size()) + " hint steps")) return false;
  // WriteLevelAsset overwrites the message, so the hint's part is kept for the combined line at
  // the end.
  const std::string hintMessage = _lastMessage;
  // Must be worked out before the path is assigned below, or it would always be true.
  const bool named = info.level->hint.templatePath == path;
  const Tovik::Pigmora::LevelHint before = info.level->hint;
  info.level->hint.templatePath = path;
  info.level->hint.steps = steps;
  if (named) return true;
  // The level names its new hint template; unsaved, the asset in memory stays as its file.
  if (!WriteLevelAsset(*info.level)) {
    // Puts back both the path and the steps in memory; the hint template written above stays on
    // disk.
    info.level->hint = before;
    return false;
  }
  _lastMessage = hintMessage + "; " + info.levelAsset + " names it";
  return true;
}

}  // namespace Tovik::Designer
