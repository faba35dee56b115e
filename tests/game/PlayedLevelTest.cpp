// The whole game headless, with its real services and screens: the game state starts a level
// under the game page, its hint is followed with the hintSwipe script command, and the win
// brings up the win popup. The state dump's "level" section tells the story.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/platform/sdk/EventsLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/Automation/HintSwipeCommand.h"
#include "game/GameController.h"
#include "game/HintController.h"
#include "player/Player.h"
#include "support/HeadlessGame.h"
#include "support/StarterLevels.h"
#include "ui/Pages/GamePage.h"
#include "ui/Pages/GamePageComponent.h"

using namespace Tovik::Pigmora;

namespace {

// Runs one hintSwipe command to its end; false when no hint was showing.
bool HintSwipe(TestSupport::HeadlessGame& game) {
  Engine::CustomScriptCommand::Step step = HintSwipeCommand::Definition().start(true);
  if (!step) return false;
  for (int frame = 0;; ++frame) {
    const bool more = step(frame);
    game.RunFrames(1);
    if (!more) return true;
  }
}

GamePageComponent::PageInfo& Page() {
  auto* page = dynamic_cast<GamePage*>(GameClient::Get<IUIManager>()->GetPage<GamePage>());
  return page->GamePageComponent()->Info;
}

// From the main menu into the game state, as the menu's play button leads; `withHint` asks
// for the level's hint first; `controlTutorialDone` starts as a player past the control
// tutorial, which otherwise shows the level's hint itself.
void EnterGame(TestSupport::HeadlessGame& game, bool withHint = false, bool controlTutorialDone = false) {
  // The loading popup hands over to the main menu.
  for (int i = 0; i < 900 && game.Dump()["appState"] != "MAIN_MENU"; ++i) game.RunFrames(1);
  ASSERT_EQ(game.Dump()["appState"], "MAIN_MENU");
  if (controlTutorialDone) GameClient::Get<IPlayerManager>()->LocalPlayer()->SetIsTutorialBaseFinished(true);
  if (withHint) GameClient::Get<IGameManager>()->GameController()->HintController()->SetIsHintShow(true);
  GameClient::Get<IAppStateManager>()->ChangeAppState(Enumerators::AppState::GAME);
}

bool Shows(const nlohmann::ordered_json& dump, const std::string& popup) {
  const auto& popups = dump["popups"];
  return std::find(popups.begin(), popups.end(), popup) != popups.end();
}

TEST(PlayedLevelTest, TheFirstLevelWonByItsHintOpensTheWinPopup) {
  const TestSupport::StarterLevels starter;
  TestSupport::HeadlessGame game;
  const auto events = game.data / "events.jsonl";
  Engine::EventsLog::Current().Open(events);
  EnterGame(game, true);

  auto level = game.Dump()["level"];
  EXPECT_EQ(game.Dump()["currentPage"], "GamePage");
  EXPECT_EQ(level["current"], 0);
  EXPECT_EQ(level["movesLeft"], 3);
  EXPECT_EQ(level["dropCount"], 60);
  EXPECT_EQ(level["hintShowing"], true);
  EXPECT_EQ(level["isGameRunning"], false);
  game.RunFrames(90);
  EXPECT_EQ(game.Dump()["level"]["isGameRunning"], true);
  // The star rating drives the game page's first timer.
  const auto& sliders = Page().starsInfo.sliderStarTimers;
  ASSERT_EQ(sliders.size(), 3u);
  EXPECT_LT(sliders[0]->Value(), 1.f);
  EXPECT_EQ(sliders[1]->Value(), 1.f);

  ASSERT_TRUE(HintSwipe(game));
  level = game.Dump()["level"];
  EXPECT_EQ(level["movesLeft"], 2);
  EXPECT_EQ(level["hintShowing"], false) << "level 0's hint has one step";
  EXPECT_FALSE(HintSwipe(game));
  game.RunFrames(163);
  level = game.Dump()["level"];
  EXPECT_EQ(level["isWin"], true);
  EXPECT_EQ(level["colours"].size(), 2u);
  EXPECT_EQ(level["colours"][0], 0) << "every drop took colour 1";
  EXPECT_FALSE(Shows(game.Dump(), "WinPopup"));
  game.RunFrames(91);
  EXPECT_TRUE(Shows(game.Dump(), "WinPopup"));
  EXPECT_EQ(game.Dump()["level"]["stars"], 3);

  // The level's events, as Firebase received them.
  Engine::EventsLog::Current().Reset();
  std::vector<std::string> firebase;
  std::ifstream in(events);
  for (std::string line; std::getline(in, line);) {
    const auto event = nlohmann::ordered_json::parse(line);
    const std::string name = event.value("name", "");
    if (event["channel"] == "FIREBASE" && (name.rfind("LEVEL_", 0) == 0 || name.rfind("Level_", 0) == 0))
      firebase.push_back(name + " " + event["params"].dump());
  }
  EXPECT_EQ(firebase, (std::vector<std::string>{
                          R"(LEVEL_START {"level_number":"1"})",
                          R"(Level_1_Start {"level_number":"1"})",
                          R"(LEVEL_COMPLETE {"level_number":"1","stars_earned":"3","moves_left":"2"})",
                          R"(Level_1_Complete {"level_number":"1","stars_earned":"3","moves_left":"2"})",
                      }));
}

TEST(PlayedLevelTest, ALostStarsImageFadesAndTheNextStartShowsThemAll) {
  const TestSupport::StarterLevels starter;
  TestSupport::HeadlessGame game;
  EnterGame(game);
  const auto& stars = Page().starsInfo;
  ASSERT_EQ(stars.imgStarsTimers.size(), 3u);
  // Level 0 gives three stars for 9 s.
  game.RunFrames(31 + 9 * 60 + 3);
  EXPECT_EQ(game.Dump()["level"]["stars"], 2);
  EXPECT_EQ(stars.sliderStarTimers[0]->Value(), 0.f);
  EXPECT_GT(stars.sliderStarTimers[1]->Value(), 0.9f);
  EXPECT_GT(stars.imgStarsTimers[0]->Alpha(), 0.f);
  game.RunFrames(40);
  EXPECT_EQ(stars.imgStarsTimers[0]->Alpha(), 0.f);
  EXPECT_EQ(stars.imgStarsTimers[1]->Alpha(), 1.f);
  GameClient::Get<IGameManager>()->RestartGame();
  EXPECT_EQ(stars.imgStarsTimers[0]->Alpha(), 1.f);
  EXPECT_EQ(stars.sliderStarTimers[0]->Value(), 1.f);
  EXPECT_EQ(stars.sliderStarTimers[1]->Value(), 1.f);
}

TEST(PlayedLevelTest, SpendingAHintDisablesTheGamePagesHintButton) {
  TestSupport::HeadlessGame game;
  EnterGame(game, false, true);
  game.RunFrames(40);
  ASSERT_TRUE(Page().btnWatchHint->Enabled());
  GameClient::Get<IGameManager>()->GameController()->HintController()->HintBtnClickListener();
  EXPECT_FALSE(Page().btnWatchHint->Enabled());
  EXPECT_EQ(game.Dump()["level"]["hintShowing"], true);
  EXPECT_EQ(game.Dump()["profile"]["extraHintCount"], 1);
}

}  // namespace
