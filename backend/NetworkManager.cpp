#include "backend/NetworkManager.h"

namespace Tovik::Pigmora {

void NetworkManager::Init() {}
void NetworkManager::AfterInit() {}
void NetworkManager::Dispose() {}

void NetworkManager::CleanRequests() {}
void NetworkManager::SendWWWRequest(std::shared_ptr<IRequest> /*request*/, const std::vector<std::string>& /*obj*/) {}
bool NetworkManager::IsResponseFailed(const std::string& /*data*/) { return false; }
bool NetworkManager::IsHasInternetConnection() { return false; }

}  // namespace Tovik::Pigmora
