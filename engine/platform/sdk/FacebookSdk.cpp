/*
 * Plays the Facebook SDK locally, answering logins and queries from a test user and writing shares
 * and app events to the events log. Results are worked out at the call, but callbacks wait: Answer
 * and Later queue them with a due frame, and Pump, subscribed to the current runtime's updates
 * while anything is queued, delivers them. Init has to finish first; until then requests get an
 * error answer and app events are dropped with a warning. A runtime must exist whenever something
 * is queued.
 */
#include "engine/platform/sdk/FacebookSdk.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/Storage.h"
#include "engine/platform/sdk/EventsLog.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

namespace {

constexpr const char* kNotInitialized = "The Facebook SDK is not initialised: call Init first";
constexpr const char* kNoAccessToken =
    "An active access token must be used to query information about the current user.";

std::int64_t CurrentFrame() { return Runtime::Current().GetClock().FrameCount(); }

std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) {
    if (!out.empty()) out += ',';
    out += item;
  }
  return out;
}

// RawResult stays empty and Cancelled false, so a callback recognises a failure by its Error text.
FacebookResult Failure(std::string error) {
  FacebookResult result;
  result.Error = std::move(error);
  return result;
}

}  // namespace

FacebookSdk& FacebookSdk::Current() {
  static FacebookSdk sdk;
  return sdk;
}

std::filesystem::path FacebookSdk::TestUserFile() const {
  // Resolved at each use, so without a set file the path follows a later change of the storage
  // folder.
  return _testUserFile.empty() ? Storage::PathOf(kTestUserFileName) : _testUserFile;
}

void FacebookSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> /*onHideUnity*/) {
  // Has to come before the check: an Init left waiting on an earlier runtime would still count as
  // running, and this call would be turned away.
  DropStaleAnswers();
  if (_initialized || _initializing) {
    // The second caller's callback is dropped, not queued behind the first.
    Log::Warning("The Facebook SDK was initialised again: Init is called once");
    return;
  }
  _initializing = true;
  Later(kInitFrames, [this, onInitComplete = std::move(onInitComplete)] {
    _initializing = false;
    // Set before the callback runs, so the callback can already log in or send events.
    _initialized = true;
    if (onInitComplete) onInitComplete();
  });
}

void FacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, FacebookCallback callback) {
  LogIn(permissions, std::move(callback));
}

void FacebookSdk::LogInWithPublishPermissions(const std::vector<std::string>& permissions, FacebookCallback callback) {
  LogIn(permissions, std::move(callback));
}

void FacebookSdk::LogIn(const std::vector<std::string>& permissions, FacebookCallback callback) {
  if (!_initialized) return Answer(1, std::move(callback), Failure(kNotInitialized));
  // Counted before the user is looked up, so a cancelled login uses up a number too.
  const std::string callbackId = std::to_string(++_logins);
  std::optional<FacebookTestUser> user = FacebookTestUser::Load(TestUserFile());
  FacebookResult result;
  nlohmann::ordered_json raw;
  // A missing test user acts like a player who closed the dialog: Cancelled is set and Error stays
  // empty, so a callback has to check both. Someone already logged in stays logged in.
  if (!user) {
    result.Cancelled = true;
    raw["cancelled"] = true;
    raw["callback_id"] = callbackId;
    result.RawResult = raw.dump();
    return Answer(1, std::move(callback), std::move(result));
  }
  raw["access_token"] = user->access_token;
  raw["user_id"] = user->user_id;
  raw["key_hash"] = user->key_hash;
  raw["granted_permissions"] = Join(permissions);
  raw["declined_permissions"] = "";
  raw["callback_id"] = callbackId;
  result.RawResult = raw.dump();
  // Logged in once the answer arrives, as with the real login dialog.
  Later(1, [this, user = std::move(*user), callback = std::move(callback), result = std::move(result)]() mutable {
    // Moving the user out is fine because a queued item is delivered once. It happens before the
    // callback, so a query made inside the callback finds the user.
    _user = std::move(user);
    if (callback) callback(result);
  });
}

// Works at once, unlike a login: one still waiting in the queue will set the user again when it is
// delivered.
void FacebookSdk::LogOut() { _user.reset(); }

