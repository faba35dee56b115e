// The level tool on the shipped catalogue, one level of the first, a middle and the last pack:
// verify (the level played by its own hint in the headless game) and solve (settled, then the
// exact search). The whole catalogue is proven by `make verify-levels`; these keep the cost of
// one level in view (each must stay well under ten seconds). Beside them, the exact solvers side
// by side on one field: the region search the tools use and the colouring A* it replaced.

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

#include "engine/runtime/Log.h"
#include "game/GameController.h"
#include "game/LevelTools/ColouringSolver.h"
#include "game/LevelTools/FieldPlan.h"
#include "game/LevelTools/HeadlessSession.h"
#include "game/LevelTools/HintPlay.h"
#include "game/LevelTools/LayoutGenerator.h"
#include "game/LevelTools/LevelField.h"
#include "game/LevelTools/MoveSolver.h"
#include "game/LevelTools/SolveCommand.h"
#include "game/Levels/AllLevels.h"

using namespace Tovik::Pigmora;

namespace {

// The shipped level whose exact solve opens the most states.
constexpr int kHardestShippedLevel = 65;
// The search limit of either solver in the side-by-side runs.
constexpr std::chrono::seconds kSolverLimit{120};

const AllLevelsInfo& Shipped(int number) {
  static const auto catalogue = AllLevels::Load();
  const AllLevelsInfo* info = catalogue->Find(static_cast<int>(number));
  if (!info) throw std::runtime_error("the shipped catalogue has no level " + std::to_string(number));
  return *info;
}

void BM_LevelVerify(benchmark::State& state) {
  Engine::Log::SetEchoToStderr(false);
  const AllLevelsInfo& level = Shipped(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const LevelTools::HintPlayResult play = LevelTools::HintPlay::Play(level);
    if (!play.WonWithinBudget()) state.SkipWithError("the level's hint does not win it");
  }
  Engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_LevelVerify)->Arg(0)->Arg(55)->Arg(99)->Unit(benchmark::kSecond)->Iterations(2);

std::vector<LevelTools::FieldDrop> SettledField(const AllLevelsInfo& level) {
  LevelTools::HeadlessSession session;
  session.EnterLevel(level.levelNumber, false);
  session.RunFrames(LevelTools::kSettleFrames);
  return LevelTools::FieldOfPlayfield(*session.Controller().Liquid());
}

void BM_LevelSolve(benchmark::State& state) {
  Engine::Log::SetEchoToStderr(false);
  const AllLevelsInfo& level = Shipped(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const auto plan =
        LevelTools::FieldPlan::Make(SettledField(level), level.level->foeRadius.y, std::chrono::seconds(60));
    if (!plan.solved) state.SkipWithError("no plan within 60 s");
    state.counters["moves"] = static_cast<double>(plan.moves.size());
    state.counters["states"] = static_cast<double>(plan.statesSeen);
  }
  Engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_LevelSolve)->Arg(0)->Arg(55)->Arg(99)->Unit(benchmark::kSecond)->Iterations(2);

// The hardest shipped level, settled once.
const LevelTools::BlobGraph& HardestShippedGraph() {
  static const LevelTools::BlobGraph graph = [] {
    Engine::Log::SetEchoToStderr(false);
    const AllLevelsInfo& level = Shipped(kHardestShippedLevel);
    auto made = LevelTools::BlobGraph::FromField(SettledField(level), level.level->foeRadius.y);
    Engine::Log::SetEchoToStderr(true);
    return made;
  }();
  return graph;
}

// A disc of about fifty blobs in six colours (the graph of the layout itself: settling moves
// drops a little, not the kind of graph).
const LevelTools::BlobGraph& FiftyBlobGraph() {
  static const LevelTools::BlobGraph graph = [] {
    LevelTools::LayoutRequest request;
    request.drops = 460;
    request.regions = 75;
    request.colours = 6;
    request.spacing = 0.8f * 0.7f;
    request.linkRadius = 2.2f * 0.7f;
    std::vector<LevelTools::FieldDrop> field;
    for (const DropInfo& drop : LevelTools::LayoutGenerator::Make(request, 7))
      field.push_back({drop.position, drop.colour});
    return LevelTools::BlobGraph::FromField(field, request.linkRadius);
  }();
  return graph;
}

template <class Solver>
void SolveSideBySide(benchmark::State& state, const LevelTools::BlobGraph& graph) {
  for (auto _ : state) {
    const LevelTools::SolveResult result = Solver(graph).Solve(kSolverLimit);
    state.counters["solved"] = result.solved ? 1 : 0;
    state.counters["moves"] = static_cast<double>(result.moves.size());
    state.counters["lower_bound"] = result.lowerBound;
    state.counters["states"] = static_cast<double>(result.statesSeen);
    state.counters["blobs"] = graph.Count();
  }
}

void BM_RegionSearch_HardestShipped(benchmark::State& state) {
  SolveSideBySide<LevelTools::MoveSolver>(state, HardestShippedGraph());
}
void BM_ColouringAStar_HardestShipped(benchmark::State& state) {
  SolveSideBySide<LevelTools::ColouringSolver>(state, HardestShippedGraph());
}
void BM_RegionSearch_FiftyBlobs(benchmark::State& state) {
  SolveSideBySide<LevelTools::MoveSolver>(state, FiftyBlobGraph());
}
void BM_ColouringAStar_FiftyBlobs(benchmark::State& state) {
  SolveSideBySide<LevelTools::ColouringSolver>(state, FiftyBlobGraph());
}
BENCHMARK(BM_RegionSearch_HardestShipped)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ColouringAStar_HardestShipped)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RegionSearch_FiftyBlobs)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ColouringAStar_FiftyBlobs)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
