/*
 * Runs the real ScenesManager among fake UI and app-state services, and checks how it learns the
 * current scene and follows a background load. The entry object in the game scene builds the
 * services in the first frame, so each test loads that scene and runs a frame before it calls
 * Service(). Calls to the UI manager land in log; the app-state fake writes to a log of its own,
 * which keeps the comparisons to UI calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/App/GameClient.h"
#include "core/App/GameScenes.h"
#include "core/App/MainApp.h"
#include "core/ScenesManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/core/FakeServices.h"
#include "tests/core/FakeStateServices.h"

using namespace Tovik::Pigmora;

namespace {

class ScenesManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameClient::ResetInstance([this](ServiceLocatorBase& l) {
      l.AddService<IUIManager>(std::make_unique<Tests::RecordingUIManager>(log));
      l.AddService<IAppStateManager>(std::make_unique<Tests::FakeAppStateManager>(startLog));
      l.AddService<IScenesManager>(std::make_unique<ScenesManager>());
    });
    scenes->RegisterScene(GameScenes::kGamePart, [](Engine::Scene&) {
      Engine::SceneObject::Create(GameScenes::kMainAppObject)->AddComponent<MainApp>();
    });
    scenes->RegisterScene(GameScenes::kMenu, nullptr);
  }
  void TearDown() override {
    // The entry object goes first, while the scene manager and the client both still exist,
    // because its destruction disposes the services. If no scene was loaded there is no instance
    // to destroy.
    if (MainApp* app = MainApp::Instance()) Engine::SceneObject::DestroyImmediate(&app->Object());
    scenes.reset();
    GameClient::ResetInstance();
  }
  ScenesManager& Service() { return *dynamic_cast<ScenesManager*>(GameClient::Get<IScenesManager>()); }

  Tests::StateLog log;
  Tests::Log startLog;
  Engine::Runtime runtime;
  std::unique_ptr<Engine::SceneManager> scenes = std::make_unique<Engine::SceneManager>(runtime);
};

TEST_F(ScenesManagerTest, TheStartingGameSceneIsReadAtInitAndItsPagesHidden) {
  scenes->LoadScene(GameScenes::kGamePart);
  runtime.RunFrame();
  // Nobody asked for a scene change here: the name comes from the scene that was already loaded
  // when the service was initialised.
  EXPECT_EQ(ScenesManager::CurrentSceneName(), "GamePart");
  EXPECT_TRUE(Service().IsLoadedScene());
  EXPECT_EQ(log, (Tests::StateLog{"HideAllPages"}));
}

TEST_F(ScenesManagerTest, TheMenuSceneLoadsInTheBackgroundReportingProgress) {
  scenes->LoadScene(GameScenes::kGamePart);
  runtime.RunFrame();
  // Drops the HideAllPages of the start, so the final check covers the change of scene alone.
  log.clear();
  Service().ChangeScene(Enumerators::SceneType::MAIN_MENU);
  EXPECT_FALSE(Service().IsLoadedScene());
  std::vector<int> progress;
  // The limit of 20 frames turns a load that never ends into a failed assertion instead of an
  // endless loop.
  for (int frame = 0; frame < 20 && !Service().IsLoadedScene(); ++frame) {
    runtime.RunFrame();
    progress.push_back(Service().SceneLoadingProgress());
  }
  ASSERT_TRUE(Service().IsLoadedScene());
  EXPECT_EQ(ScenesManager::CurrentSceneName(), "Menu");
  // Progress falls back to 0 in the frame that completes the load. That frame was sampled too, so
  // its 0 is taken off before the order is checked.
  EXPECT_EQ(Service().SceneLoadingProgress(), 0);
  // Progress rose across the frames of the load, in whole percent.
  progress.pop_back();
  ASSERT_GE(progress.size(), 2u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // A sorted list may still be flat, so this makes sure that progress really moved.
  EXPECT_GT(progress.back(), progress.front());
  EXPECT_TRUE(log.empty()) << "the menu scene hides no pages";
}

}  // namespace
