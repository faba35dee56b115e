/*
 * Writes the text to a sibling ".tmp" file, flushes it, renames it over the target and then syncs
 * the folder. The flush must come before the rename, or a crash could leave the target's name on
 * content that never reached the disk.
 */
#include "player/AtomicFileReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace Tovik::Pigmora {

namespace {

// Reads errno, so callers restore it after cleanup calls that may overwrite it.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file) {
  throw std::system_error(errno, std::generic_category(), what + " \"" + file.string() + "\"");
}

// Syncing the folder makes the rename itself durable.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the rename has happened; a folder that cannot be synced is not a failure
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void ReplaceFileAtomically(const std::filesystem::path& file, std::string_view text) {
  const std::filesystem::path temp = file.string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("Could not create", temp);
  std::size_t written = 0;
  while (written < text.size()) {
    // A write may be partial: if 4 of 10 bytes go out, the next call starts at offset 4.
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      errno = error;
      Fail("Could not write", temp);
    }
    written += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  int error = errno;
  const bool closed = ::close(fd) == 0;
  // The flush error came first, so it wins over one from close.
  if (!closed && synced) error = errno;
  if (!synced || !closed) {
    ::unlink(temp.c_str());
    errno = error;
    Fail("Could not flush", temp);
  }
  if (std::rename(temp.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    errno = error;
    Fail("Could not replace", file);
  }
  SyncFolder(file.parent_path());
}

}  // namespace Tovik::Pigmora
