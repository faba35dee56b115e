#include "game/LevelTools/HintPlay.h"

#include <nlohmann/json.hpp>

#include "game/GameController.h"
#include "game/HintController.h"
#include "game/LevelController.h"
#include "game/LevelTools/HeadlessSession.h"
#include "game/Levels/AllLevelsInfo.h"

namespace Tovik::Pigmora::LevelTools {

namespace {
// The frozen start of a level (0.5 s) and a moment more.
constexpr int kStartFrames = 31 + 30;
// Between steps: the colour wave has spread and the cooldown after a move is over.
constexpr int kStepFrames = 90;
// After the last step: the level's end check with room to spare.
constexpr int kWatchFrames = 163 + 60;
}  // namespace

HintPlayResult HintPlay::Play(const AllLevelsInfo& level) {
  HintPlayResult result;
  result.level = level.levelNumber;
  result.budget = level.numOfMoveForWinLevel;
  HeadlessSession session;
  session.EnterLevel(level.levelNumber, true);
  const std::int64_t start = session.Frame();
  session.RunFrames(kStartFrames);
  HintController& hints = *session.Controller().HintController();
  const LevelController& rules = *session.Controller().LevelController();
  // A swipe the game no longer takes (the level is over) leaves the hint where it was.
  const int steps = static_cast<int>(level.level->hint.steps.size());
  while (result.steps < steps && hints.IsHintNowShowing() && !rules.IsWin() && !rules.IsLose() &&
         session.FollowHintStep()) {
    ++result.steps;
    session.RunFrames(kStepFrames);
  }
  for (int i = 0; i < kWatchFrames && !rules.IsWin() && !rules.IsLose(); ++i) session.RunFrames(1);
  const auto dump = session.LevelDump();
  result.won = rules.IsWin();
  result.movesUsed = result.budget - dump["movesLeft"].get<int>();
  result.seconds = static_cast<double>(session.Frame() - start) / 60.0;
  result.stars = dump["stars"].get<int>();
  return result;
}

}  // namespace Tovik::Pigmora::LevelTools
