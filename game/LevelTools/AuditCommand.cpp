/*
 * Measures how hard levels are by loading each into a headless session, turning the playfield into
 * a graph of blobs, and setting the solver's plan, two greedy strategies and random plays against
 * the move budget. Run chooses the levels, Audit makes one record for each, and Summaries folds
 * the records by pack. Text output prints a level as soon as it is measured and the packs last;
 * JSON is written in one piece at the end. The exit code depends only on whether the solver proved
 * par for the chosen levels.
 */
#include "game/LevelTools/AuditCommand.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/GameController.h"
#include "game/LevelTools/FieldView.h"
#include "game/LevelTools/HeadlessSession.h"
#include "game/LevelTools/LevelChoice.h"
#include "game/LevelTools/LevelDigest.h"
#include "game/LevelTools/LevelField.h"
#include "game/LevelTools/MoveSolver.h"
#include "game/LevelTools/PackDifficulty.h"
#include "game/LevelTools/SolveCommand.h"
#include "game/LevelTools/StrategyPlay.h"
#include "game/Levels/AllLevels.h"
#include "playfield/Liquid.h"

namespace Tovik::Pigmora::LevelTools {

namespace {

// The random plays of every level start from the same seed, so an audit always reads the same.
constexpr std::uint32_t kRandomSeed = 1;

// The measurements of one level, kept as plain values so that they outlive the session they came
// from. When par is not proven, the true least number of moves lies between lowerBound and par.
struct LevelAudit {
  int level = 0;
  int pack = 0;
  int drops = 0, blobs = 0, colours = 0;
  int par = 0;  // the best plan's length when not proven
  bool parProven = false;
  int lowerBound = 0;
  int budget = 0;
  int greedyMoves = 0, middleMoves = 0;
  double randomWinRate = 0;
  float threeStarSeconds = 0, twoStarSeconds = 0;
  bool insideView = false;
  std::string digest;

