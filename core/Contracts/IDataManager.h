#pragma once
// Holds the live player record and its cache file.

#include <memory>
#include <string_view>

#include "core/Contracts/EngineTypes.h"

namespace Tovik::Pigmora {

class UserLocalData;

class IDataManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::IDataManager";
  virtual ~IDataManager() = default;

  // The live record. Loading replaces it: read it through here at each access, never keep it.
  virtual UserLocalData* CachedUserLocalData() const = 0;
  virtual void SetCachedUserLocalData(std::shared_ptr<UserLocalData> value) = 0;
  virtual void StartLoadCache() = 0;
  virtual void SaveAllCache() = 0;
  virtual std::shared_ptr<Engine::Sprite> GetSpriteFromTexture(std::shared_ptr<Engine::Texture> texture) = 0;
};

}  // namespace Tovik::Pigmora
