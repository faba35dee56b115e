#pragma once
// Writes an edited level back to its packaged file, so a layout made in the edit mode
// outlives the run. The file is the one the level catalogue names for that very level
// object, under the packaged assets root, never a path from outside. The previous file is
// kept beside it as "<name>.json.bak" and the new text replaces the file atomically
// (Engine::AtomicFile::ReplaceKeepingBackup), so a failed save leaves both the old file and
// the level in memory as they were.
//
// The text is laid out for review, as the packaged levels are: the force parameters and the
// hint first, then one drop a line.

#include <filesystem>
#include <string>

namespace Tovik::Pigmora {
class AllLevels;
class Level;
}  // namespace Tovik::Pigmora

namespace LevelAssetFile {

// The level's text.
std::string Format(const Tovik::Pigmora::Level& level);

// Writes `level` to the file the catalogue names for it and returns that file. Throws
// std::runtime_error naming the problem (a level the catalogue does not list, a value that is
// not a finite number, a file that cannot be written); Engine::StorageError, a std::runtime_error, for a failed write.
std::filesystem::path Write(const Tovik::Pigmora::Level& level, const Tovik::Pigmora::AllLevels& catalogue);

}  // namespace LevelAssetFile
