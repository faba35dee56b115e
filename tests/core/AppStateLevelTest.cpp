/*
 * Takes the assembled game into a level and back to the menu, and compares the state dump and the
 * hint controller on both sides. The first half asserts that there are drops and a visible hint
 * hand; without them the clearing checked in the second half would prove nothing.
 */
#include <gtest/gtest.h>

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "engine/scene/SceneObject.h"
#include "game/GameController.h"
#include "game/HintController.h"
#include "tests/support/HeadlessGame.h"

using namespace Tovik::Pigmora;
using Enumerators::AppState;

namespace {

// The whole game: a level with its hint showing, then back to the main menu.
TEST(AppStateLevel, EnteringTheMainMenuDuringALevelClearsTheDropsAndHidesTheHintHand) {
  TestSupport::HeadlessGame game;
  game.RunUntil(8);
  ASSERT_EQ(game.Dump()["appState"], "MAIN_MENU");
  HintController* hints = GameClient::Get<IGameManager>()->GameController()->HintController();
  hints->SetIsHintShow(true);  // the level starts with its hint
  GameClient::Get<IAppStateManager>()->ChangeAppState(AppState::GAME);
  game.RunFrames(60);
  nlohmann::ordered_json dump = game.Dump();
  ASSERT_EQ(dump["currentPage"], "GamePage");
  ASSERT_GT(dump["level"]["dropCount"].get<int>(), 0);
  ASSERT_TRUE(dump["level"]["hintShowing"].get<bool>());
  // Must stop the test when null, because the next line goes through the pointer.
  ASSERT_NE(hints->HintHand(), nullptr);
  ASSERT_TRUE(hints->HintHand()->Object().ActiveInHierarchy());

  GameClient::Get<IAppStateManager>()->ChangeAppState(AppState::MAIN_MENU);
  // A single frame is allowed: by its end the drops must be gone and the hand hidden.
  game.RunFrames(1);
  dump = game.Dump();
  EXPECT_EQ(dump["appState"], "MAIN_MENU");
  EXPECT_EQ(dump["currentPage"], "MenuPage");
  EXPECT_EQ(dump["level"]["dropCount"], 0);
  EXPECT_EQ(dump["level"]["hintShowing"], false);
  EXPECT_EQ(dump["level"]["isGameRunning"], false);
  EXPECT_FALSE(hints->IsHintShow());
  EXPECT_FALSE(hints->HintHand()->Object().ActiveInHierarchy());
}

}  // namespace
