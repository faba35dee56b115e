/*
 * Plans on the drops as they lie after the headless game has run, not as the level asset places
 * them. Run plays the level's opening, reads the field back and searches it, then Print puts the
 * plan into words. Both get the same link radius and time limit, so the printed figures are those
 * the plan was made with.
 */
#include "game/LevelTools/SolveCommand.h"

#include <chrono>
#include <iomanip>
#include <set>

#include "game/GameController.h"
#include "game/LevelTools/FieldPlan.h"
#include "game/LevelTools/HeadlessSession.h"
#include "game/LevelTools/LevelField.h"
#include "game/Levels/AllLevelsInfo.h"

namespace Tovik::Pigmora::LevelTools {

int SolveCommand::Run(const AllLevelsInfo& level, double seconds, std::ostream& out) {
  HeadlessSession session;
  session.EnterLevel(level.levelNumber, false);
  // Has to come before the field is read: the plan rests on drop positions, and earlier ones could
  // link into other blobs.
  session.RunFrames(kSettleFrames);
  const std::vector<FieldDrop> field = FieldOfPlayfield(*session.Controller().Liquid());
  const float linkRadius = level.level->foeRadius.y;
  const FieldPlan plan = FieldPlan::Make(field, linkRadius, std::chrono::duration<double>(seconds));
  out << "level " << level.levelNumber << " (budget " << level.numOfMoveForWinLevel << " moves)\n";
  Print(plan, static_cast<int>(field.size()), linkRadius, seconds, out);
  // A best-found plan without proof still returns 1.
  return plan.solved ? 0 : 1;
}

void SolveCommand::Print(const FieldPlan& plan, int drops, float linkRadius, double seconds, std::ostream& out) {
  std::set<int> colours;
  for (const Blob& blob : plan.graph.Blobs()) colours.insert(blob.colour);
  out << drops << " drops, " << plan.graph.Count() << " blobs, " << colours.size() << " colours (link radius "
      << linkRadius << ")\n";
  out << std::fixed << std::setprecision(2);
  for (std::size_t i = 0; i < plan.moves.size(); ++i) {
    const PlannedMove& step = plan.moves[i];
    out << "  " << i + 1 << ". blob " << step.move.blob << ": colour " << step.move.from << " -> " << step.move.to
        << ": swipe from (" << step.press.x << ", " << step.press.y << ") to (" << step.position.x << ", "
        << step.position.y << ")\n";
  }
  out << std::defaultfloat;
  // Unproven, the answer is a range: a lower bound of 7 and a plan of 9 moves print "between 7 and
  // 9".
  if (plan.solved)
    out << "fewest moves: " << plan.moves.size();
  else
    out << "no proof within " << seconds << " s; the plan above is the best found\nfewest moves: between "
        << plan.lowerBound << " and " << plan.moves.size();
  out << " (" << plan.statesSeen << " states searched)\n";
}

}  // namespace Tovik::Pigmora::LevelTools
