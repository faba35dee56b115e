/*
 * Holds an account as a plain record that its from_json fills. An empty field can mean that the
 * answer left it out, sent null or sent an empty text.
 */
#pragma once
// A player's account as the server keeps it; every member is text.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Tovik::Pigmora::Common {

class PersonalData {
 public:
  std::string UserId;
  std::string Username;
  std::string Password;
  std::string Email;
  std::string FacebookId;
  std::string PushNotificationUserID;
  std::string PhoneNumber;
  std::string Diocese;
  std::string Country;
  std::string Name;
  std::string Surname;
  std::string AvatarId;
  std::string AvatarImage;
  std::string Parish;
  std::string GroupLeader;
  std::string GroupLeaderPhoneNumber;
  // Text despite its name: a JSON true or false here makes the reader throw.
  std::string IsConfirmed;
  std::string IsRegistrationViaFacebook;
  std::string Language;
  std::string IsWasFirstAppLogin;
};

void from_json(const nlohmann::json& json, PersonalData& data);

}  // namespace Tovik::Pigmora::Common