void FacebookSdk::API(const std::string& query, HttpMethod method, FacebookCallback callback) {
  if (!_initialized) return Answer(1, std::move(callback), Failure(kNotInitialized));
  if (method != HttpMethod::GET)
    return Answer(1, std::move(callback), Failure("The local Facebook SDK answers GET requests only"));
  if (!_user) return Answer(1, std::move(callback), Failure(kNoAccessToken));

  const std::size_t question = query.find('?');
  // Without a question mark, find returns npos and substr takes the whole query.
  const std::string path = query.substr(0, question);
  std::string fields = "id,name";
  if (question != std::string::npos) {
    const std::string arguments = query.substr(question + 1);
    std::size_t at = 0;
    // Walks the arguments between ampersands. For "fields=id,email&limit=5" the first piece ends
    // at 15, the next starts at 16 and ends at 23, the length, and at becomes 24, which stops the
    // loop. If fields appears twice, the last one counts.
    while (at <= arguments.size()) {
      const std::size_t end = std::min(arguments.find('&', at), arguments.size());
      const std::string argument = arguments.substr(at, end - at);
      if (argument.starts_with("fields=")) fields = argument.substr(7);
      at = end + 1;
    }
  }
  // The answer is built now and only its delivery waits, so a logout in between does not change
  // it.
  if (path == "/me") return Answer(1, std::move(callback), UserFields(fields));
  if (path == "/me/picture") return Answer(1, std::move(callback), Picture());
  Answer(1, std::move(callback), Failure("Unsupported get request: " + path));
}

// Dereferences _user without a check, relying on API to have refused the query when nobody is
// logged in. Picture relies on the same.
FacebookResult FacebookSdk::UserFields(const std::string& fields) const {
  nlohmann::ordered_json answer = nlohmann::ordered_json::object();
  std::size_t at = 0;
  // The <= lets an empty last piece through, so an empty list or "id," ends in the error for an
  // unknown field.
  while (at <= fields.size()) {
    const std::size_t end = std::min(fields.find(',', at), fields.size());
    const std::string field = fields.substr(at, end - at);
    at = end + 1;
    // A name is the first and last name joined by a space, or the first alone when there is no
    // last name. One unknown field fails the whole request, even after valid ones.
    std::string value;
    if (field == "id")
      value = _user->user_id;
    else if (field == "first_name")
      value = _user->first_name;
    else if (field == "last_name")
      value = _user->last_name;
    else if (field == "email")
      value = _user->email;
    else if (field == "name")
      value = _user->first_name + (_user->last_name.empty() ? "" : " " + _user->last_name);
    else
      return Failure("(#100) Tried accessing nonexisting field (" + field + ")");
    // Facebook leaves out what the user has not filled in or granted.
    if (!value.empty()) answer[field] = value;
  }
  FacebookResult result;
  // Facebook's servers escape every non-ASCII character.
  result.RawResult = answer.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
  return result;
}

FacebookResult FacebookSdk::Picture() const {
  if (_user->picture.empty()) return Failure("The test user has no picture");
  std::string error;
  FacebookResult result;
  // The image is loaded during the call; on failure, the loader's message becomes part of the
  // error.
  result.Texture = Texture::LoadFile(_user->picture, &error);
  if (!result.Texture)
    return Failure("Could not read the test user's picture \"" + _user->picture.string() + "\": " + error);
  return result;
}

void FacebookSdk::ShareLink(const std::string& contentURL, const std::string& contentTitle,
                            const std::string& contentDescription, const std::string& photoURL,
                            FacebookCallback callback) {
  if (!_initialized) return Answer(1, std::move(callback), Failure(kNotInitialized));
  // Logged at the call, so the line carries the frame of the request, not that of the answer.
  EventsLog::Current().WriteCall(EventsLog::kFacebook, "ShareLink",
                                 {{"contentURL", contentURL},
                                  {"contentTitle", contentTitle},
                                  {"contentDescription", contentDescription},
                                  {"photoURL", photoURL}});
  FacebookResult result;
  nlohmann::ordered_json raw;
  // The first share without a login gives "local_1"; with user id 42 it would be "42_1".
  raw["postId"] = (_user ? _user->user_id : std::string("local")) + "_" + std::to_string(++_shares);
  result.RawResult = raw.dump();
  Answer(1, std::move(callback), std::move(result));
}

