#pragma once
// Starts Facebook's app SDK at start-up and reports when it is ready (the analytics service
// holds its Facebook events back until then); offers login, the user's record and picture,
// logout and link sharing. No screen of the game logs in or shares.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/Contracts/IDataManager.h"
#include "core/Contracts/IFacebookManager.h"
#include "core/Contracts/IService.h"
#include "engine/platform/sdk/FacebookResult.h"
#include "engine/runtime/Subscription.h"

namespace Tovik::Pigmora {

class FacebookManager : public IService, public IFacebookManager {
 public:
  FacebookManager();

  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::FacebookManager"; }

  Engine::Event<bool>& OnFaceboolInitEvent() override;
  FBUser FacebookUser() const override;
  bool IsLoggined() const override;
  bool IsInitialized() const override;
  void Login() override;
  void Logout() override;
  void FeedShare(const std::string& title, const std::string& caption, const std::string& description,
                 const std::string& uri, const std::string& imageUri) override;

  // True exactly when a result exists, carries no error text and was not cancelled.
  static bool IsResponseSuccessfull(const Engine::FacebookResult* result);
  // The text as a JSON object; nothing when it is not one.
  static std::optional<nlohmann::json> GetStringDeserializeJSON(const std::string& response);

 private:
  void InitFacebook();
  void OnInitComplete();
  void OnHideUnity(bool isGameShown);
  void LoginResponse(const Engine::FacebookResult& result, bool withReadPermissions);
  void GetUserInfo();
  void GetUserInfoResponse(const Engine::FacebookResult& result);
  void GetUserAvatar();
  void GetUserAvatarResponse(const Engine::FacebookResult& result);
  void FeedShareResponse(const Engine::FacebookResult& result);
  // Wraps a handler of an SDK answer so that it does nothing once this service is gone: the
  // SDK outlives the locator (answers still pending when a locator is dropped).
  template <class Handler>
  auto WhileAlive(Handler handler) const {
    return [alive = std::weak_ptr<const bool>(_alive), handler](const auto&... args) {
      if (alive.lock()) handler(args...);
    };
  }

  Engine::Event<bool> _onFaceboolInitEvent;
  std::vector<std::string> _facebookReadPermissions;
  std::vector<std::string> _facebookPublicPermissions;
  FBUser _fbUser;
  IDataManager* _dataManager = nullptr;
  std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
  // What the service subscribed to, ended with it.
  Engine::SubscriptionSet _lifetime;
};

}  // namespace Tovik::Pigmora
