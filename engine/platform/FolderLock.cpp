/*
 * Opens the lock file and tries flock once without waiting; the returned object carries the
 * outcome and owns the descriptor, whose closing ends the lock.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

std::unique_ptr<FolderLock> FolderLock::TryTake(const std::filesystem::path& folder) {
  std::unique_ptr<FolderLock> lock(new FolderLock());
  lock->_file = folder / kFileName;
  // With O_NOFOLLOW a symbolic link under the lock's name fails to open, and the outcome stays
  // Unavailable.
  const int fd = ::open(lock->_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    lock->_problem = std::strerror(errno);
    return lock;
  }
  int taken;
  do {
    taken = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  if (taken == 0) {
    lock->_handle = fd;
    lock->_outcome = Outcome::Held;
    return lock;
  }
  // Kept because the close may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) {
    lock->_outcome = Outcome::HeldByOther;
  } else {
    lock->_problem = std::strerror(error);
  }
  return lock;
}

FolderLock::~FolderLock() {
  if (_handle >= 0) ::close(_handle);  // closing releases the lock
}

}  // namespace Engine
