/*
 * Passes each step of a file replace to its POSIX call and leaves errno for the caller to read.
 * Creating a temporary file and syncing a folder take several calls, so these two do extra work to
 * keep the result and errno right.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace Engine {

int FileSystem::CreateTemporary(const std::filesystem::path& folder, const std::string& prefix, mode_t mode,
                                std::filesystem::path& path) {
  std::string pattern = (folder / (prefix + "XXXXXX")).string();
  // mkostemp writes the unique name over the six X characters, so it needs a writable,
  // null-terminated buffer.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  path = buffer.data();
  ::fchmod(fd, mode);  // mkostemp makes 0600; the bits are a nicety, not worth failing a save
  return fd;
}

ssize_t FileSystem::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int FileSystem::Sync(int fd) { return ::fsync(fd); }

int FileSystem::Close(int fd) { return ::close(fd); }

int FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str());
}

int FileSystem::Remove(const std::filesystem::path& file) { return ::unlink(file.c_str()); }

int FileSystem::SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int result = ::fsync(fd);
  // The close may change errno, and the caller reports the fsync's error.
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return result;
}

FileSystem& FileSystem::Posix() {
  static FileSystem fileSystem;
  return fileSystem;
}

}  // namespace Engine
