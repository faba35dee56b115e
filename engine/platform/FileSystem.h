#pragma once
// The few file-system calls an atomic file replace needs, behind an interface so tests
// can make any one of them fail (tests run as root, whom a read-only folder doesn't stop).
// Each call returns 0 (or a count / descriptor) on success and -1 with errno set on failure,
// exactly as the POSIX call it stands for.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Creates and opens a new, uniquely named file in `folder` whose name starts with
  // `prefix`, with permission bits `mode`; its path goes to `path`. Returns the descriptor.
  virtual int CreateTemporary(const std::filesystem::path& folder, const std::string& prefix, mode_t mode,
                              std::filesystem::path& path);
  virtual ssize_t Write(int fd, const void* data, std::size_t size);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual int Remove(const std::filesystem::path& file);
  // Makes a rename inside `folder` durable.
  virtual int SyncFolder(const std::filesystem::path& folder);

  // The real file system.
  static FileSystem& Posix();
};

}  // namespace Engine
