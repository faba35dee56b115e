#pragma once
// One program at a time per save folder: an advisory lock on a lock file in the folder, taken
// without waiting and held until the lock is destroyed (or the process ends, however it ends).
// Programs that share the folder and take this lock never write it at the same time; what
// does not take it is not kept out. This header is the whole interface: FolderLock.cpp is the
// POSIX form (flock), and a platform without flock supplies its own file.

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class FolderLock {
 public:
  // The lock file's name inside the folder.
  static constexpr const char* kFileName = ".lock";

  enum class Outcome {
    Held,         // this process holds the folder
    HeldByOther,  // another live process holds it
    Unavailable,  // no lock could be made (a read-only folder, an error): nobody is known to hold it
  };

  // Tries once; the folder must exist.
  static std::unique_ptr<FolderLock> TryTake(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Outcome Result() const { return _outcome; }
  bool Held() const { return _outcome == Outcome::Held; }
  const std::filesystem::path& File() const { return _file; }
  // For Unavailable: why (the OS error).
  const std::string& Problem() const { return _problem; }

 private:
  FolderLock() = default;
  std::filesystem::path _file;
  Outcome _outcome = Outcome::Unavailable;
  std::string _problem;
  int _handle = -1;
};

}  // namespace Engine
