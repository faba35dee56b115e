// The whole game headless, with its real services and screens: the game state starts a level
// under the game page, its hint is followed with the hintSwipe script command, and the win
// brings up the win popup. The state dump's "level" section tells the story.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/ui/Slider.h"
#include "game/Automation/HintSwipeCommand.h"
#include "game/GameController.h"
#include "game/HintController.h"
#include "support/HeadlessGame.h"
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

bool Shows(const nlohmann::ordered_json& dump, const std::string& popup) {
  const auto& popups = dump["popups"];
  return std::find(popups.begin(), popups.end(), popup) != popups.end();
}

TEST(PlayedLevelTest, TheFirstLevelWonByItsHintOpensTheWinPopup) {
  TestSupport::HeadlessGame game;
  // The loading popup hands over to the main menu.
  for (int i = 0; i < 900 && game.Dump()["appState"] != "MAIN_MENU"; ++i) game.RunFrames(1);
  ASSERT_EQ(game.Dump()["appState"], "MAIN_MENU");
  GameController& controller = *GameClient::Get<IGameManager>()->GameController();
  controller.HintController()->SetIsHintShow(true);
  GameClient::Get<IAppStateManager>()->ChangeAppState(Enumerators::AppState::GAME);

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
  auto* page = dynamic_cast<GamePage*>(GameClient::Get<IUIManager>()->GetPage<GamePage>());
  ASSERT_NE(page, nullptr);
  const auto& sliders = page->GamePageComponent()->Info.starsInfo.sliderStarTimers;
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
}

}  // namespace
