// The two tutorials in the whole game, headless, with the real services and the game page:
// the control tutorial from a fresh player's first level start to the first win, and the
// extra-moves tutorial from the first loss to the press of the pulsing extra-move button.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EventsLogFile.h"
#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ITutorial.h"
#include "core/Contracts/ITutorialManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/Automation/HintSwipeCommand.h"
#include "game/CurrentMoveController.h"
#include "game/GameController.h"
#include "game/HintController.h"
#include "player/Player.h"
#include "playfield/Liquid.h"
#include "support/HeadlessGame.h"
#include "support/StarterLevels.h"
#include "ui/Pages/GamePage.h"
#include "ui/Pages/GamePageComponent.h"
#include "ui/Tutorials/ExtraMovesTutorial.h"

using namespace Tovik::Pigmora;
using Engine::Vector3;
using Tovik::Tutorial::ITutorialManager;
using TutorialType = Enumerators::TutorialType;

namespace {

// Level 2: three blobs of three colours; a swipe gives the blob where it ends the colour of
// the blob where it starts.
const Vector3 kLevel2Bottom{-0.064f, -4.145f, 0};
const Vector3 kLevel2Top{-0.064f, 4.169f, 0};
const Vector3 kLevel2Left{-3.664f, 0.012f, 0};

constexpr int kMoveCheckFrames = 163;  // 2.7 s from a move to the level check, and a frame
constexpr int kWinPopupFrames = 91;    // 1.5 s from the win check to the win popup, and a frame

class TutorialGame {
 public:
  TutorialGame() {
    for (int i = 0; i < 900 && game.Dump()["appState"] != "MAIN_MENU"; ++i) game.RunFrames(1);
    EXPECT_EQ(game.Dump()["appState"], "MAIN_MENU");
    page = dynamic_cast<GamePage*>(GameClient::Get<IUIManager>()->GetPage<GamePage>());
    EXPECT_NE(page, nullptr);
    eventsAtMenu = log.Lines().size();
  }

  Player& Profile() const { return *GameClient::Get<IPlayerManager>()->LocalPlayer(); }
  ITutorialManager& Tutorials() const { return *GameClient::Get<ITutorialManager>(); }
  GameController& Controller() const { return *GameClient::Get<IGameManager>()->GameController(); }
  const GamePageComponent::PageInfo& Info() const { return page->GamePageComponent()->Info; }
  bool BaseActive() const { return Tutorials().BaseTutorial()->isTutorialActive(); }
  bool ExtraActive() const { return Tutorials().ExtraMoveTutorial()->isTutorialActive(); }

  void StartLevel(int level) {
    Profile().SetCurrentLevel(level);
    GameClient::Get<IAppStateManager>()->ChangeAppState(Enumerators::AppState::GAME);
  }

  // The x scale of btnGetMoreAttempts, btnRestart, btnSettings and btnWatchHint.
  std::vector<float> ButtonScales() const {
    std::vector<float> out;
    for (const Engine::UI::Button* b :
         {Info().btnGetMoreAttempts, Info().btnRestart, Info().btnSettings, Info().btnWatchHint})
      out.push_back(b->GetTransform().LocalScale().x);
    return out;
  }
  std::vector<float> PanelScales() const {
    std::vector<float> out;
    for (const Engine::Transform* t :
         {Info().trImgBackTimer, Info().trImgMoves, Info().trTxtCurrentStep, Info().trTxtLastStep})
      out.push_back(t->LocalScale().x);
    return out;
  }

  // A swipe on the playfield through the real input path.
  void Swipe(Vector3 from, Vector3 to) {
    const ::Liquid& liquid = *Controller().Liquid();
    const Engine::Camera& camera = liquid.cam ? *liquid.cam : *Engine::Camera::Main();
    auto pointAt = [&](Vector3 world) {
      const Vector3 screen = camera.WorldToScreenPoint(world);
      Engine::Input::Current().QueuePointer({screen.x, screen.y});
    };
    pointAt(from);
    Engine::Input::Current().QueueMouseButton(0, true);
    game.RunFrames(1);
    for (int k = 1; k <= 6; ++k) {
      pointAt(Vector3::Lerp(from, to, k / 7.f));
      game.RunFrames(1);
    }
    pointAt(to);
    Engine::Input::Current().QueueMouseButton(0, false);
    game.RunFrames(1);
  }

