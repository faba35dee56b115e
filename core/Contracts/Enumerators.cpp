/*
 * Turns enumeration values into their declared names. Each ToString overload holds a constant
 * table for one enumeration and passes it to NameOf, which uses the value as a position in the
 * table. The order of a table must therefore match the order in which the enumeration declares its
 * values.
 */
#include "core/Contracts/Enumerators.h"

#include <array>
#include <string_view>

namespace Tovik::Pigmora::Enumerators {

namespace {

// The names of an enumeration whose values run 0, 1, 2, ... in declaration order.
template <class E, std::size_t N>
std::string NameOf(E value, const std::array<std::string_view, N>& names) {
  // The range check comes before the lookup, so a number cast to the enumeration cannot read past
  // the table. With the ten level packs, 9 gives "TEN", while 10 gives "10" and -1 gives "-1".
  const int index = static_cast<int>(value);
  if (index >= 0 && static_cast<std::size_t>(index) < N) return std::string(names[index]);
  return std::to_string(index);
}

}  // namespace

std::string ToString(AppState value) {
  // The size is written out by hand in each table. Too many names fail to compile, but too few
  // leave empty entries at the end, which would come back as empty text instead of a number.
  static constexpr std::array<std::string_view, 5> names{"NONE", "APP_INIT_LOADING", "MAIN_MENU", "GAME", "LEVELS"};
  return NameOf(value, names);
}

std::string ToString(ButtonState value) {
  static constexpr std::array<std::string_view, 2> names{"ACTIVE", "DEFAULT"};
  return NameOf(value, names);
}

std::string ToString(SceneType value) {
  // With a single name, only 0 has text; 1 already comes back as "1".
  static constexpr std::array<std::string_view, 1> names{"MAIN_MENU"};
  return NameOf(value, names);
}

std::string ToString(SoundType value) {
  static constexpr std::array<std::string_view, 4> names{"CLICK", "OTHER", "BACKGROUND", "COLORIZE"};
  return NameOf(value, names);
}

std::string ToString(NotificationType value) {
  static constexpr std::array<std::string_view, 4> names{"LOG", "ERROR", "WARNING", "MESSAGE"};
  return NameOf(value, names);
}

std::string ToString(Language value) {
  // NONE holds position 0, so a zero-initialised Language prints as "NONE" and the real languages
  // start at 1.
  static constexpr std::array<std::string_view, 4> names{"NONE", "DE", "EN", "UK"};
  return NameOf(value, names);
}

std::string ToString(ScreenOrientationMode value) {
  static constexpr std::array<std::string_view, 2> names{"PORTRAIT", "LANDSCAPE"};
  return NameOf(value, names);
}

std::string ToString(CacheDataType value) {
  static constexpr std::array<std::string_view, 1> names{"USER_LOCAL_DATA"};
  return NameOf(value, names);
}

std::string ToString(NotificationButtonState value) {
  static constexpr std::array<std::string_view, 2> names{"ACTIVE", "INACTIVE"};
  return NameOf(value, names);
}

std::string ToString(LevelPackTypes value) {
  // Positions count from 0, so "FIVE" belongs to value 4, not 5.
  static constexpr std::array<std::string_view, 10> names{"FIRST", "SECOND", "THIRD", "FOURTH", "FIVE",
                                                          "SIX",   "SEVEN",  "EIGHT", "NINE",   "TEN"};
  return NameOf(value, names);
}

std::string ToString(AnalyticType value) {
  static constexpr std::array<std::string_view, 2> names{"FACEBOOK_ANAlYTICS", "FIREBASE"};
  return NameOf(value, names);
}

std::string ToString(AnalyticEventType value) {
  // The names run from 0 for PRELOADER_COMPLETE to 22 for LAST_LEVEL_FAILED. Inserting one in the
  // middle shifts the names of all values after it.
  static constexpr std::array<std::string_view, 23> names{
      "PRELOADER_COMPLETE",
      "LEVEL_START",
      "LEVEL_COMPLETE",
      "LEVEL_FAILED",
      "LEVEL_RESTARTED",
      "TUTORIAL_CONTROL_START",
      "TUTORIAL_CONTROL_COMPLETE",
      "TUTORIAL_EXTRA_MOVES_START",
      "TUTORIAL_EXTRA_MOVES_COMPLETE",
      "TUTORIAL_HINT_START",
      "TUTORIAL_HINT_COMPLETE",
      "SHOP_OPEN",
      "SOUNDS_OFF",
      "SOUNDS_ON",
      "MUSIC_OFF",
      "MUSIC_ON",
      "VIBRATION_OFF",
      "VIBRATION_ON",
      "LEVEL_HINT_USE",
      "EXTRA_MOVES_USE",
      "LAST_LEVEL_START",
      "LAST_LEVEL_COMPLETE",
      "LAST_LEVEL_FAILED",
  };
  return NameOf(value, names);
}

std::string ToString(TutorialType value) {
  static constexpr std::array<std::string_view, 2> names{"BASE", "EXTRA_MOVES"};
  return NameOf(value, names);
}

}  // namespace Tovik::Pigmora::Enumerators
