#pragma once
// Keeps the requests to the game server in flight and polls them on a timer.
//
// A sent request waits in requestsToAdd and joins the polled list at the next poll, so a
// callback may send a new request during a poll. The HTTP client is pumped every frame while
// anything is in flight; the poll itself runs every 0.5 s once StartResponseTimer was called.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Contracts/INetworkManager.h"
#include "core/Contracts/IRequest.h"
#include "core/Contracts/IService.h"
#include "engine/runtime/Subscription.h"

namespace Tovik::Pigmora {

class HttpClient;
class ITimerManager;

class NetworkManager : public IService, public INetworkManager {
 public:
  void Init() override;
  void AfterInit() override {}
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::NetworkManager"; }

  void CleanRequests() override;
  // Throws std::invalid_argument naming `request` when it is null.
  void SendWWWRequest(std::shared_ptr<IRequest> request, const std::vector<std::string>& obj) override;
  // True when the five characters from position 10 read "false", and for any text too short
  // to hold them.
  bool IsResponseFailed(const std::string& data) override;
  bool IsHasInternetConnection() override;

  // A repeating 0.5 s timer of the timer service that polls the requests. Call it once.
  void StartResponseTimer();
  void CheckResponse(std::vector<std::any>& obj);

  std::vector<std::shared_ptr<IRequest>> requests;
  std::vector<std::shared_ptr<IRequest>> requestsToAdd;
  std::vector<std::shared_ptr<IRequest>> requestsToRemove;

 private:
  ITimerManager* _timerManager = nullptr;
  std::shared_ptr<HttpClient> _http;
  Engine::SubscriptionSet _disposables;
};

}  // namespace Tovik::Pigmora
