#pragma once
// Reads the save file again after every write: each version the game leaves must be a whole,
// readable player record. A write shows as a new file in place (the atomic replace renames a
// new file over the old one).

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "player/UserLocalData.h"

namespace Soak {

class SaveWatch {
 public:
  SaveWatch(std::filesystem::path file, Tovik::Pigmora::UserLocalData newPlayer)
      : _file(std::move(file)), _newPlayer(std::move(newPlayer)) {}

  // Empty while every version read so far was a record; else what was wrong.
  std::string Check();
  std::int64_t VersionsRead() const { return _versions; }

 private:
  std::filesystem::path _file;
  Tovik::Pigmora::UserLocalData _newPlayer;
  ino_t _inode = 0;
  std::int64_t _modified = 0;
  std::int64_t _versions = 0;
};

}  // namespace Soak
