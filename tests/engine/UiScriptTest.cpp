// The host's automation script taps widgets by name: the game's resolver asks the UI where
// a widget is and whether it can be seen, and the tap runs through the real input path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime/Subscription.h"
#include "engine/host/Automation.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetSpace.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Creating the directory again does nothing when it exists, and earlier files stay in place, so
// the tests share it and their files need distinct names.
fs::path Dir() {
  fs::path d = fs::path(PIGMORA_BINARY_DIR) / "test-output" / "ui-script";
  fs::create_directories(d);
  return d;
}

// Runs the host inside the test process, so the hooks can reach the fixture's members, and returns
// the host's exit code.
int RunScript(const std::string& script, const GameHooks& hooks) {
  // One file per test: CTest runs tests in parallel processes.
  const fs::path file =
      Dir() / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".jsonl");
  // The temporary stream is destroyed at the end of this statement, which closes the file and
  // flushes the script before RunHost starts.
  std::ofstream(file) << script;
  std::vector<std::string> args{"pigmora", "--headless", "--script", file.string(), "--frames", "20"};
  std::vector<char*> argv;
  // These pointers lead into the strings of `args`, so `args` must stay unchanged until RunHost
  // returns.
  for (auto& a : args) argv.push_back(a.data());
  // Ends the array as main's argv ends; the count passed below comes from `args` and leaves it
  // out.
  argv.push_back(nullptr);
  return RunHost(static_cast<int>(args.size()), argv.data(), hooks);
}

// The hooks capture `this`, so the fixture has to outlive the run. GoogleTest builds a new fixture
// for each test, so the click counts start at zero.
class UiScriptTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEchoToStderr(false); }
  void TearDown() override { Log::SetEchoToStderr(true); }

  // `centre` is an offset from the middle of the canvas. The label is as large as the button, so a
  // tap at the centre lies over both and must still reach the Button.
  UI::Button* MakeButton(SceneObject* canvas, const char* name, Vector2 centre, Color color) {
    SceneObject* o = SceneObject::Create(name, canvas);
    auto* rect = o->AddComponent<UI::RectTransform>();
    rect->SetSizeDelta({400, 140});
    rect->SetAnchoredPosition(centre);
    o->AddComponent<UI::Image>()->SetColor(color);
    SceneObject* label = SceneObject::Create("Label", o);
    label->AddComponent<UI::RectTransform>()->SetSizeDelta({400, 140});
    auto* text = label->AddComponent<UI::Text>();
    text->SetText(name);
    text->SetFontSize(56);
    return o->AddComponent<UI::Button>();
  }

  GameHooks Menu() {
    GameHooks hooks;
    hooks.setup = [this](HostContext& host) {
      host.scenes.RegisterScene("Main", [this](Scene&) {
        SceneObject::Create("Main Camera")->AddComponent<Camera>();
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<UI::Canvas>();
        canvas->AddComponent<UI::CanvasScaler>();
        play = MakeButton(canvas, "Play", {0, 200}, {0.2f, 0.6f, 0.3f, 1});
        subscriptions += play->onClick.Add([this] { ++playClicks; });
        UI::Button* shop = MakeButton(canvas, "Shop", {0, -200}, {0.6f, 0.3f, 0.2f, 1});
        subscriptions += shop->onClick.Add([this] { ++shopClicks; });
        // Hidden only after its handler is attached, so a click that got through would show up in
        // `shopClicks`.
        shop->Object().SetActive(false);
      });
      host.scenes.LoadScene("Main");
      // One line per screen field, as the game's view holders do it.
      Automation::SetClickResolver([](const std::string& screen, const std::string& field) {
        // The widget is looked up at each click: "MenuPage.Play" gives the field "Play" and the
        // path "Canvas/Play". Any other screen name yields an error.
        SceneObject* widget = screen == "MenuPage" ? SceneObject::Find("Canvas/" + field) : nullptr;
        if (!widget) return ClickTarget::Error("no widget " + screen + "." + field);
        const UI::WidgetLocation where = UI::LocateWidget(*widget);
        if (!where.visible) return ClickTarget::Error(screen + "." + field + " is hidden");
        return ClickTarget::At(where.centre);
      });
    };
    // The resolver is set through a static call rather than on the host, so the run clears it as
    // it ends.
    hooks.teardown = [](HostContext&) { Automation::Clear(); };
    return hooks;
  }

  UI::Button* play = nullptr;
  int playClicks = 0, shopClicks = 0;
  Engine::SubscriptionSet subscriptions;
};

TEST_F(UiScriptTest, ScriptedClickOnANamedButtonClicksItOnce) {
  const std::string shot = (Dir() / "menu.png").string();
  const int rc = RunScript(R"({"frame":2,"click":"MenuPage.Play"}
{"frame":2,"screenshot":")" + shot +
                               R"("}
{"frame":6,"quit":true}
)",
                           Menu());
  EXPECT_EQ(rc, kHostOk);
  EXPECT_EQ(playClicks, 1);
  EXPECT_EQ(shopClicks, 0);
  // Taken while the button was held: it shows its pressed tint (0.78 of its colour).
  Engine::Image image;
  std::string error;
  ASSERT_TRUE(Engine::Image::LoadPng(shot, image, &error)) << error;
  // The button spans x 340 to 740 and y 1090 to 1230, so (390, 1210) is inside it, away from its
  // centre.
  const Color32 pressed = image.AtScreen(540 - 150, 960 + 200 + 50);
  // 0.6 * 0.78 * 255 rounds to 119, while the untinted green would be 153, far outside the
  // tolerance of 3.
  EXPECT_NEAR(pressed.g, std::lround(0.6f * 0.78f * 255), 3);
}

TEST_F(UiScriptTest, ScriptedClickOnAHiddenButtonFailsTheScript) {
  const int rc = RunScript(R"({"frame":2,"click":"MenuPage.Shop"}
{"frame":6,"quit":true}
)",
                           Menu());
  // The resolver's error has to surface as the exit code; the zero count alone would also fit a
  // click that was silently dropped.
  EXPECT_EQ(rc, kHostScriptFailed);
  EXPECT_EQ(shopClicks, 0);
}

}  // namespace
