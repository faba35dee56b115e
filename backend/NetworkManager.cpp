/*
 * Moves requests through three lists: SendWWWRequest starts the post and queues it, then
 * CheckResponse takes it in, polls it and drops it once it reports its end. Init has to come
 * before StartResponseTimer, which uses the timer service fetched there.
 */
#include "backend/NetworkManager.h"

#include <algorithm>
#include <stdexcept>

#include "backend/Http/HttpClient.h"
#include "backend/ServerConfiguration.h"
#include "core/App/GameClient.h"
#include "core/Contracts/ITimerManager.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/runtime/Frames.h"

namespace Tovik::Pigmora {

void NetworkManager::Init() {
  requests.clear();
  requestsToAdd.clear();
  requestsToRemove.clear();
  _timerManager = GameClient::Get<ITimerManager>();
  _http = HttpClient::Shared();
  // Costs one comparison per frame while nothing is in flight.
  _disposables += Engine::Frames::EveryUpdate([http = _http] { http->Pump(); });
}

void NetworkManager::Dispose() { _disposables.Dispose(); }

void NetworkManager::CleanRequests() {
  requestsToAdd.clear();
  requests.clear();
  requestsToRemove.clear();
}

void NetworkManager::SendWWWRequest(std::shared_ptr<IRequest> request, const std::vector<std::string>& obj) {
  if (!request) throw std::invalid_argument("request");
  // Sent before it is queued: if this throws, no list holds a request that never started.
  request->SendRequest(obj);
  requestsToAdd.push_back(std::move(request));
}

bool NetworkManager::IsResponseFailed(const std::string& data) {
  // Both "result":"false" and {"result":false have their f at index 10: the opening brace takes
  // the place of the value's quote. With five characters to compare, a text under 15 characters
  // counts as failed.
  constexpr std::size_t kValueAt = 10;  // the length of "\"result\":" plus one
  constexpr std::string_view kFalse = "false";
  if (data.size() < kValueAt + kFalse.size()) return true;
  return std::string_view(data).substr(kValueAt, kFalse.size()) == kFalse;
}

bool NetworkManager::IsHasInternetConnection() {
  return Engine::Network::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

void NetworkManager::StartResponseTimer() {
  _timerManager->AddTimer({this, "CheckResponse", [this](std::vector<std::any>& obj) { CheckResponse(obj); }}, {},
                          ServerConfiguration::CheckResponseTime(), true, false);
}

void NetworkManager::CheckResponse(std::vector<std::any>& /*obj*/) {
  for (auto& request : requestsToAdd) requests.push_back(std::move(request));
  requestsToAdd.clear();
  // By index: a callback may send a request (into requestsToAdd) or clean the lists.
  for (std::size_t i = 0; i < requests.size(); ++i) {
    // A copy, not a reference: the callback run by GetResponse may clear the list, and this keeps
    // the request alive until its poll returns.
    const std::shared_ptr<IRequest> request = requests[i];
    if (request->GetResponse()) requestsToRemove.push_back(request);
  }
  // Finished requests are erased after the loop, since erasing inside it would shift the indexes
  // and skip a neighbour. Each is looked up again because a callback may have emptied the list
  // meanwhile.
  for (const auto& done : requestsToRemove) {
    const auto it = std::find(requests.begin(), requests.end(), done);
    if (it != requests.end()) requests.erase(it);
  }
  requestsToRemove.clear();
}

}  // namespace Tovik::Pigmora
