#include "game/LevelTools/GenerateCommand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "designer/HintTemplateText.h"
#include "engine/platform/CheckedWrite.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "game/GameController.h"
#include "game/LevelTools/AssetMirror.h"
#include "game/LevelTools/FieldPlan.h"
#include "game/LevelTools/FieldView.h"
#include "game/LevelTools/HeadlessSession.h"
#include "game/LevelTools/HintPlay.h"
#include "game/LevelTools/LevelField.h"
#include "game/LevelTools/LevelPicture.h"
#include "game/LevelTools/PackDifficulty.h"
#include "game/LevelTools/ShapedLevel.h"
#include "game/LevelTools/StrategyPlay.h"
#include "game/LevelTools/SolveCommand.h"
#include "game/Levels/AllLevels.h"
#include "playfield/Edit/LevelAssetFile.h"
#include "playfield/Liquid.h"

namespace fs = std::filesystem;

namespace Tovik::Pigmora::LevelTools {

namespace {

const fs::path kLevels = fs::path("DataBase") / "Levels";
const fs::path kHints = fs::path("Prefabs") / "Hints";
const fs::path kPictures = fs::path("Images") / "Levels";
// Pictures are drawn outside the linked packaged folders.
const fs::path kDrawn = "Drawn";
// The ground colour pairs of the colour settings.
constexpr int kGroundColourTypes = 6;
// Hint markers lie in front of the drops, as the designer places them.
constexpr float kHintMarkerZ = -1.5f;
// A candidate is only settled before its fewest moves are known: no budget can run out.
constexpr int kSettlingBudget = 99;
// Random plays a candidate is measured by (as the audit does), and their seed.
constexpr int kRandomTries = 1000;
constexpr std::uint32_t kRandomSeed = 1;
// With --resist-simple-play: the share of random plays a kept level may lose to.
constexpr double kRandomWinsBelow = 0.1;

void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  if (std::string error; !Engine::WriteFileChecked(file, text, &error)) throw std::runtime_error(error);
}

void WriteJson(const fs::path& file, const nlohmann::ordered_json& json) { WriteText(file, json.dump(1) + "\n"); }

// A scratch resources root: the packaged assets by links, the level folder and the hint folder
// copied so a candidate can be put in them.
class ScratchAssets {
 public:
  explicit ScratchAssets(const fs::path& packaged)
      : _root(fs::temp_directory_path() / ("pigmora-generate-" + std::to_string(::getpid()))) {
    fs::remove_all(_root);
    MirrorAssets(packaged, _root, {kLevels, kHints});
    fs::copy(packaged / kLevels, _root / kLevels, fs::copy_options::recursive);
    fs::copy(packaged / kHints, _root / kHints, fs::copy_options::recursive);
  }
  ~ScratchAssets() {
    std::error_code ignored;
    fs::remove_all(_root, ignored);
  }
  const fs::path& Root() const { return _root; }

 private:
  fs::path _root;
};

// The plan's swipes as hint steps: pressed on a drop of the new colour, released on the blob.
std::vector<HintStep> HintSteps(const FieldPlan& plan) {
  std::vector<HintStep> steps;
  for (const PlannedMove& move : plan.moves)
    steps.push_back({{move.press.x, move.press.y, kHintMarkerZ}, {move.position.x, move.position.y, kHintMarkerZ}});
  return steps;
}

std::string AssetName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "Level_%02d", number);
  return name;
}

// Seconds a first play spends taking in each blob of the board, beyond the thinking a move.
constexpr double kReadingSecondsPerBlob = 0.25;

// Star times from the time the hint took to win: a player reading the board first gets the
// pack's thinking time a move and a moment a blob more for three stars, and half that again plus
// two seconds a move for two.
int ThreeStarSeconds(double hintSeconds, int moves, int blobs, double thinkingSecondsPerMove) {
  return static_cast<int>(
      std::ceil(hintSeconds + thinkingSecondsPerMove * moves + kReadingSecondsPerBlob * blobs + 3.0));
}
int TwoStarSeconds(int threeStarSeconds, int moves) {
  return static_cast<int>(std::ceil(0.5 * threeStarSeconds + 2.0 * moves));
}

