#pragma once
// The file that mirrors the saved player record ("data.dat" in the persistent folder).
//
// Loading never loses the player's data and never stops the game: a file that cannot be
// read or parsed, or whose members do not fit the record, is kept as "<file>.corrupt"
// (replacing an older copy) and the caller goes on with the new-player record. The bad
// file is moved, never overwritten, before the copy exists; if it can be neither moved
// nor copied, this file refuses every later save rather than overwrite it.
//
// Saving replaces the file atomically (the storage's atomic replace); a failed save is
// logged, leaves the previous file intact, and the game goes on.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "player/UserLocalData.h"

namespace Tovik::Pigmora {

class UserDataFile {
 public:
  // Far more than any record (a few hundred small entries): a larger file is not one of ours.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 4u << 20;
  static constexpr const char* CORRUPT_SUFFIX = ".corrupt";

  explicit UserDataFile(std::filesystem::path file) : _file(std::move(file)) {}

  const std::filesystem::path& Path() const { return _file; }
  std::filesystem::path CorruptPath() const { return _file.string() + CORRUPT_SUFFIX; }
  bool Exists() const;

  // The record stored in the file, read onto `newPlayer`; nullopt when there is no file or
  // when it was unreadable (and then kept as the .corrupt copy, with a log line).
  std::optional<UserLocalData> Load(const UserLocalData& newPlayer);
  // Removes what saves cut short by a crash left beside the file (their temporary files), with
  // a log line when there were any. For the start, before anything saves.
  void RemoveLeftovers();
  // Writes the record; false (after a log line) when it could not.
  bool Save(const UserLocalData& record);

 private:
  std::optional<std::string> ReadText(std::string& problem) const;
  void SetAside(const std::string& problem);

  std::filesystem::path _file;
  bool _mayReplace = true;  // false while an unreadable file could not be kept
};

}  // namespace Tovik::Pigmora
