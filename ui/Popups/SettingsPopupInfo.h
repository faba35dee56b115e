#pragma once
// What the settings popup is opened with: the state it was opened from, and whether it shows
// the in-game panel (with the main-menu button) instead of the menu panel.

#include "core/Contracts/Enumerators.h"

namespace Tovik::Pigmora {

struct SettingsPopupInfo {
  Enumerators::AppState lastPage = Enumerators::AppState::NONE;
  bool isShowMenuBtn = false;
};

}  // namespace Tovik::Pigmora
