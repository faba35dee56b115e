#pragma once
// A file of the storage folder could not be read or written: names the file, what was
// being done and the operating system's reason.

#include <stdexcept>
#include <string>

namespace Engine {

class StorageError : public std::runtime_error {
 public:
  StorageError(const std::string& file, const std::string& action, const std::string& reason)
      : std::runtime_error("Could not " + action + " \"" + file + "\": " + reason), _file(file), _reason(reason) {}
  const std::string& File() const { return _file; }
  const std::string& Reason() const { return _reason; }

 private:
  std::string _file;
  std::string _reason;
};

}  // namespace Engine
