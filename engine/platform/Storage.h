#pragma once
// The app's persistent storage folder and whole-file text I/O in it.
//
// The folder is the one given to the host (--data-dir DIR) through SetDataDir, else the
// per-user preference folder SDL reports for the game (on Linux
// ~/.local/share/Tovik/Pigmora/). It is created when first used.
//
// Writes are synchronous and atomic (see AtomicFile): when WriteAllText returns, the file
// holds the whole new text on disk; when it throws, the old file is untouched.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/FileSystem.h"

namespace Engine::Storage {

// Where the folder is; an empty path goes back to the per-user default.
void SetDataDir(const std::filesystem::path& folder);
// The folder, created if missing. Throws StorageError when it can't be made.
std::filesystem::path DataDir();
// The folder as text, as the game's path joins expect it.
std::string PersistentDataPath();
// `name` inside the folder ("data.dat").
std::filesystem::path PathOf(std::string_view name);

bool Exists(const std::filesystem::path& file);
// Whole content. Throws StorageError naming the file and the OS error.
std::string ReadAllText(const std::filesystem::path& file);
// Replaces the whole content atomically. Throws StorageError naming the file and the OS error.
void WriteAllText(const std::filesystem::path& file, std::string_view text);

// Test seam: the file system the writes go through (null: the real one).
void SetFileSystemForTesting(FileSystem* fileSystem);

}  // namespace Engine::Storage
