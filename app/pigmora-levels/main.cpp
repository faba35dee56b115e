// pigmora-levels: content tool for level authors.
//
//   pigmora-levels solve --level N [--seconds S]   the fewest moves of level N, with a plan
//   pigmora-levels verify [--level N]...            asset rules, and each level won by its hint
//   pigmora-levels audit [--level N]... [--pack K] [--json]
//                                                   par, budget and simple strategies' win rates of each level
//   pigmora-levels generate --pack K --count C --seed S [--moves M] [--first N] [--slack N] [--tries T]
//                           [--resist-simple-play] --out DIR
//                                                   new levels with their hints, verified
//   pigmora-levels catalogue --from DIR             the level catalogues of the packs generated under DIR
//   pigmora-levels --assets DIR <command> ...        with another packaged resources root
//
// Exit codes: 0 done, 1 the check failed (no plan in time, a broken rule, a level its hint
// does not win within its budget, fewer levels generated than asked), 2 a bad command line or a level not in the
// catalogue.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/scene/Resources.h"
#include "game/LevelTools/AuditCommand.h"
#include "game/LevelTools/CatalogueCommand.h"
#include "game/LevelTools/GenerateCommand.h"
#include "game/LevelTools/LevelChoice.h"
#include "game/LevelTools/SolveCommand.h"
#include "game/LevelTools/VerifyCommand.h"
#include "game/Levels/AllLevels.h"

using namespace Tovik::Pigmora;

int main(int argc, char** argv) {
  CLI::App app{"pigmora-levels: solve and verify Pigmora levels"};
  app.require_subcommand(1);
  int level = 0;
  double seconds = 10;
  CLI::App* solve = app.add_subcommand("solve", "the fewest moves that make level N one colour");
  solve->add_option("--level", level, "level number (from 0)")->required();
  solve->add_option("--seconds", seconds, "time limit of the search")->check(CLI::PositiveNumber);
  std::string assets;
  app.add_option("--assets", assets, "packaged resources root (default: the source tree's assets/)")
      ->check(CLI::ExistingDirectory);
  std::vector<int> verifyLevels;
  CLI::App* verify = app.add_subcommand("verify", "check the asset rules and play each level by its hint");
  verify->add_option("--level", verifyLevels, "only these levels (from 0; repeat the option for more)");
  LevelTools::AuditRequest auditing;
  CLI::App* audit = app.add_subcommand("audit", "the par, budget and simple strategies' win rates of each level");
  audit->add_option("--level", auditing.levels, "only these levels (from 0; repeat the option for more)");
  audit->add_option("--pack", auditing.pack, "only the levels of this pack (0 to 9)")->check(CLI::Range(0, 9));
  audit->add_flag("--json", auditing.json, "one JSON document instead of the lines");
  audit->add_option("--seconds", auditing.solveSeconds, "time limit of each level's exact search (default 60)")
      ->check(CLI::PositiveNumber);
  audit->add_option("--tries", auditing.randomTries, "random plays a level (default 1000)")->check(CLI::PositiveNumber);
  LevelTools::GenerateRequest generation;
  std::string generateOut;
  CLI::App* generate = app.add_subcommand("generate", "make levels of a pack whose fewest moves are as intended");
  generate->add_option("--pack", generation.pack, "pack number (0 to 9)")->required()->check(CLI::Range(0, 9));
  generate->add_option("--count", generation.count, "levels to keep")->required()->check(CLI::PositiveNumber);
  generate->add_option("--seed", generation.seed, "first seed of the candidates")->required();
  generate->add_option("--moves", generation.moves, "the intended fewest moves (default: the pack's)")
      ->check(CLI::PositiveNumber);
  generate
      ->add_option("--first", generation.first,
                   "number of the first level kept (default: after the last shipped level)")
      ->check(CLI::NonNegativeNumber);
  generate
      ->add_option("--solve-seconds", generation.solveSeconds,
                   "time limit of each candidate's search (default 5; the catalogue must stay quick to prove)")
      ->check(CLI::PositiveNumber);
  generate
      ->add_option("--tries", generation.tries,
                   "candidates tried before giving up (default: " +
                       std::to_string(Tovik::Pigmora::LevelTools::GenerateCommand::kTriesPerLevel) +
                       " per level asked)")
      ->check(CLI::PositiveNumber);
  generate->add_option("--slack", generation.slack, "moves of budget beyond the fewest (default: the pack's)")
      ->check(CLI::NonNegativeNumber);
  generate->add_flag("--resist-simple-play", generation.resistSimplePlay,
                     "keep only levels greedy play loses and random play wins less than 10 % of the time");
  generate->add_option("--out", generateOut, "folder the kept levels are written under")->required();
  std::string catalogueFrom;
  CLI::App* catalogue = app.add_subcommand("catalogue", "gather the generated packs into the level catalogues");
  catalogue->add_option("--from", catalogueFrom, "folder the packs were generated under")
      ->required()
      ->check(CLI::ExistingDirectory);
  if (argc > 1 && argv[1][0] != '-' && argv[1] != solve->get_name() && argv[1] != verify->get_name() &&
      argv[1] != audit->get_name() && argv[1] != generate->get_name() && argv[1] != catalogue->get_name()) {
    std::cerr << "pigmora-levels: unknown command '" << argv[1]
              << "' (the commands are solve, verify, audit, generate and catalogue)\n";
    return 2;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    app.exit(error);
    return 2;
  }
  if (!assets.empty()) Engine::Resources::SetRoot(assets);
  try {
    if (catalogue->parsed()) return LevelTools::CatalogueCommand::Run(catalogueFrom, std::cout);
    const auto levels = AllLevels::Load();
    if (solve->parsed())
      return LevelTools::SolveCommand::Run(LevelTools::ChooseLevel(*levels, level), seconds, std::cout);
    if (verify->parsed()) return LevelTools::VerifyCommand::Run(verifyLevels, std::cout);
    if (audit->parsed()) return LevelTools::AuditCommand::Run(auditing, std::cout);
    if (generate->parsed()) {
      generation.out = generateOut;
      return LevelTools::GenerateCommand::Run(generation, std::cout);
    }
  } catch (const LevelTools::UnknownLevel& error) {
    std::cerr << "pigmora-levels: " << error.what() << "\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "pigmora-levels: " << error.what() << "\n";
    return 1;
  }
  return 2;
}
