#pragma once
// Puts a changed level asset back into the project's files.

namespace Tovik::Pigmora {
class Level;
}

namespace Tovik::Designer {

class ILevelAssetWriter {
 public:
  virtual ~ILevelAssetWriter() = default;
  // Writes the asset to its file; false (after a log line saying why) when it could not, the
  // file then being unchanged.
  virtual bool WriteLevelAsset(const Tovik::Pigmora::Level& level) = 0;
};

}  // namespace Tovik::Designer
