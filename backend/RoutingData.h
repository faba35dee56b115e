/*
 * Plain constants for the url argument of a request, which joins them unchanged to the server
 * root. Only the text on the right reaches the server, so a constant can be renamed freely while
 * its path cannot.
 */
#pragma once
// The game server's routes, each appended to the server root.

namespace Tovik::Pigmora {

struct RoutingData {
  // Letter case varies between routes, signIn here but ChangeUserPassword below, and URL paths can
  // be case-sensitive, so copy each as it stands.
  static constexpr const char* SIGN_IN = "/rest/users/signIn";
  static constexpr const char* SIGN_UP = "/rest/users/signUp";
  static constexpr const char* SIGN_OUT = "/rest/users/signOut";
  static constexpr const char* CHANGE_USER_PASSWORD = "/rest/users/ChangeUserPassword";
  static constexpr const char* REMIND_PASSWORD = "/rest/users/RemindPassword";
  static constexpr const char* GET_PERSONAL_DATA = "/rest/users/GetPersonalData";
  static constexpr const char* UPDATE_PERSONAL_DATA = "/rest/users/UpdatePersonalData";
  static constexpr const char* SIGN_IN_VIA_FACEBOOK = "/rest/users/SignInFacebook";
  static constexpr const char* SEND_FRIENDSHIP_REQUEST = "/rest/users/SendFriendshipRequest";
  // The path says Request in the singular, unlike the constant.
  static constexpr const char* GET_LIST_FRIENDSHIP_REQUESTS = "/rest/users/ListFriendshipRequest";
  // This path and the next use the past form, Confirmed and Rejected, where the constants say
  // CONFIRM and REJECT.
  static constexpr const char* CONFIRM_FRIENDSHIP_REQUEST = "/rest/users/ConfirmedFriendshipRequest";
  static constexpr const char* REJECT_FRIENDSHIP_REQUEST = "/rest/users/RejectedFriendshipRequest";
  // The two push routes sit under /rest/notifications/, not /rest/users/.
  static constexpr const char* SEND_PUSH_TO_USER = "/rest/notifications/sendDirectlyToUser";
  static constexpr const char* SEND_PUSH_TO_ALL_USERS = "/rest/notifications/SendAllUsers";
  static constexpr const char* GET_ACCOUNT_INFO_BY = "/rest/users/GetAccountInfoBy";
  static constexpr const char* GET_ACHIEVEMENTS = "/rest/users/GetAchievements";
  static constexpr const char* COMPLETE_ACHIEVEMENT = "/rest/users/CompleteAchievement";
  static constexpr const char* GET_USER_DATA = "/rest/users/GetUserData";
  static constexpr const char* SET_USER_DATA = "/rest/users/SetUserData";
};

}  // namespace Tovik::Pigmora