  // Level 2 with its budget cut to one move, and a move that leaves two colours: its three
  // blobs touch, so that any two moves make it one colour.
  void LoseLevel2() {
    Controller().CurrentMoveController()->StartLevelSteps(1);
    Swipe(kLevel2Top, kLevel2Left);
  }

  bool FollowHintStep() {
    Engine::CustomScriptCommand::Step step = HintSwipeCommand::Definition().start(true);
    if (!step) return false;
    for (int frame = 0;; ++frame) {
      const bool more = step(frame);
      game.RunFrames(1);
      if (!more) return true;
    }
  }

  bool Shows(const std::string& popup) const {
    const auto popups = game.Dump()["popups"];
    return std::find(popups.begin(), popups.end(), popup) != popups.end();
  }

  // "FACEBOOK TUTORIAL_CONTROL_START data=" lines of the tutorial events since the main menu.
  std::vector<std::string> TutorialEvents() const {
    std::vector<std::string> out;
    const auto lines = log.Lines();
    for (std::size_t i = eventsAtMenu; i < lines.size(); ++i) {
      const auto& line = lines[i];
      if (!line.contains("name")) continue;
      const std::string name = line["name"];
      if (name.rfind("TUTORIAL_", 0) != 0) continue;
      out.push_back(line["channel"].get<std::string>() + " " + name + " data=" + line["params"].value("data", "?"));
    }
    return out;
  }

  // The saved record as it is on disk (null before the first save).
  nlohmann::json SavedRecord() const {
    const std::filesystem::path path = std::filesystem::path(game.data.Path()) / "data.dat";
    if (!std::filesystem::exists(path)) return nullptr;
    std::ifstream in(path);
    return nlohmann::json::parse(in);
  }