void FacebookSdk::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                              const SdkParameters& parameters) {
  // App events have no callback, so the warning is the caller's only sign of the loss.
  if (!_initialized) {
    Log::Warning("The Facebook SDK is not initialised: app event \"" + logEvent + "\" was dropped");
    return;
  }
  if (!valueToSum) return EventsLog::Current().WriteEvent(EventsLog::kFacebook, logEvent, parameters);
  // The caller's list is const, so the value goes at the end of a copy. Widening keeps the float's
  // exact value: 0.1f is logged as 0.10000000149011612, not 0.1.
  SdkParameters withValue = parameters;
  withValue.emplace_back("_valueToSum", static_cast<double>(*valueToSum));
  EventsLog::Current().WriteEvent(EventsLog::kFacebook, logEvent, withValue);
}

void FacebookSdk::ActivateApp() {
  if (!_initialized) {
    Log::Warning("The Facebook SDK is not initialised: the app activation was dropped");
    return;
  }
  EventsLog::Current().WriteEvent(EventsLog::kFacebook, "fb_mobile_activate_app", {});
}

void FacebookSdk::Answer(std::int64_t frames, FacebookCallback callback, FacebookResult result) {
  // An empty callback is queued like the others and skipped only at delivery.
  Later(frames, [callback = std::move(callback), result = std::move(result)] {
    if (callback) callback(result);
  });
}

void FacebookSdk::Later(std::int64_t frames, std::function<void()> deliver) {
  // Has to run before the push, or clearing the old queue would take the new item with it.
  DropStaleAnswers();
  Runtime& runtime = Runtime::Current();
  // An answer asked for in frame 10 with a delay of 1 is due in frame 11, so a callback does not
  // run inside the call that requested it.
  _pending.push_back(Pending{CurrentFrame() + frames, std::move(deliver)});
  // One subscription serves the whole queue; a second would make Pump run twice per update.
  if (!_pump.IsActive()) {
    _pump = runtime.UpdateStream().Subscribe([this] { Pump(); });
    _pumpRuntime = &runtime;
  }
}

void FacebookSdk::DropStaleAnswers() {
  if (!_pump.IsActive() || (Runtime::HasCurrent() && _pumpRuntime == &Runtime::Current())) return;
  // Answers still waiting on an earlier runtime belong to a run that is over (a test that
  // ended early): they go with their pump, and an initialisation they carried can be asked
  // for again.
  _pump = Subscription();
  _pumpRuntime = nullptr;
  _pending.clear();
  // Only an unfinished Init is undone. A completed one and the logged-in user last until Reset.
  _initializing = false;
}

void FacebookSdk::Pump() {
  const std::int64_t now = CurrentFrame();
  // Due items move to a separate list first, because a callback that calls Later would change
  // _pending during the walk. With items due in frames 5, 7 and 5, frame 5 delivers the first and
  // third in that order and keeps the second.
  std::vector<Pending> due;
  for (auto it = _pending.begin(); it != _pending.end();) {
    // Comparing with <= still delivers an item whose exact frame was passed over.
    if (it->dueFrame <= now) {
      due.push_back(std::move(*it));
      it = _pending.erase(it);
    } else {
      ++it;
    }
  }
  if (_pending.empty()) {
    _pump.Dispose();
    _pumpRuntime = nullptr;
  }
  // Answers may ask for more (a login that follows a login): those wait in _pending and
  // start a new pump.
  for (auto& item : due) item.deliver();
}

void FacebookSdk::Reset() {
  // Dispose is called only if the pump's runtime is the current one; otherwise the handle is
  // simply replaced, as in DropStaleAnswers.
  if (_pump.IsActive() && Runtime::HasCurrent() && _pumpRuntime == &Runtime::Current()) _pump.Dispose();
  _pump = Subscription();
  _pumpRuntime = nullptr;
  _pending.clear();
  _initialized = false;
  _initializing = false;
  _user.reset();
  // With the path empty, TestUserFile goes back to the default name in the storage folder.
  _testUserFile.clear();
  // Restarting both counters gives a repeated run the same post and callback ids.
  _shares = 0;
  _logins = 0;
}

}  // namespace Engine