  // Using exactly the budget still wins, as in CheckLevelComplete, where a matching field with 0
  // moves left is a win.
  bool GreedyWins() const { return greedyMoves <= budget; }
  bool MiddleWins() const { return middleMoves <= budget; }
};

LevelAudit Audit(const AllLevelsInfo& info, const AuditRequest& request) {
  // Each level gets its own session, so no playfield state carries over from the level measured
  // before.
  HeadlessSession session;
  session.EnterLevel(info.levelNumber, false);
  // The frames run before the field is read, because the drop count, the graph and the view check
  // all describe the playfield as it stands afterwards.
  session.RunFrames(kSettleFrames);
  const std::vector<FieldDrop> field = FieldOfPlayfield(*session.Controller().Liquid());
  const BlobGraph graph = BlobGraph::FromField(field, info.level->foeRadius.y);
  LevelAudit audit;
  audit.level = info.levelNumber;
  audit.pack = static_cast<int>(info.packType);
  audit.drops = static_cast<int>(field.size());
  audit.blobs = graph.Count();
  audit.insideView = FieldView::Holds(field, *session.Controller().Liquid()->cam,
                                      PackDifficulty::Of(static_cast<int>(info.packType)).scale);
  // The set drops repeats: blobs coloured 0, 2, 2 and 1 give 3 colours.
  std::set<int> colours;
  for (const Blob& blob : graph.Blobs()) colours.insert(blob.colour);
  audit.colours = static_cast<int>(colours.size());
  const SolveResult solved = MoveSolver(graph).Solve(std::chrono::duration<double>(request.solveSeconds));
  // The plan's length is stored whether or not it is proven; parProven tells a reader which of the
  // two it is.
  audit.par = static_cast<int>(solved.moves.size());
  audit.parProven = solved.solved;
  audit.lowerBound = solved.lowerBound;
  audit.budget = info.numOfMoveForWinLevel;
  const StrategyPlay play(graph, StrategyPlay::MiddleBlob(graph, field));
  // Beyond the budget the count only says by how much a strategy lost.
  const int most = std::max(audit.budget, audit.par) + 20;
  audit.greedyMoves = play.Greedy(most);
  audit.middleMoves = play.GreedyFromMiddle(most);
  // Random plays get the budget itself as their limit, not the wider one, because only wins are
  // counted here.
  audit.randomWinRate = play.RandomWinRate(audit.budget, request.randomTries, kRandomSeed);
  audit.threeStarSeconds = info.timeForThreeStars;
  audit.twoStarSeconds = info.timeForTwoStars;
  audit.digest = LevelDigest::Of(info);
  return audit;
}

// Records hold the pack as a number, which serves as map key and JSON value; the name is derived
// only for output.
std::string PackName(int pack) { return Enumerators::ToString(static_cast<Enumerators::LevelPackTypes>(pack)); }

// With a budget of 12, 12 moves read "12 (wins)" and 14 read "14 (loses)".
std::string Outcome(int moves, int budget) {
  return std::to_string(moves) + (moves <= budget ? " (wins)" : " (loses)");
}

void PrintLevel(const LevelAudit& a, std::ostream& out) {
  out << "level " << a.level << " (" << PackName(a.pack) << "): " << a.blobs << " blobs of " << a.drops << " drops, "
      << a.colours << " colours" << (a.insideView ? "" : " (not inside the view)") << "; par ";
  // An unproven par is shown as a range: lower bound 5 and a best plan of 8 read "between 5 and 8
  // (not proven)".
  if (a.parProven)
    out << a.par;
  else
    out << "between " << a.lowerBound << " and " << a.par << " (not proven)";
  // The win rate is a fraction, so 0.125 prints as 12.5 %; defaultfloat then takes the caller's
  // stream out of fixed notation.
  out << ", budget " << a.budget << "; greedy " << Outcome(a.greedyMoves, a.budget) << ", from the middle "
      << Outcome(a.middleMoves, a.budget) << ", random wins " << std::fixed << std::setprecision(1)
      << 100 * a.randomWinRate << " %" << std::defaultfloat << "\n";
}

// One pack's ranges and totals. Slack is budget minus par and is negative when the budget is below
// par. While Summaries is still adding levels, randomMean holds a sum, not a mean.
struct PackSummary {
  int pack = 0;
  int levels = 0;
  int parLeast = 0, parMost = 0;
  int slackLeast = 0, slackMost = 0;
  int greedyWins = 0, middleWins = 0;
  double randomMost = 0, randomMean = 0;
};

std::vector<PackSummary> Summaries(const std::vector<LevelAudit>& audits) {
  std::map<int, PackSummary> packs;
  for (const LevelAudit& a : audits) {
    PackSummary& s = packs[a.pack];
    const int slack = a.budget - a.par;
    // The first level seeds both ends of each range. Starting from the default 0 instead, pars of
    // 5 and 7 would give a least par of 0. The level count stays 0 here because the next line adds
    // this level.
    if (s.levels == 0) s = {a.pack, 0, a.par, a.par, slack, slack, 0, 0, 0, 0};
    ++s.levels;
    s.parLeast = std::min(s.parLeast, a.par);
    s.parMost = std::max(s.parMost, a.par);
    s.slackLeast = std::min(s.slackLeast, slack);
    s.slackMost = std::max(s.slackMost, slack);
    // A bool adds as 1 or 0, so this counts the levels won.
    s.greedyWins += a.GreedyWins();
    s.middleWins += a.MiddleWins();
    s.randomMost = std::max(s.randomMost, a.randomWinRate);
    s.randomMean += a.randomWinRate;
  }
  std::vector<PackSummary> summaries;
  for (auto& [pack, s] : packs) {
    // Turns the sum into the mean: rates 0.2 and 0.4 give 0.3. The divisor is at least 1, since a
    // pack enters the map only with a level. The map also puts the packs in ascending number
    // order.
    s.randomMean /= s.levels;
    summaries.push_back(s);
  }
  return summaries;
}

// The sign stands apart from the digits so that it reads as a sum after "par": 3 gives "+ 3", -2
// gives "- 2" and 0 gives "+ 0".
std::string Signed(int value) { return (value < 0 ? "- " : "+ ") + std::to_string(std::abs(value)); }

void PrintPack(const PackSummary& s, std::ostream& out) {
  out << "pack " << PackName(s.pack) << ": " << s.levels << " levels, par " << s.parLeast;
  // Equal ends print as one value: slack from -1 to 3 reads "budget par - 1 to + 3", but 3 to 3
  // reads just "budget par + 3".
  if (s.parMost != s.parLeast) out << " to " << s.parMost;
  out << ", budget par " << Signed(s.slackLeast);
  if (s.slackMost != s.slackLeast) out << " to " << Signed(s.slackMost);
  out << "; greedy wins " << s.greedyWins << ", from the middle " << s.middleWins << "; random wins " << std::fixed
      << std::setprecision(1) << 100 * s.randomMean << " % on average, " << 100 * s.randomMost << " % at most"
      << std::defaultfloat << "\n";
}

// The ordered type writes keys in the order listed here, where plain nlohmann::json would sort
// them by name.
nlohmann::ordered_json Json(const std::vector<LevelAudit>& audits, const std::vector<PackSummary>& packs) {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  for (const LevelAudit& a : audits)
    levels.push_back({{"level", a.level},
                      {"pack", a.pack},
                      {"packName", PackName(a.pack)},
                      {"drops", a.drops},
                      {"blobs", a.blobs},
                      {"colours", a.colours},
                      {"par", a.par},
                      {"parProven", a.parProven},
                      {"lowerBound", a.lowerBound},
                      {"budget", a.budget},
                      {"greedyMoves", a.greedyMoves},
                      {"greedyWins", a.GreedyWins()},
                      {"middleMoves", a.middleMoves},
                      {"middleWins", a.MiddleWins()},
                      {"randomWinRate", a.randomWinRate},
                      {"timeForThreeStars", a.threeStarSeconds},
                      {"timeForTwoStars", a.twoStarSeconds},
                      {"insideView", a.insideView},
                      {"digest", a.digest}});
  nlohmann::ordered_json summaries = nlohmann::ordered_json::array();
  for (const PackSummary& s : packs)
    summaries.push_back({{"pack", s.pack},
                         {"packName", PackName(s.pack)},
                         {"levels", s.levels},
                         {"parLeast", s.parLeast},
                         {"parMost", s.parMost},
                         {"greedyWins", s.greedyWins},
                         {"middleWins", s.middleWins},
                         {"randomWinRateMean", s.randomMean},
                         {"randomWinRateMost", s.randomMost}});
  return {{"levels", levels}, {"packs", summaries}};
}

}  // namespace

int AuditCommand::Run(const AuditRequest& request, std::ostream& out) {
  // Held until the end of Run, because the chosen levels are pointers to catalogue entries.
  const auto catalogue = AllLevels::Load();
  std::vector<const AllLevelsInfo*> levels = ChooseLevels(*catalogue, request.levels);
  // A negative pack number means no filter; otherwise the pack narrows the levels already chosen,
  // so both conditions must hold.
  if (request.pack >= 0)
    std::erase_if(levels, [&](const AllLevelsInfo* info) { return static_cast<int>(info->packType) != request.pack; });
  std::vector<LevelAudit> audits;
  for (const AllLevelsInfo* info : levels) {
    audits.push_back(Audit(*info, request));
    if (!request.json) {
      PrintLevel(audits.back(), out);
      // One level can take the solver's whole time allowance, so finished lines are pushed out
      // before the next begins.
      out.flush();
    }
  }
  const std::vector<PackSummary> packs = Summaries(audits);
  if (request.json) {
    out << Json(audits, packs).dump(1) << "\n";
  } else {
    if (!audits.empty()) out << "\n";
    for (const PackSummary& s : packs) PrintPack(s, out);
  }
  // Returns 1 as soon as one par is unproven, even if the strategies win; with no level chosen the
  // result is 0.
  return std::all_of(audits.begin(), audits.end(), [](const LevelAudit& a) { return a.parProven; }) ? 0 : 1;
}

}  // namespace Tovik::Pigmora::LevelTools
