#include "services/FacebookManager.h"

namespace Tovik::Pigmora {

void FacebookManager::Init() {}
void FacebookManager::AfterInit() {}
void FacebookManager::Dispose() {}

Engine::Event<bool>& FacebookManager::OnFaceboolInitEvent() { return _onFaceboolInitEvent; }
FBUser FacebookManager::FacebookUser() const { return {}; }
bool FacebookManager::IsLoggined() const { return false; }
bool FacebookManager::IsInitialized() const { return false; }
void FacebookManager::Login() {}
void FacebookManager::Logout() {}
void FacebookManager::FeedShare(const std::string& /*title*/, const std::string& /*caption*/,
                                const std::string& /*description*/, const std::string& /*uri*/,
                                const std::string& /*imageUri*/) {}

}  // namespace Tovik::Pigmora
