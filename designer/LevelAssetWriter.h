#pragma once
// Writes the designer's work back into the project's assets: a level asset to the file the
// level catalogue names for it, a level's hint to its hint template. Every file is replaced
// atomically and keeps its previous content as "<file>.bak". Paths come only from the
// catalogue (a level's own hint template, else "Prefabs/Hints/" + the level asset's name), and
// the files lie under the resource root (--assets).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "designer/ILevelAssetWriter.h"
#include "game/Levels/LevelHint.h"

namespace Tovik::Pigmora {
class AllLevels;
struct AllLevelsInfo;
}  // namespace Tovik::Pigmora

namespace Tovik::Designer {

class LevelAssetWriter : public ILevelAssetWriter {
 public:
  static constexpr const char* kHintFolder = "Prefabs/Hints/";

  explicit LevelAssetWriter(std::shared_ptr<const Tovik::Pigmora::AllLevels> catalogue);

  // The asset must be a level of the catalogue.
  bool WriteLevelAsset(const Tovik::Pigmora::Level& level) override;
  // Writes `steps` as the hint of the catalogue's level `info`, and the level asset too when
  // it had no hint yet (it then names the new template). The level asset in memory takes the
  // steps, so the designer and a later save see them.
  bool WriteHint(const Tovik::Pigmora::AllLevelsInfo& info, const std::vector<Tovik::Pigmora::HintStep>& steps);

  // The hint template a level's hint is saved to.
  static std::string HintPathOf(const Tovik::Pigmora::AllLevelsInfo& info);
  // The file of a resource path under the resource root. Throws std::invalid_argument for a
  // path that is empty, absolute or climbs out of the root.
  static std::filesystem::path FileOf(const std::string& resourcePath);

  // What the last write did, for the status line ("Saved DataBase/Levels/Level_02: 94 drops").
  const std::string& LastMessage() const { return _lastMessage; }

 private:
  bool Write(const std::string& resourcePath, const std::string& text, const std::string& what);

  std::shared_ptr<const Tovik::Pigmora::AllLevels> _catalogue;
  std::string _lastMessage;
};

}  // namespace Tovik::Designer
