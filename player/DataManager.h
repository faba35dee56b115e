#pragma once
// Holds the live player record and its cache file.

#include <string>

#include "core/Contracts/IDataManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class DataManager : public IService, public IDataManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::DataManager"; }

  UserLocalData* CachedUserLocalData() const override;
  void SetCachedUserLocalData(std::shared_ptr<UserLocalData> value) override;
  void StartLoadCache() override;
  void SaveAllCache() override;
  std::shared_ptr<Engine::Sprite> GetSpriteFromTexture(std::shared_ptr<Engine::Texture> texture) override;
};

}  // namespace Tovik::Pigmora
