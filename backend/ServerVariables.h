/*
 * Plain constants for the list given to SendRequest, where each name stands just before its value:
 * {LOGIN, "anna"} posts Login=anna. The names go out exactly as spelled here, and their styles are
 * mixed, so none can be derived from its constant.
 */
#pragma once
// The form-field names the game server reads.

namespace Tovik::Pigmora {

struct ServerVariables {
  // A different field from USER_ID, which is sent as "UserId".
  static constexpr const char* ID = "id";
  static constexpr const char* TOKEN = "token";
  static constexpr const char* SESSION_ID = "session_id";
  static constexpr const char* LOGIN = "Login";
  static constexpr const char* PASSWORD = "Password";
  static constexpr const char* EMAIL = "Email";
  // The three password-change fields use lower case with underscores, unlike "Password" above.
  static constexpr const char* OLD_PASSWORD = "old_password";
  static constexpr const char* NEW_PASSWORD = "new_password";
  static constexpr const char* REPEAT_PASSWORD = "repeat_password";
  static constexpr const char* USER_ID = "UserId";
  // Sent with a small n, although "UserId" has a capital in the middle.
  static constexpr const char* USER_NAME = "Username";
  static constexpr const char* FACEBOOK_ID = "FacebookId";
  // Ends in "ID", where the other user ids end in "Id".
  static constexpr const char* PUSH_NOTIFICATION_USER_ID = "PushNotificationUserID";
  static constexpr const char* PHONE_NUMBER = "PhoneNumber";
  static constexpr const char* DIOCESE = "Diocese";
  static constexpr const char* COUNTRY = "Country";
  static constexpr const char* NAME = "Name";
  static constexpr const char* SURNAME = "Surname";
  static constexpr const char* AVATAR_ID = "AvatarId";
  static constexpr const char* AVATAR_IMAGE = "AvatarImage";
  static constexpr const char* PARISH = "Parish";
  static constexpr const char* GROUP_LEADER = "GroupLeader";
  static constexpr const char* GROUP_LEADER_PHONE_NUMBER = "GroupLeaderPhoneNumber";
  static constexpr const char* IS_COMFIRMED = "IsConfirmed";
  static constexpr const char* IS_REGISTRATION_VIA_FACEBOOK = "IsRegistrationViaFacebook";
  static constexpr const char* IS_WAS_FIRST_APP_LOGIN = "IsWasFirstAppLogin";
  static constexpr const char* LANGUAGE = "Language";
  static constexpr const char* MESSAGE = "Message";
  // Starts with a small letter, unlike "Message" before it.
  static constexpr const char* ADDITIONAL_DATA = "additionalData";
};

}  // namespace Tovik::Pigmora
