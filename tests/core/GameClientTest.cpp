/*
 * Checks the one shared GameClient: what it registers by default, how a lookup by interface
 * succeeds or fails, and what a reset leaves behind. The instance is built by the first Instance()
 * or Get() call, not by ResetInstance, which only drops the old one and may take a registrar for
 * the next build. Since the instance outlives a single test, the fixture resets it on both sides
 * of each test. Tests of the reset and of constructor lookups replace the game services with
 * logging fakes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IServiceLocator.h"
#include "core/Contracts/ITimerManager.h"
#include "core/Contracts/ITutorialManager.h"
#include "core/Contracts/IUIManager.h"
#include "core/TimerManager.h"
#include "engine/platform/Storage.h"
#include "engine/platform/sdk/FacebookSdk.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "support/ScratchFolder.h"
#include "tests/core/FakeServices.h"
#include "tests/support/HeadlessGame.h"
#include "ui/Tutorials/TutorialManager.h"
#include "ui/UIManager.h"

using namespace Tovik::Pigmora;

namespace {

class GameClientTest : public ::testing::Test {
 protected:
  // The real data service writes the save file when disposed: keep it out of the user's folder.
  void SetUp() override {
    // Set before any instance can be built, so no service sees the normal data folder first.
    Engine::Storage::SetDataDir(storage.Path());
    GameClient::ResetInstance();
    // Services create their objects in Init (the sound containers' root, screens).
    scenes.RegisterScene("GamePart", nullptr);
    scenes.LoadScene("GamePart");
  }
  void TearDown() override {
    // The instance goes first, while the data folder still points at the scratch folder and the
    // fixture's runtime and scenes are still alive.
    GameClient::ResetInstance();
    Engine::FacebookSdk::Current().Reset();
    Engine::Storage::SetDataDir({});
  }
  // Members are destroyed in reverse order. SceneManager is built from the runtime, so it must be
  // declared after it, and the scratch folder outlasts both.
  TestSupport::ScratchFolder storage;
  Engine::Runtime runtime;
  Engine::SceneManager scenes{runtime};
};

// The whole list is compared, so adding, removing or moving a registration fails here and the list
// must be changed along with it.
TEST_F(GameClientTest, RegistersTheGameServicesInTheirFixedOrder) {
  EXPECT_EQ(GameClient::Instance().RegisteredInterfaces(), (std::vector<std::string_view>{
                                                               "Tovik::Pigmora::ITimerManager",
                                                               "Tovik::Pigmora::IInputManager",
                                                               "Tovik::Pigmora::IMobileKeyboardManager",
                                                               "Tovik::Pigmora::ILocalizationManager",
                                                               "Tovik::Pigmora::INetworkManager",
                                                               "Tovik::Pigmora::IPlayerManager",
                                                               "Tovik::Pigmora::ILoadObjectsManager",
                                                               "Tovik::Pigmora::IAppStateManager",
                                                               "Tovik::Pigmora::ISoundManager",
                                                               "Tovik::Pigmora::INotificationManager",
                                                               "Tovik::Pigmora::IUIManager",
                                                               "Tovik::Pigmora::IScenesManager",
                                                               "Tovik::Pigmora::IDataManager",
                                                               "Tovik::Pigmora::IScreenOrientationManager",
                                                               "Tovik::Pigmora::IGameManager",
                                                               "Tovik::Pigmora::IMenuManager",
                                                               "Tovik::Pigmora::IAdsManager",
                                                               "Tovik::Pigmora::IFacebookManager",
                                                               "Tovik::Pigmora::IAnalyticsManager",
                                                               "Tovik::Pigmora::IFirebaseDatabase",
                                                               "Tovik::Tutorial::ITutorialManager",
                                                           }));
}

// A dynamic_cast gives null both for a missing service and for one of another class, so each check
// covers the two cases. The last line compares addresses: repeated calls must return the same
// object, not a copy.
TEST_F(GameClientTest, GetFindsTheServiceClassBehindEachInterface) {
  EXPECT_NE(dynamic_cast<TimerManager*>(GameClient::Get<ITimerManager>()), nullptr);
  EXPECT_NE(dynamic_cast<UIManager*>(GameClient::Get<IUIManager>()), nullptr);
  EXPECT_NE(dynamic_cast<Tovik::Tutorial::TutorialManager*>(GameClient::Get<Tovik::Tutorial::ITutorialManager>()),
            nullptr);
  EXPECT_EQ(&GameClient::Instance(), &GameClient::Instance());
}

// The entry object runs Init and AfterInit over the real services in the first frame; the
// shutdown runs Dispose over them. None of the passes may fail.
TEST(GameClientPasses, EveryPassRunsOverTheGameServices) {
  // Written with TEST, so the fixture's reset and scene loading do not run around the headless
  // game.
  TestSupport::HeadlessGame game;
  game.RunFrames(2);
  EXPECT_TRUE(GameClient::HasInstance());
}

TEST_F(GameClientTest, UnregisteredInterfaceFailsNamingIt) {
  try {
    // Nothing registers the locator's own interface, which makes it a handy unknown key. If Get
    // returned normally, FAIL would end the test; an exception that is not a runtime_error escapes
    // the catch and also fails it.
    GameClient::Get<IServiceLocator>();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Service Tovik::Pigmora::IServiceLocator is not registered!");
  }
}

// The log is the evidence. Building once gives three "constructed" lines; after the reset there
// are still exactly three, where a disposing reset would have added "First Dispose" and more. The
// next Instance() call brings the count to 2 * 3 = 6, so new services were constructed instead of
// the old ones being reused.
TEST_F(GameClientTest, ResetForgetsTheLocatorWithoutDisposingIt) {
  Tests::Log log;
  const GameClient::Registrar fakes = [&](ServiceLocatorBase& l) { Tests::RegisterFakes(l, log); };
  const Tests::Log constructed{"First constructed", "Second constructed", "FakeAppStateManager constructed"};
  GameClient::ResetInstance(fakes);
  GameClient::Instance();
  EXPECT_TRUE(GameClient::HasInstance());
  GameClient::ResetInstance(fakes);
  EXPECT_FALSE(GameClient::HasInstance());
  EXPECT_EQ(log, constructed);
  GameClient::Instance();
  EXPECT_EQ(log.size(), 2 * constructed.size());
}

// A service constructor that looks up a service would start a second locator: refused.
class LooksUpInConstructor : public Tests::FakeService<Tests::IFakeFirst> {
 public:
  // The base class is complete by the time the body runs, so the log already holds "LooksUp
  // constructed" when the lookup is made. The locator is still being built at that point.
  explicit LooksUpInConstructor(Tests::Log& log) : FakeService("LooksUp", log) { GameClient::Get<Tests::IFakeFirst>(); }
};

TEST_F(GameClientTest, LookupFromAServiceConstructorFails) {
  Tests::Log log;
  GameClient::ResetInstance(
      [&](ServiceLocatorBase& l) { l.AddService<Tests::IFakeFirst>(std::make_unique<LooksUpInConstructor>(log)); });
  // The expected type matters: the error for an unregistered interface is a runtime_error, which
  // is not a logic_error, so it would not satisfy this check. Afterwards no half-built instance
  // may remain.
  EXPECT_THROW(GameClient::Instance(), std::logic_error);
  EXPECT_FALSE(GameClient::HasInstance());
}

}  // namespace
