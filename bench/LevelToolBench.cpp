// The level tool on the shipped catalogue, one level of the first, a middle and the last pack:
// verify (the level played by its own hint in the headless game) and solve (settled, then the
// exact search). The whole catalogue is proven by `make verify-levels`; these keep the cost of
// one level in view (each must stay well under ten seconds).

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

#include "engine/runtime/Log.h"
#include "game/GameController.h"
#include "game/LevelTools/FieldPlan.h"
#include "game/LevelTools/HeadlessSession.h"
#include "game/LevelTools/HintPlay.h"
#include "game/LevelTools/LevelField.h"
#include "game/LevelTools/SolveCommand.h"
#include "game/Levels/AllLevels.h"

using namespace Tovik::Pigmora;

namespace {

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

void BM_LevelSolve(benchmark::State& state) {
  Engine::Log::SetEchoToStderr(false);
  const AllLevelsInfo& level = Shipped(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    LevelTools::HeadlessSession session;
    session.EnterLevel(level.levelNumber, false);
    session.RunFrames(LevelTools::kSettleFrames);
    const auto plan = LevelTools::FieldPlan::Make(LevelTools::FieldOfPlayfield(*session.Controller().Liquid()),
                                                  level.level->foeRadius.y, std::chrono::seconds(60));
    if (!plan.solved) state.SkipWithError("no plan within 60 s");
    state.counters["moves"] = static_cast<double>(plan.moves.size());
    state.counters["colourings"] = static_cast<double>(plan.statesSeen);
  }
  Engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_LevelSolve)->Arg(0)->Arg(55)->Arg(99)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace
