#include "player/DataManager.h"

namespace Tovik::Pigmora {

void DataManager::Init() {}
void DataManager::AfterInit() {}
void DataManager::Dispose() {}

UserLocalData* DataManager::CachedUserLocalData() const { return nullptr; }
void DataManager::SetCachedUserLocalData(std::shared_ptr<UserLocalData> /*value*/) {}
void DataManager::StartLoadCache() {}
void DataManager::SaveAllCache() {}
std::shared_ptr<Engine::Sprite> DataManager::GetSpriteFromTexture(std::shared_ptr<Engine::Texture> /*texture*/) {
  return nullptr;
}

}  // namespace Tovik::Pigmora
