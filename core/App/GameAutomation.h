#pragma once
// The game's side of automation: the click resolver over the UI manager's screens and the
// "game" member of the state dump:
//
//   appState        the application state's name ("MAIN_MENU")
//   currentPage     the current page's class name, or null
//   popups          the visible popups' class names, in drawing order (back to front)
//   isMenuPageOpen  the menu service's flag
//   sceneName       the active scene's name
//   profile         the live player record, exactly as the save file would hold it
//   screens         the widgets of every visible screen (ui/Automation/ScreenAutomation.h)
//   and the sections the game's parts add (core/Automation/GameDump.h), such as "level"
//   (game/Automation/LevelDump.h)
//
// Before the services exist the dump is empty and clicks report that the game has not started.

#include <nlohmann/json_fwd.hpp>

namespace Tovik::Pigmora::GameAutomation {

// Registers the resolver and the dump provider with the engine host.
void Install();

void FillGameDump(nlohmann::ordered_json& game);

}  // namespace Tovik::Pigmora::GameAutomation
