/*
 * Wraps the Facebook SDK's asynchronous calls and gathers their answers in one user record. Init
 * starts the SDK, whose completion raises the init event for subscribers. A login runs as a chain:
 * read permissions, then requests for the user's details and picture, then publish permissions.
 * Each answer arrives in its own handler, which updates the record only if the answer succeeded,
 * so the record can be partly filled while requests are pending.
 */
#include "services/FacebookManager.h"

#include <nlohmann/json.hpp>

#include "core/App/GameClient.h"
#include "engine/platform/sdk/FacebookSdk.h"
#include "services/HandleUnicode.h"

namespace Tovik::Pigmora {

namespace {

// The string value of `key`; an absent key or another kind of value leaves `field` as it is.
void StoreString(const nlohmann::json& object, const char* key, std::string& field) {
  // With find, an absent key is an ordinary case and no exception is thrown.
  const auto it = object.find(key);
  if (it != object.end() && it->is_string()) field = it->get<std::string>();
}

}  // namespace

FacebookManager::FacebookManager() {
  // Starts with one subscriber that does nothing, as every event of the game does.
  _lifetime += _onFaceboolInitEvent.Add([](bool) {});
}

void FacebookManager::Init() {
  _dataManager = GameClient::Get<IDataManager>();
  InitFacebook();
}

void FacebookManager::AfterInit() {}
void FacebookManager::Dispose() {}

void FacebookManager::InitFacebook() {
  Engine::FacebookSdk& sdk = Engine::FacebookSdk::Current();
  // An SDK that is already running is not started again, and this call then raises no init event.
  if (sdk.IsInitialized()) return;
  _facebookReadPermissions = {"public_profile", "email", "user_friends"};
  _facebookPublicPermissions = {"publish_actions"};
  // Both callbacks go through WhileAlive, since the SDK may answer after this service has been
  // destroyed.
  sdk.Init(WhileAlive([this] { OnInitComplete(); }),
           WhileAlive([this](bool isGameShown) { OnHideUnity(isGameShown); }));
}

void FacebookManager::OnInitComplete() { _onFaceboolInitEvent.Invoke(true); }

void FacebookManager::OnHideUnity(bool /*isGameShown*/) {}

Engine::Event<bool>& FacebookManager::OnFaceboolInitEvent() { return _onFaceboolInitEvent; }
// Returns a copy, a snapshot that later answers do not update; callers have to ask again.
FBUser FacebookManager::FacebookUser() const { return _fbUser; }
bool FacebookManager::IsLoggined() const { return Engine::FacebookSdk::Current().IsLoggedIn(); }
bool FacebookManager::IsInitialized() const { return Engine::FacebookSdk::Current().IsInitialized(); }

void FacebookManager::Login() {
  if (!IsInitialized()) return;
  if (IsLoggined()) {
    _fbUser = FBUser{};
    return;
  }
  Engine::FacebookSdk::Current().LogInWithReadPermissions(
      _facebookReadPermissions,
      WhileAlive([this](const Engine::FacebookResult& result) { LoginResponse(result, true); }));
}

// Runs twice in a full login: first with true for the read permissions, then with false for the
// publish permissions. A failed or cancelled first answer ends the chain before anything is stored
// or requested.
void FacebookManager::LoginResponse(const Engine::FacebookResult& result, bool withReadPermissions) {
  if (!IsResponseSuccessfull(&result)) return;
  // An answer that is not a JSON object leaves the stored token and id alone, but the requests
  // below still go out.
  if (const std::optional<nlohmann::json> answer = GetStringDeserializeJSON(result.RawResult)) {
    StoreString(*answer, "access_token", _fbUser.access_token);
    StoreString(*answer, "key_hash", _fbUser.key_hash);
    StoreString(*answer, "user_id", _fbUser.id);
  }
  GetUserInfo();
  GetUserAvatar();
  Engine::FacebookSdk::Current().ActivateApp();
  // Only the first pass asks for publish permissions; without this flag each successful answer
  // would start another login.
  if (withReadPermissions)
    Engine::FacebookSdk::Current().LogInWithPublishPermissions(
        _facebookPublicPermissions,
        WhileAlive([this](const Engine::FacebookResult& answer) { LoginResponse(answer, false); }));
}

void FacebookManager::GetUserInfo() {
  // The fields listed here are the ones GetUserInfoResponse reads, so the two must change
  // together.
  Engine::FacebookSdk::Current().API(
      "/me?fields=first_name,last_name,email,id", Engine::HttpMethod::GET,
      WhileAlive([this](const Engine::FacebookResult& result) { GetUserInfoResponse(result); }));
}

void FacebookManager::GetUserInfoResponse(const Engine::FacebookResult& result) {
  if (!IsResponseSuccessfull(&result)) return;
  const std::optional<nlohmann::json> answer = GetStringDeserializeJSON(HandleUnicode(result.RawResult));
  if (!answer) return;
  // Each field is stored on its own: an answer without an email still updates the names and keeps
  // the earlier email.
  StoreString(*answer, "first_name", _fbUser.first_name);
  StoreString(*answer, "last_name", _fbUser.last_name);
  StoreString(*answer, "id", _fbUser.id);
  StoreString(*answer, "email", _fbUser.email);
}

void FacebookManager::GetUserAvatar() {
  Engine::FacebookSdk::Current().API(
      "/me/picture?type=large", Engine::HttpMethod::GET,
      WhileAlive([this](const Engine::FacebookResult& result) { GetUserAvatarResponse(result); }));
}

void FacebookManager::GetUserAvatarResponse(const Engine::FacebookResult& result) {
  // Unlike the other handlers, this one needs a texture, so an answer without an error but with no
  // picture also leaves the old image in place.
  if (!result.Error.empty() || !result.Texture) return;
  _fbUser.image = _dataManager->GetSpriteFromTexture(result.Texture);
}

void FacebookManager::Logout() {
  if (IsLoggined() && IsInitialized()) Engine::FacebookSdk::Current().LogOut();
}

void FacebookManager::FeedShare(const std::string& title, const std::string& /*caption*/,
                                const std::string& description, const std::string& uri, const std::string& imageUri) {
  if (!IsInitialized()) return;
  Engine::FacebookSdk::Current().ShareLink(
      uri, title, description, imageUri,
      WhileAlive([this](const Engine::FacebookResult& result) { FeedShareResponse(result); }));
}

// The outcome is evaluated and dropped; sharing changes no state here.
void FacebookManager::FeedShareResponse(const Engine::FacebookResult& result) { IsResponseSuccessfull(&result); }

// Takes a pointer so that an absent result counts as a failure too.
bool FacebookManager::IsResponseSuccessfull(const Engine::FacebookResult* result) {
  return result != nullptr && result->Error.empty() && !result->Cancelled;
}

std::optional<nlohmann::json> FacebookManager::GetStringDeserializeJSON(const std::string& response) {
  // The false argument turns off exceptions: malformed text gives a discarded value, which the
  // next line maps to nothing. Valid JSON that is not an object, such as [1], is refused as well.
  nlohmann::json parsed = nlohmann::json::parse(response, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

}  // namespace Tovik::Pigmora
