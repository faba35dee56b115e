#pragma once
// The file that mirrors the saved player record ("data.dat" in the persistent folder).
//
// One game at a time writes a save folder: Claim() takes the folder's lock (FolderLock). A
// game that finds another game holding it says so in one log line and plays on without
// saving, so the other game's file is never replaced by an older record; it reads the record
// but never moves, copies or removes anything in the folder.
//
// Loading never loses the player's data and never stops the game. A member that this version
// cannot read (a later version's enumeration value, a number of another kind) gets one log
// line and its new-player value; the rest of the record loads. Only a file that cannot be
// read, or is not a JSON object, is set aside whole: moved (or, failing that, copied) to
// "<file>.corrupt", or the next free "<file>.corrupt.N" when that exists (a set-aside copy is
// never overwritten; the oldest beyond the last few are removed), and the caller goes on with
// the new-player record. If it can be neither moved nor copied, every later save is refused
// rather than overwrite it.
//
// Saving replaces the file atomically (the storage's atomic replace), making the folder again
// if it was removed meanwhile; a failed save is logged, leaves the previous file (if any)
// intact, and the game goes on.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "player/UserLocalData.h"

namespace Engine {
class FolderLock;
}

namespace Tovik::Pigmora {

class UserDataFile {
 public:
  // Far more than any record (a few hundred small entries): a larger file is not one of ours.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 4u << 20;
  static constexpr const char* CORRUPT_SUFFIX = ".corrupt";
  // Set-aside copies kept: older ones are removed when a new one is made.
  static constexpr int KEPT_CORRUPT_COPIES = 5;

  explicit UserDataFile(std::filesystem::path file);
  ~UserDataFile();
  UserDataFile(const UserDataFile&) = delete;
  UserDataFile& operator=(const UserDataFile&) = delete;

  const std::filesystem::path& Path() const { return _file; }
  // "<file>.corrupt" for 0, "<file>.corrupt.N" for N.
  std::filesystem::path CorruptPath(int number = 0) const;
  bool Exists() const;

  // Takes the folder for this game (once, before loading); false, after its one log line,
  // when another game holds it and this one will not save. A folder whose lock cannot be made
  // (a read-only one) is used as before: its saves report their own failures.
  bool Claim();
  bool SavesAllowed() const { return !_otherGameHoldsFolder; }

  // The record stored in the file, read onto `newPlayer`; nullopt when there is no file or
  // when it was unreadable (and then set aside, with a log line).
  std::optional<UserLocalData> Load(const UserLocalData& newPlayer);
  // Removes what saves cut short by a crash left beside the file (their temporary files), with
  // a log line when there were any. Only while this game holds the folder: otherwise a
  // temporary file may be another game's save in progress.
  void RemoveLeftovers();
  // Writes the record; false (after a log line, unless another game holds the folder) when it
  // could not.
  bool Save(const UserLocalData& record);

 private:
  std::optional<std::string> ReadText(std::string& problem) const;
  void SetAside(const std::string& problem);
  int NextCorruptNumber() const;
  void RemoveOldCorruptCopies(int newest);
  bool EnsureFolder();

  std::filesystem::path _file;
  std::unique_ptr<Engine::FolderLock> _lock;
  bool _otherGameHoldsFolder = false;
  bool _mayReplace = true;  // false while an unreadable file could not be kept
};

}  // namespace Tovik::Pigmora
