#pragma once
// The app's shared enumerations, each with the exact declared names. ToString gives a value's
// declared name; a value outside the enumeration gives its number.

#include <string>

namespace Tovik::Pigmora::Enumerators {

enum class AppState : int { NONE = 0, APP_INIT_LOADING = 1, MAIN_MENU = 2, GAME = 3, LEVELS = 4 };
enum class ButtonState : int { ACTIVE = 0, DEFAULT = 1 };
enum class SceneType : int { MAIN_MENU = 0 };
enum class SoundType : int { CLICK = 0, OTHER = 1, BACKGROUND = 2, COLORIZE = 3 };
enum class NotificationType : int { LOG = 0, ERROR = 1, WARNING = 2, MESSAGE = 3 };
enum class Language : int { NONE = 0, DE = 1, EN = 2, UK = 3 };
enum class ScreenOrientationMode : int { PORTRAIT = 0, LANDSCAPE = 1 };
enum class CacheDataType : int { USER_LOCAL_DATA = 0 };
enum class NotificationButtonState : int { ACTIVE = 0, INACTIVE = 1 };
enum class LevelPackTypes : int {
  FIRST = 0,
  SECOND = 1,
  THIRD = 2,
  FOURTH = 3,
  FIVE = 4,
  SIX = 5,
  SEVEN = 6,
  EIGHT = 7,
  NINE = 8,
  TEN = 9
};
// The Facebook channel's name is spelled with a lower-case l in the middle.
enum class AnalyticType : int { FACEBOOK_ANAlYTICS = 0, FIREBASE = 1 };
enum class AnalyticEventType : int {
  PRELOADER_COMPLETE = 0,
  LEVEL_START = 1,
  LEVEL_COMPLETE = 2,
  LEVEL_FAILED = 3,
  LEVEL_RESTARTED = 4,
  TUTORIAL_CONTROL_START = 5,
  TUTORIAL_CONTROL_COMPLETE = 6,
  TUTORIAL_EXTRA_MOVES_START = 7,
  TUTORIAL_EXTRA_MOVES_COMPLETE = 8,
  TUTORIAL_HINT_START = 9,
  TUTORIAL_HINT_COMPLETE = 10,
  SHOP_OPEN = 11,
  SOUNDS_OFF = 12,
  SOUNDS_ON = 13,
  MUSIC_OFF = 14,
  MUSIC_ON = 15,
  VIBRATION_OFF = 16,
  VIBRATION_ON = 17,
  LEVEL_HINT_USE = 18,
  EXTRA_MOVES_USE = 19,
  LAST_LEVEL_START = 20,
  LAST_LEVEL_COMPLETE = 21,
  LAST_LEVEL_FAILED = 22,
};
enum class TutorialType : int { BASE = 0, EXTRA_MOVES = 1 };

std::string ToString(AppState value);
std::string ToString(ButtonState value);
std::string ToString(SceneType value);
std::string ToString(SoundType value);
std::string ToString(NotificationType value);
std::string ToString(Language value);
std::string ToString(ScreenOrientationMode value);
std::string ToString(CacheDataType value);
std::string ToString(NotificationButtonState value);
std::string ToString(LevelPackTypes value);
std::string ToString(AnalyticType value);
std::string ToString(AnalyticEventType value);
std::string ToString(TutorialType value);

}  // namespace Tovik::Pigmora::Enumerators
