#pragma once
// A fresh folder under the system temp folder, removed with everything in it at the end.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace TestSupport {

class ScratchFolder {
 public:
  ScratchFolder() {
    static std::atomic<int> counter{0};
    _path = std::filesystem::temp_directory_path() /
            ("pigmora-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

  // Writes `text` to the file at `relative`, creating its folders.
  std::filesystem::path Write(const std::string& relative, const std::string& text) const {
    const auto file = _path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  std::filesystem::path _path;
};

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace TestSupport
