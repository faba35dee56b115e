/*
 * Takes the player profile as a shared pointer but returns it raw, so readers gain no share in its
 * ownership.
 */
#pragma once
// Hands out the player profile.

#include <memory>
#include <string_view>

namespace Tovik::Pigmora {

class Player;

class IPlayerManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::IPlayerManager";
  virtual ~IPlayerManager() = default;

  virtual Player* LocalPlayer() const = 0;
  virtual void SetLocalPlayer(std::shared_ptr<Player> value) = 0;
};

}  // namespace Tovik::Pigmora
