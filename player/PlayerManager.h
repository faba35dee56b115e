#pragma once
// Creates the player profile and hands it out.

#include <memory>
#include <string>

#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class IDataManager;

class PlayerManager : public IService, public IPlayerManager {
 public:
  // Looks up the data service and creates the profile over it.
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::PlayerManager"; }

  Player* LocalPlayer() const override { return _localPlayer.get(); }
  void SetLocalPlayer(std::shared_ptr<Player> value) override { _localPlayer = std::move(value); }

 private:
  IDataManager* _dataManager = nullptr;
  std::shared_ptr<Player> _localPlayer;
};

}  // namespace Tovik::Pigmora
