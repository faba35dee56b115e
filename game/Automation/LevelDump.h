#pragma once
// The "level" section of the state dump (game.level): the level being played as the rules
// see it.
//   current        the player's current level (0-based)
//   movesLeft      moves left; isStepsEnd: none are
//   isWin, isLose  the level's result flags
//   stars          the stars the play would earn now
//   lastUsedColor  the start colour of the last swipe
//   colours        the number of drops of each colour index, index by index
//   dropCount      drops on the playfield
//   hintShowing    a hint is showing; hintStep: the step shown
//   isGameRunning  the game service runs the frames

#include <nlohmann/json_fwd.hpp>

namespace Tovik::Pigmora {

class IGameManager;

namespace LevelDump {

inline constexpr const char* kSection = "level";

void Write(const IGameManager& game, nlohmann::ordered_json& out);

}  // namespace LevelDump
}  // namespace Tovik::Pigmora
