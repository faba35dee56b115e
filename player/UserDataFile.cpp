/*
 * Keeps the player record in one file: loads it, puts an unreadable file aside and writes new
 * versions. Two flags decide whether writing is allowed: Claim sets _otherGameHoldsFolder from the
 * folder lock, SetAside sets _mayReplace, and Save goes ahead only when the first is false and the
 * second true. Load passes the text from ReadText to UserLocalDataFormat::Read, and a failure in
 * either one takes the same path to SetAside. Claim has to come before Load, because Load leaves
 * an unreadable file alone only if the flag is already set.
 */
#include "player/UserDataFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Storage.h"
#include "engine/runtime/Log.h"
#include "player/UserLocalDataFormat.h"

namespace Tovik::Pigmora {

namespace fs = std::filesystem;

namespace {

// Members that did not fit, one line each; a record from a much later version could have many.
constexpr std::size_t kUnfitLinesShown = 10;

// A bare file name has an empty parent path; "." makes the lock and the directory scan work on the
// current folder instead.
fs::path FolderOf(const fs::path& file) { return file.parent_path().empty() ? fs::path(".") : file.parent_path(); }

}  // namespace

UserDataFile::UserDataFile(fs::path file) : _file(std::move(file)) {}

// Defined here because the header only forward-declares FolderLock, and the unique_ptr needs the
// complete type to delete it.
UserDataFile::~UserDataFile() = default;

fs::path UserDataFile::CorruptPath(int number) const {
  std::string name = _file.string() + CORRUPT_SUFFIX;
  if (number > 0) name += "." + std::to_string(number);
  return name;
}

bool UserDataFile::Exists() const {
  std::error_code ec;
  return fs::exists(_file, ec);
}

// Can be called again: while the lock is held and its file still exists nothing changes, otherwise
// the lock is taken anew. EnsureFolder relies on this after the folder was deleted.
bool UserDataFile::Claim() {
  if (_lock && _lock->Held() && fs::exists(_lock->File())) return true;
  _lock.reset();  // a second lock of this process on the same file would see the first as another game's
  _lock = Engine::FolderLock::TryTake(FolderOf(_file));
  switch (_lock->Result()) {
    case Engine::FolderLock::Outcome::Held:
      _otherGameHoldsFolder = false;
      break;
    case Engine::FolderLock::Outcome::HeldByOther:
      _otherGameHoldsFolder = true;
      Engine::Log::Warning("Another game is running on the save folder \"" + FolderOf(_file).string() +
                           "\": this one plays without saving, and its progress will not be kept");
      break;
    case Engine::FolderLock::Outcome::Unavailable:
      _otherGameHoldsFolder = false;
      Engine::Log::Warning("Could not lock the save folder with \"" + _lock->File().string() + "\" (" +
                           _lock->Problem() + "); nothing keeps a second game from using the folder meanwhile");
      break;
  }
  // An unavailable lock also gives true; only a lock held by another game stops this one from
  // saving.
  return !_otherGameHoldsFolder;
}

std::optional<std::string> UserDataFile::ReadText(std::string& problem) const {
  std::error_code ec;
  if (!fs::is_regular_file(_file, ec)) {
    problem = "it is not a regular file";
    return std::nullopt;
  }
  // The size is checked before reading, so an oversized file is never pulled into memory. A file
  // of exactly MAX_FILE_BYTES (4194304) still passes.
  const auto size = fs::file_size(_file, ec);
  if (ec) {
    problem = "its size cannot be read (" + ec.message() + ")";
    return std::nullopt;
  }
  if (size > MAX_FILE_BYTES) {
    problem = "it holds " + std::to_string(size) + " bytes, more than a player record can (" +
              std::to_string(MAX_FILE_BYTES) + ")";
    return std::nullopt;
  }
  std::ifstream in(_file, std::ios::binary);
  if (!in) {
    problem = "it cannot be opened";
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file gives an empty string, which is not valid JSON, so Load treats it as unreadable.
  text << in.rdbuf();
  if (in.bad()) {
    problem = "it cannot be read";
    return std::nullopt;
  }
  return text.str();
}

// The caller gets nullopt both for no file and for an unreadable one. Read works on its own copy
// of newPlayer, so a failure halfway leaves the caller's record as it was.
std::optional<UserLocalData> UserDataFile::Load(const UserLocalData& newPlayer) {
  if (!Exists()) return std::nullopt;
  std::string problem;
  if (auto text = ReadText(problem)) {
    try {
      std::vector<std::string> unfit;
      UserLocalData record = UserLocalDataFormat::Read(*text, newPlayer, &unfit);
      const std::string where = "The save file \"" + _file.string() + "\": ";
      for (std::size_t i = 0; i < std::min(unfit.size(), kUnfitLinesShown); ++i)
        Engine::Log::Warning(where + unfit[i] + "; it takes the value a new player has, the rest is kept");
      // With 25 unfit members, the loop above logs the first 10 and this line reports the other
      // 15.
      if (unfit.size() > kUnfitLinesShown)
        Engine::Log::Warning(where + std::to_string(unfit.size() - kUnfitLinesShown) +
                             " more members could not be read the same way");
      return record;
    } catch (const UserLocalDataFormatError& e) {
      // From here on a format error is handled just like a failed ReadText: the problem text goes
      // into the log line.
      problem = e.what();
    }
  }
  if (_otherGameHoldsFolder) {
    // Not this game's folder to change: the game holding it deals with the file.
    Engine::Log::Error("The save file \"" + _file.string() + "\" is unreadable: " + problem +
                       "; playing as a new player and leaving it as it is");
    return std::nullopt;
  }
  SetAside(problem);
  return std::nullopt;
}

// With "data.dat.corrupt" and "data.dat.corrupt.3" in the folder the result is 4; with only the
// first it is 1, and with neither it is 0, the name without a number. Gaps are not filled, because
// RemoveOldCorruptCopies takes a lower number to mean an older copy.
int UserDataFile::NextCorruptNumber() const {
  // After the highest number in use, so that the newest copy is always the highest.
  int next = 0;
  const std::string base = CorruptPath(0).filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(FolderOf(_file), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name == base) {
      next = std::max(next, 1);
    } else if (name.size() > base.size() + 1 && name.rfind(base + ".", 0) == 0) {
      const std::string digits = name.substr(base.size() + 1);
      // Names with anything but digits after the dot are not numbered copies. The limit of six
      // digits keeps std::stoi from overflowing.
      if (digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        continue;
      next = std::max(next, std::stoi(digits) + 1);
    }
  }
  return next;
}

void UserDataFile::RemoveOldCorruptCopies(int newest) {
  // If the newest is 7, this starts at 2 and removes 2, 1 and 0, which leaves 3 to 7. For a newest
  // below KEPT_CORRUPT_COPIES the start is negative and nothing is removed.
  for (int number = newest - KEPT_CORRUPT_COPIES; number >= 0; --number) {
    std::error_code ec;
    if (!fs::exists(CorruptPath(number), ec)) continue;
    fs::remove(CorruptPath(number), ec);
  }
}

// Tries a hard link first, then a copy, and sets _mayReplace according to whether either one
// preserved the unreadable content.
void UserDataFile::SetAside(const std::string& problem) {
  const int number = NextCorruptNumber();
  const fs::path corrupt = CorruptPath(number);
  const std::string what = "The save file \"" + _file.string() + "\" is unreadable: " + problem;
  std::error_code ec;
  // Not rename: it would replace a copy that appeared meanwhile. A hard link never replaces.
  fs::create_hard_link(_file, corrupt, ec);
  if (!ec) {
    std::error_code removeError;
    // Both names now refer to the same data, so removing the old one loses nothing. Its failure is
    // ignored, since the content is already kept under the new name.
    fs::remove(_file, removeError);
    _mayReplace = true;
    RemoveOldCorruptCopies(number);
    Engine::Log::Error(what + "; kept it as \"" + corrupt.string() + "\" and started from a new player record");
    return;
  }
  std::error_code copyError;
  // Used where a hard link cannot be made. With copy_options::none an existing target is an error,
  // so this does not overwrite an earlier copy either; the original stays until the next save
  // replaces it.
  fs::copy_file(_file, corrupt, fs::copy_options::none, copyError);
  if (!copyError) {
    _mayReplace = true;
    RemoveOldCorruptCopies(number);
    Engine::Log::Error(what + "; kept a copy as \"" + corrupt.string() + "\" and started from a new player record");
    return;
  }
  _mayReplace = false;
  Engine::Log::Error(what + "; it could not be kept as \"" + corrupt.string() + "\" (" + ec.message() +
                     "), so it stays in place and nothing will be saved over it");
}

void UserDataFile::RemoveLeftovers() {
  // Stricter than the test in Save: with an unavailable lock this game may save, but it cannot
  // know whether a temporary file belongs to another game.
  if (!_lock || !_lock->Held()) return;
  if (const int removed = Engine::AtomicFile::RemoveLeftovers(_file); removed > 0)
    Engine::Log::Info("Removed " + std::to_string(removed) + (removed == 1 ? " temporary file" : " temporary files") +
                      " of saves of \"" + _file.string() + "\" that a crash cut short");
}

bool UserDataFile::EnsureFolder() {
  const fs::path folder = FolderOf(_file);
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  fs::create_directories(folder, ec);
  if (ec) {
    Engine::Log::Error("Could not save the player record: the save folder \"" + folder.string() +
                       "\" is gone and cannot be made again (" + ec.message() + ")");
    return false;
  }
  Engine::Log::Warning("The save folder \"" + folder.string() + "\" was gone; made it again");
  // The lock went with the old folder: take the new folder's, unless another game got there first.
  if (_lock && _lock->Result() != Engine::FolderLock::Outcome::Unavailable) Claim();
  // Claim may just have found another game in the new folder; this save is then given up.
  return !_otherGameHoldsFolder;
}

bool UserDataFile::Save(const UserLocalData& record) {
  if (!_lock) Claim();  // a save before the load (a new player's first change) claims the folder too
  if (_otherGameHoldsFolder) return false;  // said once, when the folder was claimed
  // Stays false until a later Load manages to set the file aside.
  if (!_mayReplace) {
    Engine::Log::Error("Not saving \"" + _file.string() + "\": it holds an unreadable record that could not be kept");
    return false;
  }
  if (!EnsureFolder()) return false;
  // Checked before the write, so that the failure message can tell an unchanged earlier file from
  // no file at all.
  const bool hadFile = Exists();
  try {
    Engine::Storage::WriteAllText(_file, UserLocalDataFormat::Write(record));
    return true;
  } catch (const std::exception& e) {
    Engine::Log::Error("Could not save the player record: " + std::string(e.what()) +
                       (hadFile ? "; the previous file is unchanged" : "; there is no saved record yet"));
    return false;
  }
}

}  // namespace Tovik::Pigmora
