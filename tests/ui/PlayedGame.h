#pragma once
// The whole game headless (support/HeadlessGame.h) brought to a level under the game page,
// with the analytics events of the run in a file of the test and short ways to the game
// page's widgets, the win popup and the controllers:
//
//   UiTest::PlayedGame game;        // the main menu is up
//   game.EnterLevel(0);             // the game state, level 0 frozen for its first 0.5 s
//   game.HintSwipe();               // follows the shown hint step (ask for it first)

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/platform/sdk/EventsLog.h"
#include "game/Automation/HintSwipeCommand.h"
#include "game/CurrentMoveController.h"
#include "game/GameController.h"
#include "game/HintController.h"
#include "player/Player.h"
#include "support/HeadlessGame.h"
#include "support/StarterLevels.h"
#include "ui/Pages/GamePage.h"
#include "ui/Pages/GamePageComponent.h"
#include "ui/Popups/WinPopup.h"
#include "ui/Popups/WinPopupComponent.h"

namespace UiTest {

class PlayedGame {
 public:
  PlayedGame() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name() + ".events.jsonl";
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests
    events = game.data / name;
    Engine::EventsLog::Current().Open(events);
    for (int i = 0; i < 900 && game.Dump()["appState"] != "MAIN_MENU"; ++i) game.RunFrames(1);
    // The loading popup has handed over and the Facebook SDK has started, so events leave at once.
    game.RunFrames(60);
    // A player past the control tutorial, which would take the page's buttons away.
    Profile().SetIsTutorialBaseFinished(true);
  }
  ~PlayedGame() { Engine::EventsLog::Current().Reset(); }
  PlayedGame(const PlayedGame&) = delete;
  PlayedGame& operator=(const PlayedGame&) = delete;

  // Makes `level` the player's current level and enters the game state, as a level button does.
  void EnterLevel(int level) {
    Profile().SetCurrentLevel(level);
    Tovik::Pigmora::GameClient::Get<Tovik::Pigmora::IAppStateManager>()->ChangeAppState(
        Tovik::Pigmora::Enumerators::AppState::GAME);
  }
  // Runs one hintSwipe command to its end; false when no hint was showing.
  bool HintSwipe() {
    Engine::CustomScriptCommand::Step step = Tovik::Pigmora::HintSwipeCommand::Definition().start(true);
    if (!step) return false;
    for (int frame = 0;; ++frame) {
      const bool more = step(frame);
      game.RunFrames(1);
      if (!more) return true;
    }
  }
  // Runs frames until `done` holds, at most `limit`; the frames it took, or -1.
  template <class Done>
  int RunUntil(Done done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return i;
      game.RunFrames(1);
    }
    return done() ? limit : -1;
  }

  Tovik::Pigmora::Player& Profile() const {
    return *Tovik::Pigmora::GameClient::Get<Tovik::Pigmora::IPlayerManager>()->LocalPlayer();
  }
  Tovik::Pigmora::IGameManager& GameService() const {
    return *Tovik::Pigmora::GameClient::Get<Tovik::Pigmora::IGameManager>();
  }
  Tovik::Pigmora::GameController& Controller() const { return *GameService().GameController(); }
  Tovik::Pigmora::IUIManager& Ui() const { return *Tovik::Pigmora::GameClient::Get<Tovik::Pigmora::IUIManager>(); }
  Tovik::Pigmora::GamePage& Page() const {
    return *dynamic_cast<Tovik::Pigmora::GamePage*>(Ui().GetPage<Tovik::Pigmora::GamePage>());
  }
  Tovik::Pigmora::GamePageComponent::PageInfo& PageInfo() const { return Page().GamePageComponent()->Info; }
  Tovik::Pigmora::WinPopup& Win() const {
    return *dynamic_cast<Tovik::Pigmora::WinPopup*>(Ui().GetPopup<Tovik::Pigmora::WinPopup>());
  }
  Tovik::Pigmora::WinPopupComponent::PageInfo& WinInfo() const { return Win().PageComponent()->info; }
  bool Shows(const std::string& popup) {
    const auto popups = game.Dump()["popups"];
    return std::find(popups.begin(), popups.end(), popup) != popups.end();
  }
  // The events sent so far, as "CHANNEL NAME {params}" lines, only those whose name is `name`.
  std::vector<std::string> Events(const std::string& name) const {
    std::vector<std::string> lines;
    std::ifstream in(events);
    for (std::string line; std::getline(in, line);) {
      const auto event = nlohmann::ordered_json::parse(line);
      if (event.value("name", "") == name)
        lines.push_back(event["channel"].get<std::string>() + " " + name + " " + event["params"].dump());
    }
    return lines;
  }
  // The events of both channels by name, in the order they left.
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    std::ifstream in(events);
    for (std::string line; std::getline(in, line);) {
      const auto event = nlohmann::ordered_json::parse(line);
      if (event.contains("name")) names.push_back(event["name"].get<std::string>());
    }
    return names;
  }
  std::string SaveFile() const { return TestSupport::ReadFile(game.data / "data.dat"); }

  // Played on the starter levels, which stay put whatever the shipped catalogue becomes.
  TestSupport::StarterLevels starter;
  TestSupport::HeadlessGame game;
  std::filesystem::path events;
};

}  // namespace UiTest
