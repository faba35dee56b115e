#include "engine/platform/AtomicFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/StorageError.h"
#include "engine/runtime/Log.h"

namespace Engine::AtomicFile {

namespace {

std::string Reason(int error) { return std::strerror(error); }

// Temporary files of `target` are named ".<name>.tmp-" and six characters (mkstemp's).
// Built by appending: GCC 12 at -O3 reports a false overlap (-Wrestrict) in the insert that
// `"." + name` makes.
std::string TemporaryPrefix(const std::filesystem::path& target) {
  std::string prefix = ".";
  prefix += target.filename().string();
  prefix += ".tmp-";
  return prefix;
}
constexpr std::size_t kUniqueLength = 6;

// Removes the temporary file and reports the failure; the target was never touched.
[[noreturn]] void Fail(FileSystem& fs, const std::filesystem::path& target, const std::filesystem::path& temporary,
                       int fd, int error) {
  if (fd >= 0) fs.Close(fd);
  if (!temporary.empty()) fs.Remove(temporary);
  throw StorageError(target.string(), "write file", Reason(error));
}

}  // namespace

void Replace(const std::filesystem::path& target, std::string_view text, FileSystem& fs) {
  if (target.filename().empty()) throw StorageError(target.string(), "write file", "the path names no file");
  const std::filesystem::path folder = target.parent_path();
  // A replaced file keeps its permission bits; a new one is readable by all, writable by us.
  struct stat existing {};
  const mode_t mode = ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
  std::filesystem::path temporary;
  const int fd = fs.CreateTemporary(folder.empty() ? std::filesystem::path(".") : folder, TemporaryPrefix(target), mode,
                                    temporary);
  if (fd < 0) Fail(fs, target, {}, -1, errno);

  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = fs.Write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(fs, target, temporary, fd, errno);
    }
    if (written == 0) Fail(fs, target, temporary, fd, EIO);
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (fs.Sync(fd) != 0) Fail(fs, target, temporary, fd, errno);
  if (fs.Close(fd) != 0) Fail(fs, target, temporary, -1, errno);
  if (fs.Rename(temporary, target) != 0) Fail(fs, target, temporary, -1, errno);

  // The new content is complete and in place; only the durability of the rename is in
  // question (some file systems refuse to sync a folder). Worth a line, not a failed save.
  if (fs.SyncFolder(folder) != 0)
    Log::Warning("Could not sync folder \"" + folder.string() + "\" after replacing \"" + target.string() +
                 "\": " + Reason(errno));
}

void ReplaceKeepingBackup(const std::filesystem::path& target, std::string_view text, FileSystem& fs) {
  std::error_code ec;
  if (std::filesystem::exists(target, ec)) {
    std::ifstream in(target, std::ios::binary);
    std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) throw StorageError(target.string(), "read file", Reason(errno));
    if (old == text) return;
    std::filesystem::path backup = target;
    backup += ".bak";
    Replace(backup, old, fs);
  } else if (ec) {
    throw StorageError(target.string(), "read file", ec.message());
  }
  Replace(target, text, fs);
}

int RemoveLeftovers(const std::filesystem::path& target) {
  if (target.filename().empty()) return 0;
  const std::filesystem::path folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  const std::string prefix = TemporaryPrefix(target);
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + kUniqueLength || name.rfind(prefix, 0) != 0) continue;
    std::error_code removeError;
    if (std::filesystem::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

}  // namespace Engine::AtomicFile
