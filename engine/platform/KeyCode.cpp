/*
 * Converts between KeyCode values and their text names through one table indexed by the enum's
 * number, so a name written by ToString reads back as the same key.
 */
#include "engine/platform/KeyCode.h"

#include <cstring>

namespace Engine {

namespace {
// Entries must stand in the enum's order. The assertion below compares only the number of entries,
// so two swapped names would still compile.
constexpr const char* kNames[] = {
    "None",   "Escape", "LeftShift", "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "Return", "Space",  "Backspace",
    "Alpha0", "Alpha1", "Alpha2",    "Alpha3",    "Alpha4",     "Alpha5",  "Alpha6",    "Alpha7", "Alpha8", "Alpha9",
    "A",      "B",      "C",         "D",         "E",          "F",       "G",         "H",      "I",      "J",
    "K",      "L",      "M",         "N",         "O",          "P",       "Q",         "R",      "S",      "T",
    "U",      "V",      "W",         "X",         "Y",          "Z",       "F3",        "Mouse0", "Mouse1"};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<int>(KeyCode::Count));
}  // namespace

const char* ToString(KeyCode key) {
  const int i = static_cast<int>(key);
  return (i >= 0 && i < static_cast<int>(KeyCode::Count)) ? kNames[i] : "None";
}

KeyCode KeyCodeFromName(const char* name) {
  if (name == nullptr) return KeyCode::None;
  // The match is exact and case-sensitive: "A" gives KeyCode::A, "a" gives None.
  for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i)
    if (std::strcmp(kNames[i], name) == 0) return static_cast<KeyCode>(i);
  return KeyCode::None;
}

}  // namespace Engine
