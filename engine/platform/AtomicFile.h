#pragma once
// Replaces a file's whole content so that a crash or a failed write never leaves it half
// written: the text goes to a temporary file in the same folder, is flushed to disk, and is
// then renamed over the target (a rename within one folder is atomic). Readers see either
// the old content or the new one, never a mix.

#include <filesystem>
#include <string_view>

#include "engine/platform/FileSystem.h"

namespace Engine::AtomicFile {

// Throws StorageError naming the target and the OS error when the text could not be put in
// place; the old file is then unchanged and no temporary file is left behind.
void Replace(const std::filesystem::path& target, std::string_view text, FileSystem& fileSystem = FileSystem::Posix());

// The same, keeping the file's previous content as "<target>.bak" (itself replaced
// atomically, before the target is touched): an author's file written by a tool can always
// be taken back one step. A target that already holds exactly `text` is left alone, and so
// is its backup. A target that does not exist yet gets no backup. Throws StorageError when
// the old content cannot be read or either file cannot be written; the target is then
// unchanged.
void ReplaceKeepingBackup(const std::filesystem::path& target, std::string_view text,
                          FileSystem& fileSystem = FileSystem::Posix());

// Removes the temporary files of replaces of `target` that never finished (the process was
// killed while writing): they are only debris, and each crash would leave one more. Call it
// when nothing is replacing `target`, as at start-up. Returns how many were removed.
int RemoveLeftovers(const std::filesystem::path& target);

}  // namespace Engine::AtomicFile
