#pragma once
// Keeps the requests to the game server in flight.

#include <string>

#include "core/Contracts/INetworkManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class NetworkManager : public IService, public INetworkManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::NetworkManager"; }

  void CleanRequests() override;
  void SendWWWRequest(std::shared_ptr<IRequest> request, const std::vector<std::string>& obj) override;
  bool IsResponseFailed(const std::string& data) override;
  bool IsHasInternetConnection() override;
};

}  // namespace Tovik::Pigmora