nlohmann::ordered_json CatalogueRecord(int number, int pack, const std::string& asset) {
  return {{"levelNumber", number},
          {"packType", pack},
          {"coinsRecieve", 20 + 5 * pack},
          {"groundColorType", number % kGroundColourTypes},
          {"numOfMoveForWinLevel", 0},
          {"timeForTwoStars", 0},
          {"timeForThreeStars", 0},
          {"level", (fs::path("DataBase/Levels") / asset).string()},
          {"shape", nullptr},
          {"sprForLevelUI", (fs::path("Images/Levels") / asset).string()},
          {"shapePos", {0, 0, 0}}};
}

// The scratch catalogue holding only the candidate, as level 0 of the first pack, with the
// budget given and the first shipped level's picture (the candidate's is not drawn yet).
void PutAlone(const fs::path& catalogueFile, const nlohmann::ordered_json& shipped, nlohmann::ordered_json record,
              int budget) {
  record["levelNumber"] = 0;
  record["packType"] = 0;
  record["timeForTwoStars"] = record["timeForThreeStars"] = 600;
  record["numOfMoveForWinLevel"] = budget;
  record["sprForLevelUI"] = shipped["allLevelsInfos"].at(0)["sprForLevelUI"];
  nlohmann::ordered_json catalogue = shipped;
  catalogue["allLevelsInfos"] = nlohmann::ordered_json::array({record});
  WriteJson(catalogueFile, catalogue);
  Engine::Resources::ClearCache();
}

struct SettledCandidate {
  int colours = 0;         // on the settled field
  bool insideView = true;  // every drop (and its look) inside the view, below the moves counter
  FieldPlan plan;          // when it has the colours asked and is inside the view
  std::vector<FieldDrop> field;
};

// Level 0 of the scratch catalogue settled in the headless game and solved; when its fewest
// moves are in [fewest, most], its picture is drawn to `picture`.
SettledCandidate SettleAndSolve(const Level& level, int colours, int fewest, int most, double seconds, float scale,
                                const fs::path& picture) {
  SettledCandidate settled;
  HeadlessSession session;
  session.EnterLevel(0, false);
  session.RunFrames(kSettleFrames);
  const ::Liquid& liquid = *session.Controller().Liquid();
  const std::vector<FieldDrop> field = FieldOfPlayfield(liquid);
  settled.field = field;
  std::set<int> present;
  for (const FieldDrop& drop : field) present.insert(drop.colour);
  settled.colours = static_cast<int>(present.size());
  if (settled.colours != colours) return settled;
  settled.insideView = FieldView::Holds(field, *liquid.cam, scale);
  if (!settled.insideView) return settled;
  settled.plan = FieldPlan::Make(field, level.foeRadius.y, std::chrono::duration<double>(seconds));
  const int moves = static_cast<int>(settled.plan.moves.size());
  if (settled.plan.solved && moves >= fewest && moves <= most) LevelPicture::Write(field, *liquid.cam, picture);
  return settled;
}

}  // namespace

