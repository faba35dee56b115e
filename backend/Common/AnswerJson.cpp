// The record readers: each member is read when present, with a clear error when its type is wrong.

#include <nlohmann/json.hpp>

#include "backend/Common/AnswerReader.h"
#include "backend/Common/ErrorResponses.h"
#include "backend/Common/GetPersonalDataResponse.h"
#include "backend/Common/SignInResponse.h"
#include "backend/Common/TextResponses.h"

namespace Tovik::Pigmora::Common {

namespace {

// Gives the library's name for the value's JSON type, such as "number" or "null", which ends the
// error texts below.
const char* KindOf(const nlohmann::json& value) { return value.type_name(); }

// Null is not skipped here, unlike in the other readers: "result": null throws, while a missing
// member leaves `out` as it was.
void Read(const nlohmann::json& json, const char* name, bool& out) {
  const auto it = json.find(name);
  if (it == json.end()) return;
  if (!it->is_boolean()) throw MemberError(std::string("member '") + name + "' must be a boolean, not " + KindOf(*it));
  out = it->get<bool>();
}

// Null counts as missing, so the default stays. Nothing is converted: "session_id": 7 throws
// "member 'session_id' must be a text, not number".
void Read(const nlohmann::json& json, const char* name, std::string& out) {
  const auto it = json.find(name);
  if (it == json.end() || it->is_null()) return;
  if (!it->is_string()) throw MemberError(std::string("member '") + name + "' must be a text, not " + KindOf(*it));
  out = it->get<std::string>();
}

void Read(const nlohmann::json& json, const char* name, std::vector<std::string>& out) {
  const auto it = json.find(name);
  if (it == json.end() || it->is_null()) return;
  if (!it->is_array()) throw MemberError(std::string("member '") + name + "' must be an array, not " + KindOf(*it));
  // An array that is present replaces the old content, so [] leaves `out` empty.
  out.clear();
  for (const auto& item : *it) {
    // A null inside the array is an error, though a null in place of the array is skipped. A throw
    // here leaves `out` partly filled; ReadAnswer then drops the whole record.
    if (!item.is_string())
      throw MemberError(std::string("member '") + name + "' must hold texts only, not " + KindOf(item));
    out.push_back(item.get<std::string>());
  }
}

// Reads a nested record through the from_json overload for its type, so a new nested type needs an
// overload of its own. A missing or null object leaves `out` at its defaults.
template <class Record>
void ReadObject(const nlohmann::json& json, const char* name, Record& out) {
  const auto it = json.find(name);
  if (it == json.end() || it->is_null()) return;
  if (!it->is_object()) throw MemberError(std::string("member '") + name + "' must be an object, not " + KindOf(*it));
  try {
    from_json(*it, out);
  } catch (const MemberError& e) {
    // Puts the outer name in front: a sign-in answer with {"data": {"token": 5}} gives "in member
    // 'data': member 'token' must be a text, not number", to which ReadAnswer adds the route.
    throw MemberError(std::string("in member '") + name + "': " + e.what());
  }
}

}  // namespace

// Reads the part that every answer shares; the answer readers below call it first. Without the
// member, `result` stays false.
void from_json(const nlohmann::json& json, ResponseModel& answer) { Read(json, "result", answer.result); }

void from_json(const nlohmann::json& json, ErrorResponse& answer) {
  // The cast picks the ResponseModel overload. Without it the call would resolve to this same
  // function and recurse without end.
  from_json(json, static_cast<ResponseModel&>(answer));
  Read(json, "data", answer.data);
}

void from_json(const nlohmann::json& json, ErrorResponseArray& answer) {
  from_json(json, static_cast<ResponseModel&>(answer));
  Read(json, "data", answer.data);
}

void from_json(const nlohmann::json& json, DetailedError& error) {
  Read(json, "err", error.err);
  Read(json, "sql", error.sql);
}

void from_json(const nlohmann::json& json, DetailedErrorResponse& answer) {
  from_json(json, static_cast<ResponseModel&>(answer));
  ReadObject(json, "data", answer.data);
}

void from_json(const nlohmann::json& json, SignInData& data) {
  Read(json, "token", data.token);
  Read(json, "session_id", data.session_id);
}

void from_json(const nlohmann::json& json, SignInResponse& answer) {
  from_json(json, static_cast<ResponseModel&>(answer));
  ReadObject(json, "data", answer.data);
}

namespace {
// T must derive from ResponseModel and have a `data` that one of the Read overloads accepts. The
// cast matters here too: without it, T's own from_json would call back into this template.
template <class T>
void ReadTextAnswer(const nlohmann::json& json, T& answer) {
  from_json(json, static_cast<ResponseModel&>(answer));
  Read(json, "data", answer.data);
}
}  // namespace

void from_json(const nlohmann::json& json, SignOutResponse& answer) { ReadTextAnswer(json, answer); }
void from_json(const nlohmann::json& json, SignUpResponse& answer) { ReadTextAnswer(json, answer); }
void from_json(const nlohmann::json& json, ChangePasswordResponse& answer) { ReadTextAnswer(json, answer); }
void from_json(const nlohmann::json& json, RemindPasswordResponse& answer) { ReadTextAnswer(json, answer); }

// Names are matched exactly, case included. The first member of a wrong type throws, so later ones
// are neither read nor reported.
void from_json(const nlohmann::json& json, PersonalData& data) {
  Read(json, "UserId", data.UserId);
  Read(json, "Username", data.Username);
  Read(json, "Password", data.Password);
  Read(json, "Email", data.Email);
  Read(json, "FacebookId", data.FacebookId);
  Read(json, "PushNotificationUserID", data.PushNotificationUserID);
  Read(json, "PhoneNumber", data.PhoneNumber);
  Read(json, "Diocese", data.Diocese);
  Read(json, "Country", data.Country);
  Read(json, "Name", data.Name);
  Read(json, "Surname", data.Surname);
  Read(json, "AvatarId", data.AvatarId);
  Read(json, "AvatarImage", data.AvatarImage);
  Read(json, "Parish", data.Parish);
  Read(json, "GroupLeader", data.GroupLeader);
  Read(json, "GroupLeaderPhoneNumber", data.GroupLeaderPhoneNumber);
  Read(json, "IsConfirmed", data.IsConfirmed);
  Read(json, "IsRegistrationViaFacebook", data.IsRegistrationViaFacebook);
  Read(json, "Language", data.Language);
  Read(json, "IsWasFirstAppLogin", data.IsWasFirstAppLogin);
}

// A missing or null "data" is no error: the account then has only empty fields.
void from_json(const nlohmann::json& json, GetPersonalDataResponse& answer) {
  from_json(json, static_cast<ResponseModel&>(answer));
  ReadObject(json, "data", answer.data);
}

}  // namespace Tovik::Pigmora::Common
