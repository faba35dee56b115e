/*
 * Writes bytes straight into the named file, looping until all are handed over, and turns the
 * first failing call into a message and false.
 */
#include "engine/platform/CheckedWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

bool WriteFileChecked(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
  const auto fail = [&](int code) {
    if (error) *error = "cannot write " + file.string() + ": " + std::strerror(code);
    return false;
  };
  // O_TRUNC drops the old content here, so a later failure leaves a shortened file.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(errno);
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // Taken before the close, which may change errno; a zero-byte write sets none, so EIO stands
      // in.
      const int code = written < 0 ? errno : EIO;
      ::close(fd);
      return fail(code);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  // Some file systems (network ones) report a failed write only at the close.
  if (::close(fd) != 0) return fail(errno);
  return true;
}

}  // namespace Engine