int GenerateCommand::Run(const GenerateRequest& request, std::ostream& out) {
  const PackDifficulty& difficulty = PackDifficulty::Of(request.pack);
  const int fewestMoves = request.moves > 0 ? request.moves : difficulty.moves;
  const int mostMoves = request.moves > 0 ? request.moves : difficulty.mostMoves;
  const fs::path packaged = Engine::Resources::Root();
  ScratchAssets scratch(packaged);
  const fs::path catalogueFile = scratch.Root() / kLevels / "AllLevels.json";
  const nlohmann::ordered_json shipped = nlohmann::ordered_json::parse(std::ifstream(catalogueFile));
  const int first = request.first >= 0 ? request.first : static_cast<int>(shipped["allLevelsInfos"].size());
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  Engine::Resources::SetRoot(scratch.Root());
  struct RootBack {
    fs::path root;
    ~RootBack() {
      Engine::Resources::SetRoot(root);
      Engine::Resources::ClearCache();
    }
  } rootBack{packaged};

  const int tries = request.tries > 0 ? request.tries : kTriesPerLevel * request.count;
  int tried = 0;
  for (std::uint32_t seed = request.seed; static_cast<int>(records.size()) < request.count && tried < tries;
       ++seed, ++tried) {
    ShapedLevel candidate = ShapedLevel::Make(difficulty, request.pack, seed);
    out << "seed " << seed << " (" << candidate.description << "): ";
    Level& level = candidate.level;
    const int number = first + static_cast<int>(records.size());
    const std::string asset = AssetName(number);
    nlohmann::ordered_json record = CatalogueRecord(number, request.pack, asset);
    PutAlone(catalogueFile, shipped, record, kSettlingBudget);
    WriteText(scratch.Root() / kLevels / (asset + ".json"), LevelAssetFile::Format(level));

    const auto solveStart = std::chrono::steady_clock::now();
    const SettledCandidate settled =
        SettleAndSolve(level, candidate.colours, fewestMoves, mostMoves, request.solveSeconds, difficulty.scale,
                       scratch.Root() / kDrawn / (asset + ".png"));
    const double solveSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - solveStart).count();
    if (settled.colours != candidate.colours) {
      out << settled.colours << " colours settled, not kept\n";
      continue;
    }
    if (!settled.insideView) {
      out << "not inside the view, not kept\n";
      continue;
    }
    const FieldPlan& plan = settled.plan;
    out << plan.graph.Count() << " blobs, "
        << (plan.solved ? std::to_string(plan.moves.size()) + " moves" : "no plan in time") << " (" << plan.statesSeen
        << " states, " << std::lround(solveSeconds * 1000) << " ms)";
    const int moves = static_cast<int>(plan.moves.size());
    if (!plan.solved || moves < fewestMoves || moves > mostMoves) {
      out << ", not kept\n";
      continue;
    }

    // Simple play must not win when the level is to ask for planning.
    const int budget = moves + (request.slack >= 0 ? request.slack : difficulty.slack);
    const StrategyPlay strategies(plan.graph, StrategyPlay::MiddleBlob(plan.graph, settled.field));
    const int greedy = strategies.Greedy(budget), middle = strategies.GreedyFromMiddle(budget);
    const double random = strategies.RandomWinRate(budget, kRandomTries, kRandomSeed);
    out << ", budget " << budget << ", greedy " << greedy << ", from the middle " << middle << ", random "
        << std::lround(1000 * random) / 10.0 << " %";
    if (request.resistSimplePlay && (greedy <= budget || middle <= budget)) {
      out << ", greedy wins, not kept\n";
      continue;
    }
    if (request.resistSimplePlay && random >= kRandomWinsBelow) {
      out << ", random play wins too often, not kept\n";
      continue;
    }

    // The plan as its hint, within the budget, proven by verify.
    record["numOfMoveForWinLevel"] = budget;
    PutAlone(catalogueFile, shipped, record, budget);
    WriteText(scratch.Root() / kHints / (asset + ".json"), Designer::HintTemplateText(HintSteps(plan)));
    level.hint.templatePath = (fs::path("Prefabs/Hints") / asset).string();
    WriteText(scratch.Root() / kLevels / (asset + ".json"), LevelAssetFile::Format(level));
    Engine::Resources::ClearCache();
    const HintPlayResult play = HintPlay::Play(*AllLevels::Load()->Find(0));
    if (!play.WonWithinBudget()) {
      out << ", its hint does not win it, not kept\n";
      continue;
    }
    // Where drops at a border lie near the wave's reach, the game can join blobs the graph keeps
    // apart: such a level is easier than its par says.
    if (play.movesUsed != moves) {
      out << ", its hint wins it in " << play.movesUsed << " moves, not in its plan's " << moves << ", not kept\n";
      continue;
    }
    record["timeForThreeStars"] =
        ThreeStarSeconds(play.seconds, moves, plan.graph.Count(), difficulty.thinkingSecondsPerMove);
    record["timeForTwoStars"] = TwoStarSeconds(record["timeForThreeStars"].get<int>(), moves);
    out << ", won by its hint in " << play.movesUsed << " of " << budget << " (" << play.seconds << " s), kept as "
        << asset << "\n";
    for (const auto& [from, to, extension] :
         {std::tuple{kLevels, kLevels, ".json"}, std::tuple{kHints, kHints, ".json"},
          std::tuple{kDrawn, kPictures, ".png"}}) {
      fs::create_directories(request.out / to);
      fs::copy_file(scratch.Root() / from / (asset + extension), request.out / to / (asset + extension),
                    fs::copy_options::overwrite_existing);
    }
    records.push_back(record);
    out.flush();
  }
  if (!records.empty())
    WriteJson(request.out / kLevels / ("Generated_Pack_" + std::to_string(request.pack) + ".json"), records);
  out << records.size() << " of " << request.count << " levels kept after " << tried << " candidates\n";
  return static_cast<int>(records.size()) == request.count ? 0 : 1;
}

}  // namespace Tovik::Pigmora::LevelTools
