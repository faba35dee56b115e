/*
 * Pins down which calls a state change makes on the other services, and in what order. Recording
 * doubles for the UI, data, game and menu services write into one shared log, while real managers
 * fill the remaining places in the locator. A test drives ChangeAppState and compares the whole
 * log, so an extra, missing or misplaced call fails it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/App/GameClient.h"
#include "core/AppStateManager.h"
#include "core/LoadObjectsManager.h"
#include "core/NotImplementedException.h"
#include "player/PlayerManager.h"
#include "services/LocalizationManager.h"
#include "services/NotificationManager.h"
#include "tests/core/FakeStateServices.h"

using namespace Tovik::Pigmora;
using Enumerators::AppState;

namespace {

class AppStateManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameClient::ResetInstance([this](ServiceLocatorBase& l) {
      l.AddService<IUIManager>(std::make_unique<Tests::RecordingUIManager>(log));
      l.AddService<ILoadObjectsManager>(std::make_unique<LoadObjectsManager>());
      l.AddService<IDataManager>(std::make_unique<Tests::ReentrantDataManager>(log));
      l.AddService<IPlayerManager>(std::make_unique<PlayerManager>());
      l.AddService<ILocalizationManager>(std::make_unique<LocalizationManager>());
      l.AddService<INotificationManager>(std::make_unique<NotificationManager>());
      l.AddService<IGameManager>(std::make_unique<Tests::RecordingGameManager>(log));
      l.AddService<IMenuManager>(std::make_unique<Tests::RecordingMenuManager>(log));
      l.AddService<IAppStateManager>(std::make_unique<AppStateManager>());
    });
    states = GameClient::Get<IAppStateManager>();
    // Init belongs to IService and not to the state interface, hence the cast. None of the other
    // services is initialised here.
    dynamic_cast<IService*>(states)->Init();
  }
  // The doubles write into log, so the locator is emptied while log still exists.
  void TearDown() override { GameClient::ResetInstance(); }

  // Start-up as the entry object runs it, then forget what it logged.
  void StartUp() {
    // The order matters: the loading state remains current after the first call, so the second is
    // a real change and not a repeat.
    states->ChangeAppState(AppState::APP_INIT_LOADING);
    states->ChangeAppState(AppState::MAIN_MENU);
    log.clear();
  }

  Tests::StateLog log;
  IAppStateManager* states = nullptr;
};

// The flag goes to false first, as at the start of each switch that is carried out, and the menu
// then sets it to true.
const Tests::StateLog kMainMenu{"IsMenuPageOpen = false", "IsMenuPageOpen = true", "StopGame", "HideAllPopups",
                                "SetPage MenuPage"};

TEST_F(AppStateManagerTest, StartUpShowsTheMenuUnderTheLoadingPopupThenEntersTheMenuAgain) {
  EXPECT_EQ(states->AppState(), AppState::NONE);
  states->ChangeAppState(AppState::APP_INIT_LOADING);
  // The data double changes the state from within StartLoadCache, so the complete menu sequence
  // lies between its start and its "done" line. The popup is drawn after that, on top of the menu
  // page.
  Tests::StateLog expected{"IsMenuPageOpen = false", "StartLoadCache"};
  expected.insert(expected.end(), kMainMenu.begin(), kMainMenu.end());
  expected.insert(expected.end(), {"StartLoadCache done", "DrawPopup LoadingPopup"});
  EXPECT_EQ(log, expected);
  // The inner switch stored MAIN_MENU; the outer one, finishing last, stores its own target.
  EXPECT_EQ(states->AppState(), AppState::APP_INIT_LOADING);

  log.clear();
  states->ChangeAppState(AppState::MAIN_MENU);  // the loading popup's animation is over
  EXPECT_EQ(log, kMainMenu);
  EXPECT_EQ(states->AppState(), AppState::MAIN_MENU);
}

// One change of state with the complete log it must leave, in order.
struct Switch {
  AppState from;
  AppState to;
  Tests::StateLog calls;
};

// GoogleTest finds this by the argument's namespace and uses it to name the parameter in its
// output, so it has to stay beside Switch.
void PrintTo(const Switch& c, std::ostream* out) { *out << ToString(c.from) << " to " << ToString(c.to); }

// The plain fixture already derives from Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class AppStateSwitchTest : public AppStateManagerTest, public ::testing::WithParamInterface<Switch> {};

TEST_P(AppStateSwitchTest, EachStateHidesThePopupsAndPicksItsPage) {
  StartUp();
  // StartUp ends in the main menu, so just the other starting states need a change of their own,
  // whose calls are then forgotten.
  if (GetParam().from != AppState::MAIN_MENU) {
    states->ChangeAppState(GetParam().from);
    log.clear();
  }
  states->ChangeAppState(GetParam().to);
  EXPECT_EQ(log, GetParam().calls);
  EXPECT_EQ(states->AppState(), GetParam().to);
}

// The calls follow from the target and not from the state being left: GAME has the same list from
// the menu and from LEVELS, and LEVELS has the same from the menu and from GAME.
INSTANTIATE_TEST_SUITE_P(
    States, AppStateSwitchTest,
    ::testing::Values(
        Switch{AppState::MAIN_MENU,
               AppState::GAME,
               {"IsMenuPageOpen = false", "StartGame", "HideAllPopups", "SetPage GamePage"}},
        Switch{AppState::MAIN_MENU,
               AppState::LEVELS,
               {"IsMenuPageOpen = false", "HideAllPopups", "SetPage LevelPackPage"}},
        Switch{AppState::GAME, AppState::MAIN_MENU, kMainMenu},
        Switch{AppState::GAME, AppState::LEVELS, {"IsMenuPageOpen = false", "HideAllPopups", "SetPage LevelPackPage"}},
        Switch{AppState::LEVELS,
               AppState::GAME,
               {"IsMenuPageOpen = false", "StartGame", "HideAllPopups", "SetPage GamePage"}}));

TEST_F(AppStateManagerTest, SwitchingToTheCurrentStateDoesNothingAtAll) {
  for (AppState state : {AppState::MAIN_MENU, AppState::GAME, AppState::LEVELS}) {
    // Run again in each round, so each state is reached from the main menu with the log emptied.
    StartUp();
    states->ChangeAppState(state);
    // A flag the switch would clear: left as it is.
    GameClient::Get<IMenuManager>()->SetIsMenuPageOpen(true);
    log.clear();
    states->ChangeAppState(state);
    // The streamed part is evaluated when the check has failed, that is when the log has an entry,
    // so front() is not called on an empty log.
    EXPECT_TRUE(log.empty()) << Enumerators::ToString(state) << ": " << log.front();
    EXPECT_TRUE(GameClient::Get<IMenuManager>()->IsMenuPageOpen());
    EXPECT_EQ(states->AppState(), state);
  }
}

// The flag is cleared before the target is looked at, so that one call is logged even though the
// change is refused; the stored state is not touched.
TEST_F(AppStateManagerTest, NoneIsRefusedAfterStartUpOnceTheMenuFlagIsCleared) {
  StartUp();
  GameClient::Get<IMenuManager>()->SetIsMenuPageOpen(true);
  log.clear();
  try {
    states->ChangeAppState(AppState::NONE);
    FAIL() << "no error";
  } catch (const NotImplementedException& e) {
    EXPECT_STREQ(e.what(), "Not Implemented NONE state!");
  }
  EXPECT_EQ(log, (Tests::StateLog{"IsMenuPageOpen = false"}));
  EXPECT_FALSE(GameClient::Get<IMenuManager>()->IsMenuPageOpen());
  EXPECT_EQ(states->AppState(), AppState::MAIN_MENU);
}

}  // namespace
