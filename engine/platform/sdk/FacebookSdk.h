#pragma once
// The local stand-in for Facebook's app SDK, with the calls the game makes. Everything runs
// on the main thread: answers arrive through their callbacks in the per-frame phase of a
// later frame, never inside the call that asked.
//
// - Init completes kInitFrames frames after it is asked (asked in frame F, the completion
//   callback runs in frame F + 10).
// - Login answers in the next frame with the test user (FacebookTestUser.h), or cancelled
//   when none is configured.
// - Graph requests ("/me?fields=...", "/me/picture") answer in the next frame from the
//   logged-in test user; text goes out with non-ASCII characters escaped (\uXXXX), as
//   Facebook's servers send it.
// - App events and the app activation go to the events log (EventsLog.h) on channel
//   "FACEBOOK" with their parameters' types; a shared link is written there as a "ShareLink" call.
//
// Calls that need an initialised SDK and come before it are refused: app events with a
// warning line, requests with an error answer. The access token is never written anywhere.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/sdk/FacebookResult.h"
#include "engine/platform/sdk/FacebookTestUser.h"
#include "engine/platform/sdk/SdkParameters.h"
#include "engine/runtime/Subscription.h"

namespace Engine {

class Runtime;

enum class HttpMethod { GET, POST, DELETE };

class FacebookSdk {
 public:
  static constexpr int kInitFrames = 10;
  static constexpr const char* kTestUserFileName = "FacebookTestUser.json";

  static FacebookSdk& Current();

  // `onHideUnity` would be told when Facebook's own screens cover the game; the local SDK
  // has none, so it is never called.
  void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity = nullptr);
  bool IsInitialized() const { return _initialized; }
  bool IsLoggedIn() const { return _user.has_value(); }

  // Throw AssetError when the test user file is malformed.
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, FacebookCallback callback);
  void LogInWithPublishPermissions(const std::vector<std::string>& permissions, FacebookCallback callback);
  void LogOut();

  void API(const std::string& query, HttpMethod method, FacebookCallback callback);
  void ShareLink(const std::string& contentURL, const std::string& contentTitle, const std::string& contentDescription,
                 const std::string& photoURL, FacebookCallback callback);

  // `valueToSum` is written as the parameter "_valueToSum" when given.
  void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum, const SdkParameters& parameters);
  void ActivateApp();

  // The test user file; empty (the default) means the one in the storage folder.
  void SetTestUserFile(const std::filesystem::path& file) { _testUserFile = file; }
  std::filesystem::path TestUserFile() const;

  // Back to a fresh, uninitialised SDK with nothing pending (tests, a new run). Call it while
  // the runtime that pending answers wait on still exists.
  void Reset();

 private:
  struct Pending {
    std::int64_t dueFrame;
    std::function<void()> deliver;
  };

  void LogIn(const std::vector<std::string>& permissions, FacebookCallback callback);
  void Answer(std::int64_t frames, FacebookCallback callback, FacebookResult result);
  void Later(std::int64_t frames, std::function<void()> deliver);
  void Pump();
  void DropStaleAnswers();
  FacebookResult UserFields(const std::string& fields) const;
  FacebookResult Picture() const;

  bool _initialized = false;
  bool _initializing = false;
  std::optional<FacebookTestUser> _user;
  std::filesystem::path _testUserFile;
  std::vector<Pending> _pending;
  Subscription _pump;
  Runtime* _pumpRuntime = nullptr;
  std::uint64_t _shares = 0;
  std::uint64_t _logins = 0;
};

}  // namespace Engine
