/*
 * Tests levels in two passes that share one exit code: the asset rules first, then a real play of
 * each hint. Rule problems are gathered and printed before any play starts, and they don't stop
 * the plays, so one run reports both kinds of trouble.
 */
#include "game/LevelTools/VerifyCommand.h"

#include <chrono>
#include <iomanip>

#include "game/Catalogues/AllUILevels.h"
#include "game/LevelTools/AssetRules.h"
#include "game/LevelTools/HintPlay.h"
#include "game/LevelTools/LevelChoice.h"
#include "game/Levels/AllLevels.h"
#include "playfield/Settings.h"

namespace Tovik::Pigmora::LevelTools {

namespace {
// The colour sets the game's playfield template names.
constexpr const char* kColourSets = "DataBase/Settings";
}  // namespace

int VerifyCommand::Run(const std::vector<int>& levelNumbers, std::ostream& out) {
  const auto catalogue = AllLevels::Load();
  const std::vector<const AllLevelsInfo*> levels = ChooseLevels(*catalogue, levelNumbers);
  const auto colourSets = Settings::Load(kColourSets);
  // The catalogue's own rules are checked whole even when only some levels were chosen, so a
  // problem found here makes the run return 1 whichever levels were named.
  std::vector<std::string> problems = AssetRules::CheckCatalogue(*catalogue, *AllUILevels::Load());
  for (const AllLevelsInfo* level : levels)
    for (std::string& problem : AssetRules::CheckLevel(*level, *colourSets)) problems.push_back(std::move(problem));
  for (const std::string& problem : problems) out << "asset rule: " << problem << "\n";

  int failed = 0;
  for (const AllLevelsInfo* level : levels) {
    // Without steps there is nothing to play, so the level counts as failed.
    if (level->level->hint.steps.empty()) {
      ++failed;
      out << "level " << level->levelNumber << ": not played, it has no hint\n";
      continue;
    }
    const auto clock = std::chrono::steady_clock::now();
    const HintPlayResult play = HintPlay::Play(*level);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - clock).count();
    // The tally asks WonWithinBudget(); `won` only picks the word printed below.
    if (!play.WonWithinBudget()) ++failed;
    out << "level " << play.level << ": " << (play.won ? "won" : "NOT WON") << ", moves " << play.movesUsed << " of "
        << play.budget << " (" << play.steps << " hint steps), " << std::fixed << std::setprecision(2) << play.seconds
        << " s of game time (" << wall << " s to run)" << std::defaultfloat << ", " << play.stars << " stars\n";
  }
  // Levels without a hint are in `failed` too: of 10 levels, one hintless and one lost print "8 of
  // 10".
  out << levels.size() - failed << " of " << levels.size() << " levels won by their hints within their budgets; "
      << problems.size() << " asset rule problems\n";
  return failed == 0 && problems.empty() ? 0 : 1;
}

}  // namespace Tovik::Pigmora::LevelTools
