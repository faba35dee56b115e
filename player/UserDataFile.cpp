#include "player/UserDataFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Storage.h"
#include "engine/runtime/Log.h"
#include "player/UserLocalDataFormat.h"

namespace Tovik::Pigmora {

namespace fs = std::filesystem;

bool UserDataFile::Exists() const {
  std::error_code ec;
  return fs::exists(_file, ec);
}

std::optional<std::string> UserDataFile::ReadText(std::string& problem) const {
  std::error_code ec;
  if (!fs::is_regular_file(_file, ec)) {
    problem = "it is not a regular file";
    return std::nullopt;
  }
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
  text << in.rdbuf();
  if (in.bad()) {
    problem = "it cannot be read";
    return std::nullopt;
  }
  return text.str();
}

std::optional<UserLocalData> UserDataFile::Load(const UserLocalData& newPlayer) {
  if (!Exists()) return std::nullopt;
  std::string problem;
  if (auto text = ReadText(problem)) {
    try {
      return UserLocalDataFormat::Read(*text, newPlayer);
    } catch (const UserLocalDataFormatError& e) {
      problem = e.what();
    }
  }
  SetAside(problem);
  return std::nullopt;
}

void UserDataFile::SetAside(const std::string& problem) {
  const fs::path corrupt = CorruptPath();
  const std::string what = "The save file \"" + _file.string() + "\" is unreadable: " + problem;
  std::error_code ec;
  fs::rename(_file, corrupt, ec);
  if (!ec) {
    _mayReplace = true;
    Engine::Log::Error(what + "; kept it as \"" + corrupt.string() + "\" and started from a new player record");
    return;
  }
  std::error_code copyError;
  fs::copy_file(_file, corrupt, fs::copy_options::overwrite_existing, copyError);
  if (!copyError) {
    _mayReplace = true;
    Engine::Log::Error(what + "; kept a copy as \"" + corrupt.string() + "\" and started from a new player record");
    return;
  }
  _mayReplace = false;
  Engine::Log::Error(what + "; it could not be kept as \"" + corrupt.string() + "\" (" + ec.message() +
                     "), so it stays in place and nothing will be saved over it");
}

void UserDataFile::RemoveLeftovers() {
  if (const int removed = Engine::AtomicFile::RemoveLeftovers(_file); removed > 0)
    Engine::Log::Info("Removed " + std::to_string(removed) + (removed == 1 ? " temporary file" : " temporary files") +
                      " of saves of \"" + _file.string() + "\" that a crash cut short");
}

bool UserDataFile::Save(const UserLocalData& record) {
  if (!_mayReplace) {
    Engine::Log::Error("Not saving \"" + _file.string() + "\": it holds an unreadable record that could not be kept");
    return false;
  }
  try {
    Engine::Storage::WriteAllText(_file, UserLocalDataFormat::Write(record));
    return true;
  } catch (const std::exception& e) {
    Engine::Log::Error("Could not save the player record: " + std::string(e.what()) +
                       "; the previous file is unchanged");
    return false;
  }
}

}  // namespace Tovik::Pigmora
