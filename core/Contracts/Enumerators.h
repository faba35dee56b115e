#pragma once
// The app's shared enumerations. Each is one table of its declared names in value order (0, 1,
// 2, ...): the table declares the enumeration, and its names and count come from the same table.
// ToString gives a value's declared name; a value outside the enumeration gives its number.
//
//   Names<LevelPackTypes>()      // "FIRST", "SECOND", ... "TEN"
//   kCount<LevelPackTypes>       // 10

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace Tovik::Pigmora::Enumerators {

// The names of enumeration E in value order; specialised once per enumeration below.
template <class E>
struct EnumTable;

template <class E>
concept Tabled = requires {
  EnumTable<E>::kNames;
};

template <Tabled E>
inline constexpr int kCount = static_cast<int>(EnumTable<E>::kNames.size());

template <Tabled E>
constexpr std::span<const std::string_view> Names() {
  return EnumTable<E>::kNames;
}

template <Tabled E>
std::string ToString(E value) {
  const int index = static_cast<int>(value);
  if (index >= 0 && index < kCount<E>) return std::string(EnumTable<E>::kNames[index]);
  return std::to_string(index);
}

#define PIGMORA_ENUMERATOR(name) name,
#define PIGMORA_ENUMERATOR_NAME(name) #name,
// `enum class Type : int` with the names the table lists, in order, and its EnumTable.
#define PIGMORA_ENUMERATION(Type, TABLE)                                                              \
  enum class Type : int { TABLE(PIGMORA_ENUMERATOR) };                                                \
  template <>                                                                                         \
  struct EnumTable<Type> {                                                                            \
    static constexpr auto kNames = std::to_array<std::string_view>({TABLE(PIGMORA_ENUMERATOR_NAME)}); \
  }

#define PIGMORA_APP_STATE(X) X(NONE) X(APP_INIT_LOADING) X(MAIN_MENU) X(GAME) X(LEVELS)
#define PIGMORA_BUTTON_STATE(X) X(ACTIVE) X(DEFAULT)
#define PIGMORA_SCENE_TYPE(X) X(MAIN_MENU)
#define PIGMORA_SOUND_TYPE(X) X(CLICK) X(OTHER) X(BACKGROUND) X(COLORIZE)
#define PIGMORA_NOTIFICATION_TYPE(X) X(LOG) X(ERROR) X(WARNING) X(MESSAGE)
#define PIGMORA_LANGUAGE(X) X(NONE) X(DE) X(EN) X(UK)
#define PIGMORA_SCREEN_ORIENTATION_MODE(X) X(PORTRAIT) X(LANDSCAPE)
#define PIGMORA_CACHE_DATA_TYPE(X) X(USER_LOCAL_DATA)
#define PIGMORA_NOTIFICATION_BUTTON_STATE(X) X(ACTIVE) X(INACTIVE)
#define PIGMORA_LEVEL_PACK_TYPES(X) \
  X(FIRST) X(SECOND) X(THIRD) X(FOURTH) X(FIVE) X(SIX) X(SEVEN) X(EIGHT) X(NINE) X(TEN)
// The Facebook channel's name is spelled with a lower-case l in the middle.
#define PIGMORA_ANALYTIC_TYPE(X) X(FACEBOOK_ANAlYTICS) X(FIREBASE)
// clang-format off
#define PIGMORA_ANALYTIC_EVENT_TYPE(X) \
  X(PRELOADER_COMPLETE) \
  X(LEVEL_START) \
  X(LEVEL_COMPLETE) \
  X(LEVEL_FAILED) \
  X(LEVEL_RESTARTED) \
  X(TUTORIAL_CONTROL_START) \
  X(TUTORIAL_CONTROL_COMPLETE) \
  X(TUTORIAL_EXTRA_MOVES_START) \
  X(TUTORIAL_EXTRA_MOVES_COMPLETE) \
  X(TUTORIAL_HINT_START) \
  X(TUTORIAL_HINT_COMPLETE) \
  X(SHOP_OPEN) \
  X(SOUNDS_OFF) \
  X(SOUNDS_ON) \
  X(MUSIC_OFF) \
  X(MUSIC_ON) \
  X(VIBRATION_OFF) \
  X(VIBRATION_ON) \
  X(LEVEL_HINT_USE) \
  X(EXTRA_MOVES_USE) \
  X(LAST_LEVEL_START) \
  X(LAST_LEVEL_COMPLETE) \
  X(LAST_LEVEL_FAILED)
// clang-format on
#define PIGMORA_TUTORIAL_TYPE(X) X(BASE) X(EXTRA_MOVES)

PIGMORA_ENUMERATION(AppState, PIGMORA_APP_STATE);
PIGMORA_ENUMERATION(ButtonState, PIGMORA_BUTTON_STATE);
PIGMORA_ENUMERATION(SceneType, PIGMORA_SCENE_TYPE);
PIGMORA_ENUMERATION(SoundType, PIGMORA_SOUND_TYPE);
PIGMORA_ENUMERATION(NotificationType, PIGMORA_NOTIFICATION_TYPE);
PIGMORA_ENUMERATION(Language, PIGMORA_LANGUAGE);
PIGMORA_ENUMERATION(ScreenOrientationMode, PIGMORA_SCREEN_ORIENTATION_MODE);
PIGMORA_ENUMERATION(CacheDataType, PIGMORA_CACHE_DATA_TYPE);
PIGMORA_ENUMERATION(NotificationButtonState, PIGMORA_NOTIFICATION_BUTTON_STATE);
PIGMORA_ENUMERATION(LevelPackTypes, PIGMORA_LEVEL_PACK_TYPES);
PIGMORA_ENUMERATION(AnalyticType, PIGMORA_ANALYTIC_TYPE);
PIGMORA_ENUMERATION(AnalyticEventType, PIGMORA_ANALYTIC_EVENT_TYPE);
PIGMORA_ENUMERATION(TutorialType, PIGMORA_TUTORIAL_TYPE);

#undef PIGMORA_APP_STATE
#undef PIGMORA_BUTTON_STATE
#undef PIGMORA_SCENE_TYPE
#undef PIGMORA_SOUND_TYPE
#undef PIGMORA_NOTIFICATION_TYPE
#undef PIGMORA_LANGUAGE
#undef PIGMORA_SCREEN_ORIENTATION_MODE
#undef PIGMORA_CACHE_DATA_TYPE
#undef PIGMORA_NOTIFICATION_BUTTON_STATE
#undef PIGMORA_LEVEL_PACK_TYPES
#undef PIGMORA_ANALYTIC_TYPE
#undef PIGMORA_ANALYTIC_EVENT_TYPE
#undef PIGMORA_TUTORIAL_TYPE
#undef PIGMORA_ENUMERATION
#undef PIGMORA_ENUMERATOR_NAME
#undef PIGMORA_ENUMERATOR

}  // namespace Tovik::Pigmora::Enumerators
