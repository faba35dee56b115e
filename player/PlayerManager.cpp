#include "player/PlayerManager.h"

namespace Tovik::Pigmora {

void PlayerManager::Init() {}
void PlayerManager::AfterInit() {}
void PlayerManager::Dispose() {}

Player* PlayerManager::LocalPlayer() const { return nullptr; }
void PlayerManager::SetLocalPlayer(std::shared_ptr<Player> /*value*/) {}

}  // namespace Tovik::Pigmora
