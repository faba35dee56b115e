/*
 * Walks the source tree from its root and links whole entries, descending only into folders that
 * hold a path the caller keeps for itself.
 */
#include "game/LevelTools/AssetMirror.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace Tovik::Pigmora::LevelTools {

namespace {

// Whether `folder` lies above one of `own` (a strict ancestor of it).
bool Above(const fs::path& folder, const std::vector<fs::path>& own) {
  return std::any_of(own.begin(), own.end(), [&](const fs::path& path) {
    // The folder must run out first with path parts left over: DataBase is above DataBase/Levels,
    // but DataBase/Levels is not above itself.
    const auto [end, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end() && at != path.end();
  });
}

void Mirror(const fs::path& source, const fs::path& root, const fs::path& folder, const std::vector<fs::path>& own) {
  fs::create_directories(root / folder);
  for (const auto& entry : fs::directory_iterator(source / folder)) {
    const fs::path relative = folder / entry.path().filename();
    if (std::find(own.begin(), own.end(), relative) != own.end()) continue;
    // Links get absolute targets, because a relative one would be resolved from the link's own
    // folder.
    if (Above(relative, own))
      Mirror(source, root, relative, own);
    else
      fs::create_symlink(fs::absolute(entry.path()), root / relative);
  }
}

}  // namespace

void MirrorAssets(const fs::path& source, const fs::path& root, const std::vector<fs::path>& own) {
  Mirror(source, root, fs::path(), own);
}

}  // namespace Tovik::Pigmora::LevelTools
