#include "game/LevelTools/GenerateCommand.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "game/GameController.h"
#include "game/LevelTools/FieldPlan.h"
#include "game/LevelTools/HeadlessSession.h"
#include "game/LevelTools/HintPlay.h"
#include "game/LevelTools/LayoutGenerator.h"
#include "game/LevelTools/LevelField.h"
#include "game/LevelTools/SolveCommand.h"
#include "game/Levels/AllLevels.h"

namespace fs = std::filesystem;

namespace Tovik::Pigmora::LevelTools {

namespace {

const fs::path kLevels = fs::path("DataBase") / "Levels";
const fs::path kHints = fs::path("Prefabs") / "Hints";

void WriteJson(const fs::path& file, const nlohmann::ordered_json& json) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file);
  out << json.dump(1) << "\n";
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// A scratch resources root: the packaged assets by links, the level folder and the hint folder
// copied so candidates can be added to them.
class ScratchAssets {
 public:
  explicit ScratchAssets(const fs::path& packaged) : _root(fs::temp_directory_path() / ("pigmora-generate-" + std::to_string(::getpid()))) {
    fs::remove_all(_root);
    for (const fs::path& folder : {fs::path(), fs::path("DataBase"), fs::path("Prefabs")}) {
      fs::create_directories(_root / folder);
      for (const auto& entry : fs::directory_iterator(packaged / folder)) {
        const fs::path relative = folder / entry.path().filename();
        if (relative == fs::path("DataBase") || relative == fs::path("Prefabs") || relative == kLevels || relative == kHints) continue;
        fs::create_symlink(entry.path(), _root / relative);
      }
    }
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

nlohmann::ordered_json HintTemplate(const FieldPlan& plan) {
  nlohmann::ordered_json infos = nlohmann::ordered_json::array(), children = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < plan.moves.size(); ++i) {
    const std::string start = "Hint_" + std::to_string(i) + "_StartPoint", end = "Hint_" + std::to_string(i) + "_EndPoint";
    infos.push_back({{"posStart", start}, {"posEnd", end}});
    const PlannedMove& step = plan.moves[i];
    children.push_back({{"name", start}, {"position", {step.press.x, step.press.y, -1.5f}}});
    children.push_back({{"name", end}, {"position", {step.position.x, step.position.y, -1.5f}}});
  }
  return {{"name", "HintLevel"},
          {"position", {0, 0, 0}},
          {"components", {{{"type", "HintComponent"}, {"hintInfos", infos}}}},
          {"children", children}};
}

}  // namespace

int GenerateCommand::Run(const GenerateRequest& request, std::ostream& out) {
  const int moves = request.moves > 0 ? request.moves : request.pack + 2;
  const fs::path packaged = Engine::Resources::Root();
  ScratchAssets scratch(packaged);
  const fs::path catalogueFile = scratch.Root() / kLevels / "AllLevels.json";
  nlohmann::ordered_json catalogue = nlohmann::ordered_json::parse(std::ifstream(catalogueFile));
  const int number = static_cast<int>(catalogue["allLevelsInfos"].size());
  const std::string name = "Generated_" + std::to_string(request.pack);
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  Engine::Resources::SetRoot(scratch.Root());

  int tried = 0;
  for (std::uint32_t seed = request.seed; static_cast<int>(records.size()) < request.count && tried < kTriesPerLevel * request.count;
       ++seed, ++tried) {
    LayoutRequest layout;
    layout.drops = 100 + 20 * moves;
    layout.regions = moves + 2;
    layout.colours = std::min(4, moves + 1);
    const auto drops = LayoutGenerator::Make(layout, seed);
    if (!drops) continue;
    Level level;
    level.drops = *drops;
    const std::string asset = name + "_" + std::to_string(records.size());
    nlohmann::ordered_json record = {{"levelNumber", number},
                                     {"packType", request.pack},
                                     {"coinsRecieve", 20},
                                     {"groundColorType", request.pack % 6},
                                     {"numOfMoveForWinLevel", moves + 1},
                                     {"timeForTwoStars", 5 + 3 * moves},
                                     {"timeForThreeStars", 8 + 3 * moves},
                                     {"level", (fs::path("DataBase/Levels") / asset).string()},
                                     {"shape", nullptr},
                                     {"sprForLevelUI", "Images/Levels/Level_00"},
                                     {"shapePos", {0, 0, 0}}};
    nlohmann::ordered_json candidate = catalogue;
    candidate["allLevelsInfos"].push_back(record);
    WriteJson(catalogueFile, candidate);
    nlohmann::ordered_json levelJson = level.ToJson();
    levelJson["hint"] = nullptr;
    WriteJson(scratch.Root() / kLevels / (asset + ".json"), levelJson);
    Engine::Resources::ClearCache();

    FieldPlan plan;
    {
      HeadlessSession session;
      session.EnterLevel(number, false);
      session.RunFrames(kSettleFrames);
      plan = FieldPlan::Make(FieldOfPlayfield(*session.Controller().Liquid()), level.foeRadius.y, std::chrono::seconds(10));
    }
    out << "seed " << seed << ": " << (plan.solved ? std::to_string(plan.moves.size()) + " moves" : "no plan in time");
    if (!plan.solved || static_cast<int>(plan.moves.size()) != moves) {
      out << ", not kept\n";
      continue;
    }
    const std::string hintPath = (fs::path("Prefabs/Hints") / asset).string();
    WriteJson(scratch.Root() / kHints / (asset + ".json"), HintTemplate(plan));
    levelJson["hint"] = hintPath;
    WriteJson(scratch.Root() / kLevels / (asset + ".json"), levelJson);
    Engine::Resources::ClearCache();
    const HintPlayResult play = HintPlay::Play(*AllLevels::Load()->Find(number));
    if (!play.WonWithinBudget()) {
      out << ", its hint does not win it, not kept\n";
      continue;
    }
    out << ", won by its hint in " << play.movesUsed << " of " << moves + 1 << ", kept as " << asset << "\n";
    fs::create_directories(request.out / kLevels);
    fs::copy_file(scratch.Root() / kLevels / (asset + ".json"), request.out / kLevels / (asset + ".json"), fs::copy_options::overwrite_existing);
    fs::create_directories(request.out / kHints);
    fs::copy_file(scratch.Root() / kHints / (asset + ".json"), request.out / kHints / (asset + ".json"), fs::copy_options::overwrite_existing);
    records.push_back(record);
  }
  WriteJson(catalogueFile, catalogue);
  Engine::Resources::SetRoot(packaged);
  Engine::Resources::ClearCache();
  for (std::size_t i = 0; i < records.size(); ++i) records[i]["levelNumber"] = number + static_cast<int>(i);
  if (!records.empty()) WriteJson(request.out / kLevels / (name + ".json"), records);
  out << records.size() << " of " << request.count << " levels kept after " << tried << " candidates\n";
  return static_cast<int>(records.size()) == request.count ? 0 : 1;
}

}  // namespace Tovik::Pigmora::LevelTools
