/*
 * Writes a snapshot of the level in play as JSON keys. Everything but the player's level is
 * reached from the game manager passed in, and the drops are counted by colour in one pass before
 * the keys are filled.
 */
#include "game/Automation/LevelDump.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "core/App/GameClient.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "game/CurrentMoveController.h"
#include "game/GameController.h"
#include "game/HintController.h"
#include "game/LevelController.h"
#include "game/Stars/StarsControll.h"
#include "player/Player.h"
#include "playfield/Drop.h"
#include "playfield/Liquid.h"

namespace Tovik::Pigmora::LevelDump {

void Write(const IGameManager& game, nlohmann::ordered_json& out) {
  const GameController* controller = game.GameController();
  // Without a game controller `out` stays untouched, with no keys at all.
  if (!controller) return;
  const LevelController& level = *controller->LevelController();
  const CurrentMoveController& moves = *controller->CurrentMoveController();
  const HintController& hint = *controller->HintController();
  const ::Liquid& liquid = *controller->Liquid();
  std::vector<int> colours;
  for (const Drop* drop : liquid.Drops()) {
    // A negative colour cannot be an index. Such a drop still counts in dropCount, which can
    // therefore exceed the sum of `colours`.
    if (drop->colour < 0) continue;
    // Grows to the highest colour met and fills gaps with 0: drops of colours 0, 2, 2 give [1, 0,
    // 2].
    if (drop->colour >= static_cast<int>(colours.size())) colours.resize(drop->colour + 1, 0);
    ++colours[drop->colour];
  }
  // The ordered JSON type keeps insertion order, so these lines set the order of new keys in the
  // dump.
  out["current"] = GameClient::Get<IPlayerManager>()->LocalPlayer()->CurrentLevel();
  out["movesLeft"] = moves.CurrentStep();
  out["isStepsEnd"] = moves.IsStepsEnd();
  out["isWin"] = level.IsWin();
  out["isLose"] = level.IsLose();
  out["stars"] = level.StarsControll()->StarsCountForCurrenLevel();
  out["lastUsedColor"] = liquid.LastUsedColor();
  out["colours"] = colours;
  out["dropCount"] = liquid.Drops().size();
  out["hintShowing"] = hint.IsHintNowShowing();
  out["hintStep"] = hint.CurrentHint();
  out["isGameRunning"] = game.IsGameRunning();
}

}  // namespace Tovik::Pigmora::LevelDump
