/*
 * Resolves the storage folder and reads and writes whole files. PathOf and PersistentDataPath go
 * through DataDir, which picks the folder, creates it and checks it on each call, so a change by
 * SetDataDir counts from the next call. Writes pass through AtomicFile and a replaceable file
 * system, while reads use a plain stream.
 */
#include "engine/platform/Storage.h"

#include <SDL.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/StorageError.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserStorage.h"
#endif

namespace Engine::Storage {

namespace fs = std::filesystem;

namespace {

struct State {
  fs::path dataDir;  // empty: the per-user default
  FileSystem* fileSystem = nullptr;
};

State& state() {
  static State s;
  return s;
}

fs::path DefaultFolder() {
  char* path = SDL_GetPrefPath("Tovik", "Pigmora");
  if (path == nullptr) throw StorageError("Tovik/Pigmora", "find the storage folder", SDL_GetError());
  // Copied before SDL_free, because SDL's string belongs to the caller.
  fs::path folder(path);
  SDL_free(path);
  return folder;
}

}  // namespace

void SetDataDir(const fs::path& folder) { state().dataDir = folder; }

fs::path DataDir() {
  const fs::path folder = state().dataDir.empty() ? DefaultFolder() : state().dataDir;
  std::error_code error;
  // An existing folder is no error, so this can run on each call.
  fs::create_directories(folder, error);
  if (error) throw StorageError(folder.string(), "create the storage folder", error.message());
  if (!fs::is_directory(folder, error))
    throw StorageError(folder.string(), "use the storage folder", "it is not a folder");
  return folder;
}

std::string PersistentDataPath() {
  std::string path = DataDir().string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();  // SDL's path ends in a separator
  return path;
}

// The name should be relative: joining an absolute path would replace the folder instead of
// extending it.
fs::path PathOf(std::string_view name) { return DataDir() / fs::path(name); }

bool Exists(const fs::path& file) {
  std::error_code error;
  // A folder, or a path that cannot be examined, counts as not existing.
  return fs::is_regular_file(file, error);
}

std::string ReadAllText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw StorageError(file.string(), "read file", std::strerror(errno));
  std::ostringstream text;
  // An empty file inserts nothing, which marks only the output stream as failed; the result is
  // then an empty string.
  text << in.rdbuf();
  if (in.bad()) throw StorageError(file.string(), "read file", std::strerror(errno));
  return text.str();
}

void WriteAllText(const fs::path& file, std::string_view text) {
  FileSystem* fileSystem = state().fileSystem;
  AtomicFile::Replace(file, text, fileSystem ? *fileSystem : FileSystem::Posix());
#ifdef __EMSCRIPTEN__
  BrowserStorage::Persist();
#endif
}

void SetFileSystemForTesting(FileSystem* fileSystem) { state().fileSystem = fileSystem; }

}  // namespace Engine::Storage
