/*
 * Checks that the orientation service keeps three things in step: its own mode, the canvas
 * scaler's reference resolution and the engine's screen orientation. A stub UI manager supplies
 * the canvas and scaler, the two things it keeps, and the fixture fills them in before the
 * services are initialised. Each test then switches the mode through the interface and reads all
 * the results back, with every orientation request recorded in a list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/App/GameClient.h"
#include "core/Contracts/IUIManager.h"
#include "core/ScreenOrientationManager.h"
#include "engine/platform/ScreenOrientation.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"

using namespace Tovik::Pigmora;
using Mode = Enumerators::ScreenOrientationMode;

namespace {

// Only the canvas and its scaler: what the orientation service reads.
class CanvasOnlyUIManager : public IService, public IUIManager {
 public:
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tests::CanvasOnlyUIManager"; }
  Engine::SceneObject* Canvas() const override { return canvas; }
  void SetCanvas(Engine::SceneObject* value) override { canvas = value; }
  Engine::UI::CanvasScaler* CanvasScaler() const override { return scaler; }
  void SetCanvasScaler(Engine::UI::CanvasScaler* value) override { scaler = value; }
  // Pages and popups have no part in these tests, so the rest of the interface answers null or
  // does nothing.
  IUIElement* CurrentPage() const override { return nullptr; }
  void SetCurrentPage(IUIElement*) override {}
  void SetPage(std::type_index, bool) override {}
  void DrawPopup(std::type_index, std::any, bool) override {}
  void HidePopup(std::type_index) override {}
  IUIPopup* GetPopup(std::type_index) override { return nullptr; }
  IUIElement* GetPage(std::type_index) override { return nullptr; }
  void HideAllPages() override {}
  void HideAllPopups() override {}

  // Both pointers are borrowed: the scene owns the canvas object, and the object owns its scaler
  // component.
  Engine::SceneObject* canvas = nullptr;
  Engine::UI::CanvasScaler* scaler = nullptr;
};

class ScreenOrientationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenes.RegisterScene("Main", nullptr);
    // A scene has to be loaded before the canvas is created, so that the object has a scene to
    // belong to.
    scenes.LoadScene("Main");
    GameClient::ResetInstance([](ServiceLocatorBase& locator) {
      locator.AddService<IUIManager>(std::make_unique<CanvasOnlyUIManager>());
      locator.AddService<IScreenOrientationManager>(std::make_unique<ScreenOrientationManager>());
    });
    // The cast reaches the stub's public fields and holds because that very type was registered
    // just above.
    auto* ui = dynamic_cast<CanvasOnlyUIManager*>(GameClient::Get<IUIManager>());
    ui->canvas = Engine::SceneObject::Create("Canvas");
    ui->scaler = ui->canvas->AddComponent<Engine::UI::CanvasScaler>();
    // An upright reference of 1080 by 1920 is the starting point that the tests expect to see
    // swapped and restored.
    ui->scaler->SetReferenceResolution({1080, 1920});
    scaler = ui->scaler;
    // Runs only after the canvas and scaler are in place, so they are there for any service that
    // reads them during Init.
    GameClient::Instance().InitServices();
    orientation = GameClient::Get<IScreenOrientationManager>();
    // Subscribed last, so nothing requested during the set-up counts and a test finds just its own
    // switches in the list.
    _changes = Engine::Screen::OrientationChanged().Add([this](Engine::ScreenOrientation o) { requests.push_back(o); });
  }
  void TearDown() override {
    // Unsubscribed before the orientation is put back, or the reset would be recorded as well. The
    // reset is needed because the screen's orientation is static and would carry over into the
    // next test.
    _changes.Dispose();
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
    GameClient::ResetInstance();
  }

  Engine::Runtime runtime;
  Engine::SceneManager scenes{runtime};
  Engine::UI::CanvasScaler* scaler = nullptr;
  IScreenOrientationManager* orientation = nullptr;
  std::vector<Engine::ScreenOrientation> requests;

 private:
  Engine::Subscription _changes;
};

TEST_F(ScreenOrientationManagerTest, LandscapeSwapsTheReferenceResolutionAndPortraitRestoresIt) {
  EXPECT_EQ(orientation->GetOrientation(), Mode::PORTRAIT);
  orientation->SwitchOrientation(Mode::LANDSCAPE);
  EXPECT_EQ(orientation->GetOrientation(), Mode::LANDSCAPE);
  // The two sides change places, 1080 by 1920 becoming 1920 by 1080, and of the two landscape
  // directions the left one is requested.
  EXPECT_EQ(scaler->ReferenceResolution().x, 1920);
  EXPECT_EQ(scaler->ReferenceResolution().y, 1080);
  EXPECT_EQ(Engine::Screen::Orientation(), Engine::ScreenOrientation::LandscapeLeft);

  orientation->SwitchOrientation(Mode::PORTRAIT);
  EXPECT_EQ(orientation->GetOrientation(), Mode::PORTRAIT);
  EXPECT_EQ(scaler->ReferenceResolution().x, 1080);
  EXPECT_EQ(scaler->ReferenceResolution().y, 1920);
  EXPECT_EQ(Engine::Screen::Orientation(), Engine::ScreenOrientation::Portrait);
}

TEST_F(ScreenOrientationManagerTest, SwitchingToTheOrientationInForceSetsTheSameValuesAgain) {
  orientation->SwitchOrientation(Mode::PORTRAIT);
  orientation->SwitchOrientation(Mode::PORTRAIT);
  // A repeated mode is not skipped: each call makes its own request, so two calls leave two
  // entries, while the resolution stays upright.
  EXPECT_EQ(requests, (std::vector<Engine::ScreenOrientation>{Engine::ScreenOrientation::Portrait,
                                                              Engine::ScreenOrientation::Portrait}));
  EXPECT_EQ(scaler->ReferenceResolution().y, 1920);
  // A value outside the known modes must pass without an exception, a request or a change of mode.
  orientation->SwitchOrientation(static_cast<Mode>(7));  // no such mode: nothing
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_EQ(orientation->GetOrientation(), Mode::PORTRAIT);
}

}  // namespace
