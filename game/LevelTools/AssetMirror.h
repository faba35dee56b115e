#pragma once
// A resources root that reuses the packaged assets by links: every entry of `source` is linked
// under `root`, except the paths named in `own` (relative, such as "DataBase/Levels" or
// "DataBase/Levels/AllLevels.json"), which are left out for the caller to fill; the folders
// above them are made as real folders so that they can be. The level tools try candidates in
// such a root, and tests put their own catalogues in one.

#include <filesystem>
#include <vector>

namespace Tovik::Pigmora::LevelTools {

void MirrorAssets(const std::filesystem::path& source, const std::filesystem::path& root,
                  const std::vector<std::filesystem::path>& own);

}  // namespace Tovik::Pigmora::LevelTools
