/*
 * Sends requests with string arguments, and answers whether a response text means failure and
 * whether there is an internet connection.
 */
#pragma once
// Keeps the requests to the game server in flight.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tovik::Pigmora {

class IRequest;

class INetworkManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::INetworkManager";
  virtual ~INetworkManager() = default;

  virtual void CleanRequests() = 0;
  // Passed by value, so the callee holds its own share of the request.
  virtual void SendWWWRequest(std::shared_ptr<IRequest> request, const std::vector<std::string>& obj) = 0;
  virtual bool IsResponseFailed(const std::string& data) = 0;
  virtual bool IsHasInternetConnection() = 0;
};

}  // namespace Tovik::Pigmora
