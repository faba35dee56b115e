#pragma once
// Starts Facebook's app SDK and offers login and sharing.

#include <string>

#include "core/Contracts/IFacebookManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class FacebookManager : public IService, public IFacebookManager {
 public:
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

 private:
  Engine::Event<bool> _onFaceboolInitEvent;
};

}  // namespace Tovik::Pigmora
