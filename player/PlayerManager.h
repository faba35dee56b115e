#pragma once
// Creates the player profile and hands it out.

#include <string>

#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class PlayerManager : public IService, public IPlayerManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::PlayerManager"; }

  Player* LocalPlayer() const override;
  void SetLocalPlayer(std::shared_ptr<Player> value) override;
};

}  // namespace Tovik::Pigmora
