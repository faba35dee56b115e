#pragma once
// A scratch assets root holding one file, for checks of assets the game reads only through the
// resource loader by their fixed path (the term tables, the backend settings). The root in force
// before is put back, with an empty cache, when the scratch root goes.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/scene/Resources.h"

namespace Fuzz {

class ScratchAssets {
 public:
  // Writes `text` as "<root>/<relative>" and makes that root the assets root.
  ScratchAssets(const std::string& relative, std::string_view text) : _previous(Engine::Resources::Root()) {
    const auto file = Folder() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    Engine::Resources::SetRoot(Folder());
  }
  ~ScratchAssets() { Engine::Resources::SetRoot(_previous); }
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;

 private:
  // One folder per process, reused by every input (a fuzzer runs millions).
  struct Folder_ {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pigmora-fuzz-assets-" + std::to_string(::getpid()));
    ~Folder_() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const std::filesystem::path& Folder() {
    static const Folder_ folder;
    return folder.path;
  }

  std::filesystem::path _previous;
};

}  // namespace Fuzz
