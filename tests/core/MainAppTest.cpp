/*
 * Takes the entry component MainApp through scene loads and frames, and checks when it builds the
 * services, that one instance survives, when it disposes them and which scene loads it reports.
 * The fixture registers scenes whose builders create the entry objects; a test loads a scene, runs
 * frames and compares the shared log with the expected start-up or disposal lines. Loading a scene
 * makes the instance at once, but the services appear only in the first frame, so the order of
 * loads and frames matters in each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "engine/runtime/Subscription.h"
#include "core/App/GameClient.h"
#include "core/App/MainApp.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/core/FakeServices.h"

using namespace Tovik::Pigmora;

namespace {

class MainAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This hands over the registration function without running it: no client exists until an
    // entry object has its first frame. The fakes write into log by reference.
    GameClient::ResetInstance([this](ServiceLocatorBase& l) { Tests::RegisterFakes(l, log); });
    // "First" holds one entry object, "Twins" two; "Second" none.
    scenes->RegisterScene("First", [this](Engine::Scene&) {
      auto* app = Engine::SceneObject::Create("MainApp")->AddComponent<MainApp>();
      // The handle outlives the object it watches, so a test can still ask about an entry object
      // after it has been destroyed.
      created.push_back(app->Object().Alive());
      // Subscribed before the scene's own load notification goes out.
      subscriptions +=
          app->OnLevelWasLoadedEvent.Add([this](std::any index) { reported.push_back(std::any_cast<int>(index)); });
    });
    scenes->RegisterScene("Second", nullptr);
    scenes->RegisterScene("Twins", [this](Engine::Scene&) {
      for (int i = 0; i < 2; ++i) {
        auto* app = Engine::SceneObject::Create("MainApp")->AddComponent<MainApp>();
        created.push_back(app->Object().Alive());
      }
    });
  }
  void TearDown() override {
    // The scene manager goes before the client, so an entry object that goes down with it can
    // still reach its services.
    scenes.reset();
    GameClient::ResetInstance();
  }

  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }
  // The shared pointer itself stays set; it is the inner pointer that turns null when the object
  // is destroyed.
  static bool Alive(const std::shared_ptr<Engine::SceneObject* const>& object) { return *object != nullptr; }

  Tests::Log log;
  std::vector<int> reported;
  std::vector<std::shared_ptr<Engine::SceneObject* const>> created;
  // Declared before scenes, which is built on it, and so destroyed after it.
  Engine::Runtime runtime;
  std::unique_ptr<Engine::SceneManager> scenes = std::make_unique<Engine::SceneManager>(runtime);
  Engine::SubscriptionSet subscriptions;
};

// Each round finishes for all three services before the next begins, and the first app state is
// requested only after the last AfterInit.
const Tests::Log kStartUp{"First constructed",
                          "Second constructed",
                          "FakeAppStateManager constructed",
                          "First Init",
                          "Second Init",
                          "FakeAppStateManager Init",
                          "First AfterInit",
                          "Second AfterInit",
                          "FakeAppStateManager AfterInit",
                          "ChangeAppState APP_INIT_LOADING"};
const Tests::Log kDisposal{"First Dispose", "Second Dispose", "FakeAppStateManager Dispose"};

TEST_F(MainAppTest, BuildsAndInitialisesTheServicesWhenItBeginsRunning) {
  scenes->LoadScene("First");
  EXPECT_EQ(MainApp::Instance(), (*created[0])->GetComponent<MainApp>());
  EXPECT_EQ(runtime.GetClock().TargetFrameRate(), 60);
  EXPECT_TRUE(runtime.GetClock().NeverSleep());
  EXPECT_FALSE(GameClient::HasInstance());
  EXPECT_TRUE(log.empty());

  RunFrames(1);
  EXPECT_TRUE(GameClient::HasInstance());
  EXPECT_EQ(log, kStartUp);
  RunFrames(5);
  EXPECT_EQ(log, kStartUp);
}

TEST_F(MainAppTest, EntryObjectSurvivesSceneLoads) {
  scenes->LoadScene("First");
  RunFrames(1);
  scenes->LoadScene("Second");
  RunFrames(1);
  ASSERT_TRUE(Alive(created[0]));
  EXPECT_EQ(MainApp::Instance(), (*created[0])->GetComponent<MainApp>());
  EXPECT_EQ(log, kStartUp);
}

TEST_F(MainAppTest, SecondEntryObjectFromAReloadDestroysItselfAndBuildsNothing) {
  scenes->LoadScene("First");
  RunFrames(1);
  // The first entry object outlived its scene, so the builder now adds a second beside it. The
  // later one has to give way, and the services must not be built again.
  scenes->LoadScene("First");  // a second entry object
  ASSERT_EQ(created.size(), 2u);
  RunFrames(2);
  EXPECT_FALSE(Alive(created[1]));
  ASSERT_TRUE(Alive(created[0]));
  EXPECT_EQ(MainApp::Instance(), (*created[0])->GetComponent<MainApp>());
  EXPECT_EQ(log, kStartUp);
}

TEST_F(MainAppTest, TwoEntryObjectsInTheFirstSceneInitialiseOnce) {
  scenes->LoadScene("Twins");
  RunFrames(2);
  EXPECT_TRUE(Alive(created[0]));
  EXPECT_FALSE(Alive(created[1]));
  EXPECT_EQ(log, kStartUp);  // destroying the second disposed nothing either
}

TEST_F(MainAppTest, DestroyingAnEntryObjectThatIsNotTheInstanceDisposesNothing) {
  scenes->LoadScene("Twins");
  // No frame has run, so this object goes while it is not the instance. The log must then hold the
  // start-up lines alone, without a Dispose.
  Engine::SceneObject::DestroyImmediate(*created[1]);  // before it could destroy itself
  RunFrames(1);
  EXPECT_EQ(log, kStartUp);
}

TEST_F(MainAppTest, DestroyingTheInstanceDisposesEveryServiceInOrder) {
  scenes->LoadScene("First");
  RunFrames(1);
  // With the start-up lines gone, the comparison sees nothing but what the destruction logs, and
  // no frame is needed for that.
  log.clear();
  Engine::SceneObject::DestroyImmediate(*created[0]);
  EXPECT_EQ(log, kDisposal);
  EXPECT_EQ(MainApp::Instance(), nullptr);
  // Scene loads after that reach nobody.
  scenes->LoadScene("Second");
  RunFrames(1);
  EXPECT_EQ(log, kDisposal);
}

TEST_F(MainAppTest, TheStartingSceneIsNotReportedButLaterLoadsAreWithTheirBuildIndex) {
  scenes->LoadScene("First");
  RunFrames(3);
  EXPECT_TRUE(reported.empty());

  scenes->LoadScene("Second");
  // Build indices follow the order of registration: First is 0, Second 1, Twins 2.
  EXPECT_EQ(reported, (std::vector<int>{1}));
  // The new entry object subscribes to the same list, so a report of its own would show up as an
  // extra 0.
  scenes->LoadScene("First");  // its second entry object reports nothing of its own
  EXPECT_EQ(reported, (std::vector<int>{1, 0}));
  RunFrames(1);
  scenes->LoadSceneAsync("Second");
  // A background load is reported once it has completed, so enough frames for the whole load are
  // run, plus one.
  RunFrames(Engine::SceneManager::kAsyncLoadFrames + 1);
  EXPECT_EQ(reported, (std::vector<int>{1, 0, 1}));
}

TEST_F(MainAppTest, ScenesLoadedBeforeItBeginsRunningAreNotReported) {
  scenes->LoadScene("First");
  scenes->LoadScene("Second");  // before the first frame: nothing runs yet
  EXPECT_TRUE(reported.empty());
  RunFrames(1);
  EXPECT_EQ(log, kStartUp);
}

}  // namespace
