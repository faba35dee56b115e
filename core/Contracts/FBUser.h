#pragma once
// The Facebook user record: all empty until a login fills it.

#include <memory>
#include <string>

#include "core/Contracts/EngineTypes.h"

namespace Tovik::Pigmora {

struct FBUser {
  std::string access_token;
  std::string key_hash;
  std::string id;
  std::string first_name;
  std::string last_name;
  std::string email;
  // The profile picture.
  std::shared_ptr<Engine::Sprite> image;
};

}  // namespace Tovik::Pigmora