  Tests::EventsLogFile log;
  // Played on the starter levels, which stay put whatever the shipped catalogue becomes.
  TestSupport::StarterLevels starter;
  TestSupport::HeadlessGame game;
  GamePage* page = nullptr;
  std::size_t eventsAtMenu = 0;
};

TEST(TutorialManagerTest, AFreshPlayersFirstLevelHidesTheButtonsAndShowsTheHintUntilTheFirstWin) {
  TutorialGame t;
  ASSERT_FALSE(t.Profile().IsTutorialBaseFinished());
  const int hints = t.Profile().ExtraHintsCount();
  t.StartLevel(0);
  EXPECT_TRUE(t.BaseActive());
  EXPECT_FALSE(t.ExtraActive());
  EXPECT_EQ(t.TutorialEvents(), (std::vector<std::string>{"FACEBOOK TUTORIAL_CONTROL_START data=",
                                                          "FIREBASE TUTORIAL_CONTROL_START data="}));
  // The buttons shrink away within half a second and stay away; the panels show at once and
  // the page does not scale them out or in.
  t.game.RunFrames(31);
  EXPECT_EQ(t.ButtonScales(), (std::vector<float>{0, 0, 0, 0}));
  EXPECT_EQ(t.PanelScales(), (std::vector<float>{1, 1, 1, 1}));
  t.game.RunFrames(120);
  EXPECT_EQ(t.ButtonScales(), (std::vector<float>{0, 0, 0, 0}));
  EXPECT_EQ(t.PanelScales(), (std::vector<float>{1, 1, 1, 1}));
  // The level's hint shows without a hint taken from the stock.
  EXPECT_EQ(t.game.Dump()["level"]["hintShowing"], true);
  EXPECT_EQ(t.Profile().ExtraHintsCount(), hints);

  ASSERT_TRUE(t.FollowHintStep());
  t.game.RunFrames(kMoveCheckFrames);
  ASSERT_EQ(t.game.Dump()["level"]["isWin"], true);
  EXPECT_TRUE(t.BaseActive()) << "the tutorial ends as the win popup opens";
  EXPECT_FALSE(t.Profile().IsTutorialBaseFinished());
  t.game.RunFrames(kWinPopupFrames);
  ASSERT_TRUE(t.Shows("WinPopup"));
  EXPECT_FALSE(t.BaseActive());
  EXPECT_EQ(t.ButtonScales(), (std::vector<float>{1, 1, 1, 1}));
  EXPECT_TRUE(t.Profile().IsTutorialBaseFinished());
  EXPECT_EQ(t.SavedRecord()["tutorialBaseFinished"], true);
  EXPECT_EQ(t.SavedRecord()["tutorialExtraMovesFinished"], false);
  EXPECT_EQ(t.Profile().ExtraHintsCount(), hints);
  EXPECT_EQ(t.TutorialEvents(),
            (std::vector<std::string>{
                "FACEBOOK TUTORIAL_CONTROL_START data=", "FIREBASE TUTORIAL_CONTROL_START data=",
                "FACEBOOK TUTORIAL_CONTROL_COMPLETE data=", "FIREBASE TUTORIAL_CONTROL_COMPLETE data="}));

  // Never again: a later level start plays no tutorial.
  GameClient::Get<IGameManager>()->RestartGame();
  EXPECT_FALSE(t.BaseActive());
  EXPECT_EQ(t.TutorialEvents().size(), 4u);
}

TEST(TutorialManagerTest, ARestartDuringTheControlTutorialKeepsItAndStartsItAgain) {
  TutorialGame t;
  t.StartLevel(0);
  t.game.RunFrames(40);
  GameClient::Get<IGameManager>()->RestartGame();
  t.game.RunFrames(40);
  EXPECT_TRUE(t.BaseActive());
  EXPECT_FALSE(t.Profile().IsTutorialBaseFinished());
  EXPECT_EQ(t.ButtonScales(), (std::vector<float>{0, 0, 0, 0}));
  EXPECT_EQ(t.game.Dump()["level"]["hintShowing"], true);
  EXPECT_EQ(t.TutorialEvents(), (std::vector<std::string>{
                                    "FACEBOOK TUTORIAL_CONTROL_START data=", "FIREBASE TUTORIAL_CONTROL_START data=",
                                    "FACEBOOK TUTORIAL_CONTROL_START data=", "FIREBASE TUTORIAL_CONTROL_START data="}));
}

TEST(TutorialManagerTest, TheFirstLossPulsesTheExtraMoveButtonWhosePressEndsItAndGrantsMovesFromTheTutorial) {
  TutorialGame t;
  const int stock = t.Profile().ExtraMovesCount();
  t.StartLevel(2);
  t.game.RunFrames(40);
  t.LoseLevel2();
  ASSERT_EQ(t.game.Dump()["level"]["movesLeft"], 0);
  t.game.RunFrames(kMoveCheckFrames);
  const auto level = t.game.Dump()["level"];
  ASSERT_GE(std::count_if(level["colours"].begin(), level["colours"].end(), [](const auto& n) { return n > 0; }), 2)
      << level.dump();
  EXPECT_TRUE(t.ExtraActive());
  EXPECT_TRUE(t.BaseActive()) << "a loss does not end the control tutorial";
  EXPECT_EQ(level["isLose"], false);
  EXPECT_FALSE(t.Shows("GameOverPopup"));
  EXPECT_TRUE(t.Info().objTutorialBackImage->ActiveSelf());
  EXPECT_EQ(t.Controller().CurrentMoveController()->CurrentAdditionalSteps(), stock + 1);

  // The button, shrunk away by the control tutorial, pulses from full size to 1.2 and back.
  const Engine::Transform& button = t.Info().btnGetMoreAttempts->GetTransform();
  float low = 10, high = 0;
  for (int i = 0; i < 150; ++i) {
    t.game.RunFrames(1);
    low = std::min(low, button.LocalScale().x);
    high = std::max(high, button.LocalScale().x);
  }
  EXPECT_NEAR(low, 1.f, 0.01f);
  EXPECT_NEAR(high, 1.2f, 0.01f);
  EXPECT_FALSE(t.Profile().IsTutorialExtraMovesFinished());

  t.game.Click("GamePage", "btnGetMoreAttempts");
  EXPECT_FALSE(t.ExtraActive());
  EXPECT_FALSE(t.Info().objTutorialBackImage->ActiveSelf());
  EXPECT_EQ(t.game.Dump()["level"]["movesLeft"], 2);
  EXPECT_EQ(t.Profile().ExtraMovesCount(), stock);
  EXPECT_TRUE(t.Profile().IsTutorialExtraMovesFinished());
  EXPECT_EQ(t.SavedRecord()["tutorialExtraMovesFinished"], true);
  EXPECT_EQ(t.SavedRecord()["tutorialBaseFinished"], false);
  t.game.RunFrames(60);
  EXPECT_EQ(button.LocalScale().x, 1.f) << "the pulse is over";
  EXPECT_EQ(t.TutorialEvents(),
            (std::vector<std::string>{
                "FACEBOOK TUTORIAL_CONTROL_START data=", "FIREBASE TUTORIAL_CONTROL_START data=",
                "FACEBOOK TUTORIAL_EXTRA_MOVES_START data=", "FIREBASE TUTORIAL_EXTRA_MOVES_START data=",
                "FACEBOOK TUTORIAL_EXTRA_MOVES_COMPLETE data=", "FIREBASE TUTORIAL_EXTRA_MOVES_COMPLETE data="}));
  // The level goes on with the granted moves, and its win ends the control tutorial.
  t.Swipe(kLevel2Bottom, kLevel2Left);
  EXPECT_EQ(t.game.Dump()["level"]["movesLeft"], 1);
  t.game.RunFrames(kMoveCheckFrames + kWinPopupFrames);
  ASSERT_TRUE(t.Shows("WinPopup"));
  EXPECT_FALSE(t.BaseActive());
  EXPECT_TRUE(t.Profile().IsTutorialBaseFinished());
  EXPECT_EQ(t.ButtonScales(), (std::vector<float>{1, 1, 1, 1}));
}

TEST(TutorialManagerTest, FinishedTutorialsNeverRunAgain) {
  TutorialGame t;
  t.Profile().SetIsTutorialBaseFinished(true);
  t.Profile().SetIsTutorialExtraMovesFinished(true);
  t.StartLevel(2);
  EXPECT_FALSE(t.BaseActive());
  EXPECT_EQ(t.game.Dump()["level"]["hintShowing"], false);
  t.game.RunFrames(120);
  EXPECT_EQ(t.ButtonScales(), (std::vector<float>{1, 1, 1, 1})) << "the page's own scale-in";
  t.LoseLevel2();
  t.game.RunFrames(kMoveCheckFrames);
  EXPECT_FALSE(t.ExtraActive());
  EXPECT_EQ(t.game.Dump()["level"]["isLose"], true) << t.game.Dump().dump();
  EXPECT_TRUE(t.Shows("GameOverPopup"));
  EXPECT_FALSE(t.Info().objTutorialBackImage->ActiveSelf());
  EXPECT_TRUE(t.TutorialEvents().empty());
}

TEST(TutorialManagerTest, StoppingATutorialThatIsNotRunningChangesNothing) {
  TutorialGame t;
  const nlohmann::json before = t.SavedRecord();
  t.Tutorials().StopTutotial(TutorialType::BASE);
  t.Tutorials().StopTutotial(TutorialType::EXTRA_MOVES);
  t.game.RunFrames(2);
  EXPECT_FALSE(t.Profile().IsTutorialBaseFinished());
  EXPECT_FALSE(t.Profile().IsTutorialExtraMovesFinished());
  EXPECT_EQ(t.SavedRecord(), before);
  EXPECT_TRUE(t.TutorialEvents().empty());
  // An unknown type plays nothing.
  t.Tutorials().PlayTutorial(static_cast<TutorialType>(7));
  EXPECT_FALSE(t.BaseActive());
  EXPECT_FALSE(t.ExtraActive());
  EXPECT_TRUE(t.TutorialEvents().empty());
}

}  // namespace
