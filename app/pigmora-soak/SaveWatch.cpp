/*
 * Spots a new version of the save file by its inode or modification time, parses it, and returns
 * any parse error as text.
 */
#include "SaveWatch.h"

#include <sys/stat.h>

#include "player/UserLocalDataFormat.h"
#include "engine/platform/Storage.h"

namespace Soak {

std::string SaveWatch::Check() {
  struct stat info {};
  if (::stat(_file.c_str(), &info) != 0) return "";  // not written yet
  const std::int64_t modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  if (info.st_ino == _inode && modified == _modified) return "";
  // Noted before the read, so a version that fails to parse is counted and reported once.
  _inode = info.st_ino;
  _modified = modified;
  ++_versions;
  try {
    (void)Tovik::Pigmora::UserLocalDataFormat::Read(Engine::Storage::ReadAllText(_file), _newPlayer);
  } catch (const std::exception& e) {
    return "the save file \"" + _file.string() + "\" is not a readable record after a write: " + e.what();
  }
  return "";
}

}  // namespace Soak
