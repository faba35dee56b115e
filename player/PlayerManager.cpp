/*
 * Init fetches the data service first because the Player it then creates is constructed over that
 * same pointer.
 */
#include "player/PlayerManager.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IDataManager.h"
#include "player/Player.h"

namespace Tovik::Pigmora {

void PlayerManager::Init() {
  _dataManager = GameClient::Get<IDataManager>();
  _localPlayer = std::make_shared<Player>(_dataManager);
}

void PlayerManager::AfterInit() {}
void PlayerManager::Dispose() {}

}  // namespace Tovik::Pigmora
