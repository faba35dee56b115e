/*
 * Checks which events reach the events log, on which channel and with which parameters, when the
 * analytics service is called directly, through the GameAnalytics helpers or by a whole game
 * start. Firebase events are logged at once, while Facebook events are held back until the SDK has
 * reported that it is ready. Tests of the later behaviour therefore step past that point first,
 * note how many lines the log holds and compare only what follows. Lines are compared as ordered
 * JSON, so the order of the parameters counts as well as their values.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/App/GameClient.h"
#include "core/App/GameScenes.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "engine/host/EngineModules.h"
#include "engine/platform/Storage.h"
#include "engine/platform/sdk/FacebookSdk.h"
#include "services/AnalyticsManager.h"
#include "services/FacebookManager.h"
#include "services/GameAnalytics.h"
#include "tests/services/EventsLogFile.h"
#include "tests/support/ScratchFolder.h"
#include "tests/services/FakeDataManager.h"
#include "tests/services/ServicesFixture.h"

using namespace Tovik::Pigmora;
using Enumerators::AnalyticEventType;
using Enumerators::AnalyticType;
using nlohmann::ordered_json;

namespace {

constexpr AnalyticType kFacebook = AnalyticType::FACEBOOK_ANAlYTICS;
constexpr AnalyticType kFirebase = AnalyticType::FIREBASE;

// The event lines without the frame: channel, name, parameters.
std::vector<ordered_json> Events(const Tests::EventsLogFile& log) {
  std::vector<ordered_json> events;
  for (auto line : log.Lines()) {
    // A frame number would tie every comparison to timing. Only the whole-game test checks frames,
    // and it reads the log directly.
    line.erase("frame");
    events.push_back(line);
  }
  return events;
}

// The keys go in as channel, name, params because ordered_json compares objects in insertion
// order: the same pairs in another order would not be equal to a log line.
ordered_json Event(const char* channel, const std::string& name, ordered_json params) {
  return ordered_json{{"channel", channel}, {"name", name}, {"params", std::move(params)}};
}

class AnalyticsManagerTest : public Tests::ServicesFixture {
 protected:
  // The Facebook and analytics services, as the locator registers them (analytics right after
  // Facebook), over a data service that is not under test.
  void Start() {
    StartServices([](ServiceLocatorBase& locator) {
      locator.AddService<IDataManager>(std::make_unique<Tests::FakeDataManager>());
      locator.AddService<IFacebookManager>(std::make_unique<FacebookManager>());
      locator.AddService<IAnalyticsManager>(std::make_unique<AnalyticsManager>());
    });
    analytics = GameClient::Get<IAnalyticsManager>();
  }
  // Frames until the Facebook SDK has reported that it is ready, and the start-up events.
  void StartAndWaitForFacebook() {
    Start();
    // Frames count from 0 and the SDK is ready on frame kInitFrames, so one frame more than that
    // number has to run to include it.
    RunFrames(Engine::FacebookSdk::kInitFrames + 1);
    ASSERT_TRUE(GameClient::Get<IFacebookManager>()->IsInitialized());
    // From here on the start-up events count as old: EventsSinceStart cuts this many lines off the
    // front.
    startLines = log.Lines().size();
  }
  std::vector<ordered_json> EventsSinceStart() const {
    auto events = Events(log);
    // The log only grows during a test, so startLines never exceeds the number of events. After a
    // bare Start it is still 0 and nothing is cut.
    events.erase(events.begin(), events.begin() + static_cast<long>(startLines));
    return events;
  }

  // Opened when the fixture is constructed, before the test body calls Start, so the start-up
  // events land in the file too.
  Tests::EventsLogFile log;
  IAnalyticsManager* analytics = nullptr;
  std::size_t startLines = 0;
};

// The whole game, as the program starts it: entry object, locator, both passes, frames.
TEST(AnalyticsOnStartTest, AFreshStartSendsAppStartedToFirebaseAtOnceAndToFacebookOnceTheSdkIsReady) {
  // The SDK object is shared by the whole process. Without this reset, a test run earlier could
  // leave it initialized, and the Facebook event would not wait for frame kInitFrames.
  Engine::FacebookSdk::Current().Reset();
  Tests::EventsLogFile log;
  TestSupport::ScratchFolder storage;  // the real data service saves when disposed
  Engine::Storage::SetDataDir(storage.Path());
  {
    Engine::EngineModules modules;  // the engine of a real headless run
    Engine::Runtime& runtime = modules.runtime;
    Engine::SceneManager& scenes = modules.scenes;
    GameClient::ResetInstance();
    GameScenes::Register(scenes);
    GameScenes::LoadFirst(scenes);
    // The loop has to go beyond frame kInitFrames, or the Facebook half of the pair would not be
    // logged yet.
    for (int frame = 0; frame < 30; ++frame) runtime.RunFrame();
    // The data service saves while it is being disposed of, so this has to come before the data
    // directory is set back to empty below.
    GameScenes::Shutdown(scenes);
    Engine::FacebookSdk::Current().Reset();
  }
  Engine::Storage::SetDataDir({});

  const ordered_json data = {{"data", "App was started"}};
  std::vector<ordered_json> preloader;
  // Other start-up events may be in the log. Only the two copies of this one matter, and they must
  // appear in the order sent: Firebase on frame 0, then Facebook.
  for (const auto& line : log.Lines())
    if (line["name"] == "PRELOADER_COMPLETE") preloader.push_back(line);
  ASSERT_EQ(preloader.size(), 2u) << log.Text();
  EXPECT_EQ(preloader[0],
            (ordered_json{{"frame", 0}, {"channel", "FIREBASE"}, {"name", "PRELOADER_COMPLETE"}, {"params", data}}));
  EXPECT_EQ(preloader[1], (ordered_json{{"frame", Engine::FacebookSdk::kInitFrames},
                                        {"channel", "FACEBOOK"},
                                        {"name", "PRELOADER_COMPLETE"},
                                        {"params", data}}));
}

// Only one Facebook event is held back at a time. The start-up event gives way to SHOP_OPEN, that
// to Custom_Event and that to EXTRA_MOVES_USE, whose name and empty data are what the flush finds.
TEST_F(AnalyticsManagerTest, OfThreeFacebookEventsBeforeTheSdkIsReadyOnlyTheLastIsSentOnceWhenItIs) {
  Start();
  analytics->ThrowAnalyticsEvent(AnalyticEventType::SHOP_OPEN, kFacebook, "shop open");
  analytics->ThrowAnalyticsEvent("Custom_Event", kFacebook, "second");
  analytics->ThrowAnalyticsEvent(AnalyticEventType::EXTRA_MOVES_USE, kFacebook, "");
  EXPECT_TRUE(log.Channel("FACEBOOK").empty());

  // The 30 frames past the flush give a repeated send time to show up, which would break the count
  // of one below.
  RunFrames(Engine::FacebookSdk::kInitFrames + 30);

  const auto facebook = log.Channel("FACEBOOK");
  ASSERT_EQ(facebook.size(), 1u) << log.Text();
  EXPECT_EQ(facebook[0]["name"], "EXTRA_MOVES_USE");
  EXPECT_EQ(facebook[0]["params"], (ordered_json{{"data", ""}}));
}

// The held name and the held data are replaced separately. A several-value event changes only the
// name, so LEVEL_START goes out with the text of the start-up event, and its own level number is
// not sent.
TEST_F(AnalyticsManagerTest, ASeveralValueEventHeldBackIsFlushedUnderItsNameWithTheLastSingleValueData) {
  Start();  // holds back PRELOADER_COMPLETE with "App was started"
  analytics->ThrowMultiAnalyticsEvent(AnalyticEventType::LEVEL_START, kFacebook,
                                      {{"level number", std::any(std::string("1"))}});
  RunFrames(Engine::FacebookSdk::kInitFrames + 1);

  const auto facebook = log.Channel("FACEBOOK");
  ASSERT_EQ(facebook.size(), 1u) << log.Text();
  EXPECT_EQ(facebook[0]["name"], "LEVEL_START");
  EXPECT_EQ(facebook[0]["params"], (ordered_json{{"data", "App was started"}}));
}

TEST_F(AnalyticsManagerTest, AfterTheFlushFacebookEventsGoOutDirectlyWithTheirOwnValues) {
  StartAndWaitForFacebook();
  analytics->ThrowMultiAnalyticsEvent("Level_2_Start", kFacebook, {{"level number", std::any(std::string("2"))}});
  analytics->ThrowAnalyticsEvent(AnalyticEventType::LEVEL_HINT_USE, kFacebook, "");
  // With nothing held back any more, these frames must add no further copy of either event.
  RunFrames(30);

  EXPECT_EQ(EventsSinceStart(), (std::vector<ordered_json>{
                                    Event("FACEBOOK", "Level_2_Start", {{"level number", "2"}}),
                                    Event("FACEBOOK", "LEVEL_HINT_USE", {{"data", ""}}),
                                }));
}

// The integer 12 stays a number for Facebook and becomes "12" for Firebase. The bool is logged as
// the text "True" on both channels, so it is the count that tells the two apart.
TEST_F(AnalyticsManagerTest, FirebaseGetsTheTextFormOfEveryValueAndFacebookKeepsItsType) {
  StartAndWaitForFacebook();
  const ObjectDictionary values{
      {"text", std::any(std::string("7"))}, {"count", std::any(12)}, {"flag", std::any(true)}};
  analytics->ThrowMultiAnalyticsEvent("Typed", kFacebook, values);
  analytics->ThrowMultiAnalyticsEvent("Typed", kFirebase, values);

  EXPECT_EQ(EventsSinceStart(), (std::vector<ordered_json>{
                                    Event("FACEBOOK", "Typed", {{"text", "7"}, {"count", 12}, {"flag", "True"}}),
                                    Event("FIREBASE", "Typed", {{"text", "7"}, {"count", "12"}, {"flag", "True"}}),
                                }));
}

// The casts make route values that are neither of the two channels. Both the single-value and the
// several-value call must drop such an event without throwing.
TEST_F(AnalyticsManagerTest, AnEventOnAnUnknownRouteIsDropped) {
  StartAndWaitForFacebook();
  analytics->ThrowAnalyticsEvent(AnalyticEventType::SHOP_OPEN, static_cast<AnalyticType>(2), "shop open");
  analytics->ThrowMultiAnalyticsEvent(AnalyticEventType::LEVEL_START, static_cast<AnalyticType>(-1), {});
  EXPECT_TRUE(EventsSinceStart().empty());
}

TEST_F(AnalyticsManagerTest, AValueOfAKindNoChannelTakesIsRefusedNamingTheParameter) {
  StartAndWaitForFacebook();
  // A type local to this test cannot be one that the service knows how to convert.
  struct Record {};
  try {
    analytics->ThrowMultiAnalyticsEvent("Odd", kFirebase, {{"record", std::any(Record{})}});
    // Reached only if the call above did not throw. An exception of another type is not caught
    // here and fails the test as well.
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("\"record\""), std::string::npos) << e.what();
  }
}

// The events the game throws, through the helpers its screens and controllers call.

TEST_F(AnalyticsManagerTest, TheSettingsSwitchesSendTheirStateToFacebookThenFirebase) {
  StartAndWaitForFacebook();
  using GameAnalytics::Switch;
  struct Case {
    Switch which;
    bool isOn;
    const char* name;
    const char* data;
  };
  const Case cases[] = {
      {Switch::Sounds, true, "SOUNDS_ON", "True"},       {Switch::Sounds, false, "SOUNDS_OFF", "False"},
      {Switch::Music, true, "MUSIC_ON", "True"},         {Switch::Music, false, "MUSIC_OFF", "False"},
      {Switch::Vibration, true, "VIBRATION_ON", "True"}, {Switch::Vibration, false, "VIBRATION_OFF", "False"},
  };
  std::vector<ordered_json> expected;
  // Each case adds two expected events, Facebook before Firebase, so the six cases make twelve.
  // One comparison at the end checks the order across switches as well as the contents.
  for (const Case& c : cases) {
    GameAnalytics::ThrowSwitchState(*analytics, c.which, c.isOn);
    expected.push_back(Event("FACEBOOK", c.name, {{"data", c.data}}));
    expected.push_back(Event("FIREBASE", c.name, {{"data", c.data}}));
  }
  EXPECT_EQ(EventsSinceStart(), expected);
}

// The helpers take a level index that starts at 0 and report index + 1. Index 29 is level 30 and
// gives four events, two general and two numbered. Index 30 is level 31 and gives only the two
// general ones, as do the completed level 31 and the failed level 32, so ten events are expected.
TEST_F(AnalyticsManagerTest, LevelsUpToThirtyAlsoSendTheirNumberedEventsAndLaterOnesOnlyTheGeneralOnes) {
  StartAndWaitForFacebook();
  GameAnalytics::ThrowLevelStart(*analytics, 29);  // n = 30
  GameAnalytics::ThrowLevelStart(*analytics, 30);  // n = 31
  GameAnalytics::ThrowLevelComplete(*analytics, 30, 2, 1);
  GameAnalytics::ThrowLevelFailed(*analytics, 31);

  std::vector<std::string> names;
  for (const auto& event : EventsSinceStart())
    names.push_back(event["channel"].get<std::string>() + " " + event["name"].get<std::string>());
  EXPECT_EQ(names, (std::vector<std::string>{
                       "FACEBOOK LEVEL_START",
                       "FIREBASE LEVEL_START",
                       "FACEBOOK Level_30_Start",
                       "FIREBASE Level_30_Start",
                       "FACEBOOK LEVEL_START",
                       "FIREBASE LEVEL_START",
                       "FACEBOOK LEVEL_COMPLETE",
                       "FIREBASE LEVEL_COMPLETE",
                       "FACEBOOK LEVEL_FAILED",
                       "FIREBASE LEVEL_FAILED",
                   }));
}

// Index 4 is reported as level "5", below the limit of 30, so each result gives a general and a
// numbered event on both channels, eight in all. For Facebook a loss carries the number 0 for
// stars and moves, while a win carries "3" and "2" as text. A change that evened out these types
// would fail here.
TEST_F(AnalyticsManagerTest, ALossSendsTheIntegerZeroAndAWinSendsText) {
  StartAndWaitForFacebook();
  GameAnalytics::ThrowLevelFailed(*analytics, 4);
  GameAnalytics::ThrowLevelComplete(*analytics, 4, 3, 2);

  // Facebook keeps the parameter names as written; Firebase takes them with underscores.
  const ordered_json lost = {{"level number", "5"}, {"stars earned", 0}, {"moves left", 0}};
  const ordered_json lostAsText = {{"level_number", "5"}, {"stars_earned", "0"}, {"moves_left", "0"}};
  const ordered_json won = {{"level number", "5"}, {"stars earned", "3"}, {"moves left", "2"}};
  const ordered_json wonForFirebase = {{"level_number", "5"}, {"stars_earned", "3"}, {"moves_left", "2"}};
  EXPECT_EQ(EventsSinceStart(), (std::vector<ordered_json>{
                                    Event("FACEBOOK", "LEVEL_FAILED", lost),
                                    Event("FIREBASE", "LEVEL_FAILED", lostAsText),
                                    Event("FACEBOOK", "Level_5_Failed", lost),
                                    Event("FIREBASE", "Level_5_Failed", lostAsText),
                                    Event("FACEBOOK", "LEVEL_COMPLETE", won),
                                    Event("FIREBASE", "LEVEL_COMPLETE", wonForFirebase),
                                    Event("FACEBOOK", "Level_5_Complete", won),
                                    Event("FIREBASE", "Level_5_Complete", wonForFirebase),
                                }));
}

// Index 11 appears in the event name as 12, followed by the ending that kLastCompleted selects.
// The restart event instead carries its reason as a parameter, under the key "reason" rather than
// "data".
TEST_F(AnalyticsManagerTest, TheLastLevelsEventCarriesItsNumberAndResultWithEmptyData) {
  StartAndWaitForFacebook();
  GameAnalytics::ThrowLastLevel(*analytics, 11, GameAnalytics::kLastCompleted);
  GameAnalytics::ThrowLevelRestarted(*analytics, GameAnalytics::kRestartFromLevelEnd);

  EXPECT_EQ(EventsSinceStart(), (std::vector<ordered_json>{
                                    Event("FACEBOOK", "LEVEL_LAST_12_COMPLETED", {{"data", ""}}),
                                    Event("FIREBASE", "LEVEL_LAST_12_COMPLETED", {{"data", ""}}),
                                    Event("FACEBOOK", "LEVEL_RESTARTED", {{"reason", "From level end"}}),
                                    Event("FIREBASE", "LEVEL_RESTARTED", {{"reason", "From level end"}}),
                                }));
}

}  // namespace
