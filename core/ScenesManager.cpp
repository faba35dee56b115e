#include "core/ScenesManager.h"

namespace Tovik::Pigmora {

void ScenesManager::Init() {}
void ScenesManager::AfterInit() {}
void ScenesManager::Dispose() {}

bool ScenesManager::IsLoadedScene() const { return false; }
void ScenesManager::SetIsLoadedScene(bool /*value*/) {}
void ScenesManager::ChangeScene(Enumerators::SceneType /*sceneType*/) {}

}  // namespace Tovik::Pigmora
