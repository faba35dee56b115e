#pragma once
// Facebook's app SDK: start-up, login, sharing.

#include <string>
#include <string_view>

#include "core/Contracts/FBUser.h"
#include "engine/runtime/Event.h"

namespace Tovik::Pigmora {

class IFacebookManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::IFacebookManager";
  virtual ~IFacebookManager() = default;

  // Raised with true once the SDK has initialised.
  virtual Engine::Event<bool>& OnFaceboolInitEvent() = 0;
  virtual FBUser FacebookUser() const = 0;
  virtual bool IsLoggined() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual void FeedShare(const std::string& title, const std::string& caption, const std::string& description,
                         const std::string& uri, const std::string& imageUri) = 0;
};

}  // namespace Tovik::Pigmora
