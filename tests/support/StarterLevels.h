#pragma once
// The starter catalogue (12 small levels in two packs, tests/data/starter-levels) over the
// packaged assets, made the resource root for as long as the object lives. Game-rule tests
// play these fixed levels, so their swipes, drop counts and budgets stay put whatever the
// shipped catalogue becomes. The merged root (links to the packaged assets, the level, hint
// and level-picture folders linked to the starter ones) is made once per test program.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>
#include <unistd.h>

#include "engine/scene/Resources.h"
#include "game/LevelTools/AssetMirror.h"

namespace TestSupport {

class StarterLevels {
 public:
  StarterLevels() : _previous(Engine::Resources::Root()) {
    Engine::Resources::SetRoot(Root());
    Engine::Resources::ClearCache();
  }
  ~StarterLevels() {
    Engine::Resources::SetRoot(_previous);
    Engine::Resources::ClearCache();
  }
  StarterLevels(const StarterLevels&) = delete;
  StarterLevels& operator=(const StarterLevels&) = delete;

  static const std::filesystem::path& Root() {
    static const std::filesystem::path root = Make();
    return root;
  }

 private:
  static std::filesystem::path Make() {
    namespace fs = std::filesystem;
    const fs::path packaged = PIGMORA_DEFAULT_ASSETS_DIR, starter = PIGMORA_SOURCE_DIR "/tests/data/starter-levels";
    const fs::path root = fs::temp_directory_path() / ("pigmora-starter-levels-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::vector<fs::path> replaced = {"DataBase/Levels", "Prefabs/Hints", "Images/Levels"};
    Tovik::Pigmora::LevelTools::MirrorAssets(packaged, root, replaced);
    for (const fs::path& folder : replaced) fs::create_directory_symlink(starter / folder, root / folder);
    // Removed when the test program ends.
    static struct Remover {
      fs::path path;
      ~Remover() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
      }
    } remover{root};
    return root;
  }

  std::filesystem::path _previous;
};

}  // namespace TestSupport
