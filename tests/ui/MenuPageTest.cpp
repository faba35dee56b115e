// The main menu and the menu service through the whole game: the star line, the back key's
// quit question, the background music and the texts in the language in force.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/App/GameClient.h"
#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/ISoundManager.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "services/SoundManager.h"
#include "support/ScratchFolder.h"
#include "tests/ui/MenuAssets.h"
#include "tests/ui/MenuGame.h"
#include "ui/Pages/MenuPage.h"
#include "ui/Popups/LevelClosedPopup.h"

using namespace Tovik::Pigmora;

namespace {

// Press and release get a frame each, so the game sees the key go down and come up again. The
// release also lets a second call count as a new press.
void PressEscape(TestSupport::HeadlessGame& game) {
  Engine::Input::Current().QueueKey(Engine::KeyCode::Escape, true);
  game.RunFrames(1);
  Engine::Input::Current().QueueKey(Engine::KeyCode::Escape, false);
  game.RunFrames(1);
}

// The last entry of the dump's popup list is the one in front; an empty string means that no popup
// is open.
std::string TopPopup(MenuTests::MenuGame& game) {
  const auto popups = game.Dump()["popups"];
  return popups.empty() ? std::string() : popups.back().get<std::string>();
}

TEST(MenuPageTest, TheStarLineReadsTheStarsOverThreePerLevelRecord) {
  std::vector<MenuTests::LevelRecord> levels;
  // The total comes from the number of records: 60 levels at three stars each give the "/180"
  // below, while the results give 3 + 3 + 1 = 7.
  for (int i = 0; i < 60; ++i) levels.push_back({i, 0});
  MenuTests::MenuAssets assets({{0, "FIRST", 0}}, levels);
  MenuTests::MenuGame game;
  game.Player().SetStarsLevelData(10, 3);
  game.Player().SetStarsLevelData(20, 3);
  game.Player().SetStarsLevelData(30, 1);
  // The count follows a new result at once, on the open page.
  EXPECT_EQ(game.Screens()["MenuPage"]["txtCurrentStarsCount"], "7");
  EXPECT_EQ(game.Screens()["MenuPage"]["txtAllStarsCount"], "/180");
  game.Tap("MenuPage", "btnLevels");
  EXPECT_EQ(game.Screens()["LevelPackPage"]["txtCurrentStarsCount"], "7");
  EXPECT_EQ(game.Screens()["LevelPackPage"]["txtAllStarsCount"], "/180");
}

TEST(MenuPageTest, TheMenuShowsTheStarsAgainEachTimeItOpens) {
  MenuTests::MenuGame game;
  game.Tap("MenuPage", "btnLevels");
  // Changed while the level-pack page is up, so the menu has to read the count afresh when it
  // opens again.
  game.Player().SetStarsLevelData(0, 2);
  game.Tap("LevelPackPage", "btnMenu");
  EXPECT_EQ(game.Screens()["MenuPage"]["txtCurrentStarsCount"], "2");
}

TEST(MenuEscapeTest, OnTheMenuTheBackKeyAsksToQuitAgainAndAgain) {
  MenuTests::MenuGame game;
  PressEscape(game.game);
  EXPECT_EQ(TopPopup(game), "QuitGamePopup");
  // Not a toggle: the question shows again, in front.
  game.Ui().DrawPopup<LevelClosedPopup>(3, true);
  // LevelClosedPopup now lies over the quit question, so the question can be on top again only if
  // this press brings it forward. The popup it passes must stay open.
  PressEscape(game.game);
  EXPECT_EQ(TopPopup(game), "QuitGamePopup");
  EXPECT_TRUE(game.Shows("LevelClosedPopup"));
}

// One place away from the bare main menu, given as the taps that lead there from it.
struct Elsewhere {
  const char* where;
  std::vector<std::pair<std::string, std::string>> taps;
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as raw bytes.
void PrintTo(const Elsewhere& c, std::ostream* out) { *out << c.where; }

class MenuEscapeElsewhereTest : public ::testing::TestWithParam<Elsewhere> {};

TEST_P(MenuEscapeElsewhereTest, TheBackKeyDoesNothing) {
  MenuTests::MenuGame game;
  for (const auto& [screen, field] : GetParam().taps) game.Tap(screen, field);
  // Some places already have popups open, so the whole list is compared: the key must neither open
  // one nor close one.
  const auto before = game.Dump()["popups"];
  PressEscape(game.game);
  EXPECT_FALSE(game.Shows("QuitGamePopup"));
  EXPECT_EQ(game.Dump()["popups"], before);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuEscapeElsewhereTest,
                         ::testing::Values(Elsewhere{"settings", {{"MenuPage", "btnSettings"}}},
                                           Elsewhere{"shop", {{"MenuPage", "btnShop"}}},
                                           Elsewhere{"level packs", {{"MenuPage", "btnLevels"}}},
                                           Elsewhere{"levels",
                                                     {{"MenuPage", "btnLevels"}, {"LevelPack[FIRST]", "btnLevelPack"}}},
                                           Elsewhere{"game", {{"MenuPage", "btnPlay"}}}),
                         [](const ::testing::TestParamInfo<Elsewhere>& info) {
                           // GoogleTest allows no spaces in a parameterised test's name, so "level
                           // packs" becomes "levelpacks".
                           std::string name = info.param.where;
                           std::erase(name, ' ');
                           return name;
                         });

TEST(MenuEscapeTest, DuringStartUpTheBackKeyDoesNothing) {
  // Uses HeadlessGame directly because MenuGame would run on to the main menu; 120 frames are 2 s,
  // well inside the loading popup's 7.5 s.
  TestSupport::HeadlessGame game;
  game.RunFrames(120);
  PressEscape(game);
  game.RunFrames(1);
  EXPECT_EQ(game.Dump()["popups"], nlohmann::ordered_json::array({"LoadingPopup"}));
}

// Finds the first background container in the sound manager's list, or null while none has been
// started. The manager keeps ownership.
const SoundContainer* Music() {
  auto* sound = dynamic_cast<SoundManager*>(GameClient::Get<ISoundManager>());
  for (const auto& container : sound->SoundContainers())
    if (container->soundType == Enumerators::SoundType::BACKGROUND) return container.get();
  return nullptr;
}

class BackgroundMusicTest : public ::testing::TestWithParam<bool> {};

TEST_P(BackgroundMusicTest, StartsOneSecondAfterStartUpSilentWhenMusicIsOff) {
  const bool musicOn = GetParam();
  std::string save;
  {
    // A first game produces a save file with the switch set. The inner scope ends it before the
    // second game is built, and the file is read while its data folder still exists.
    TestSupport::HeadlessGame first;
    first.RunFrames(2);
    GameClient::Get<IPlayerManager>()->LocalPlayer()->SetIsMusicOn(musicOn);
    save = TestSupport::ReadFile(first.data / "data.dat");
  }
  // Built without starting, so that the save is in place before Start() runs.
  TestSupport::HeadlessGame game(false);
  game.data.Write("data.dat", save);
  game.Start();
  // 55 and then 65 frames bracket the one second (60 frames) with five frames to spare on either
  // side.
  game.RunFrames(55);
  EXPECT_EQ(Music(), nullptr);
  game.RunFrames(10);
  const SoundContainer* music = Music();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->soundParameters.isLoop);
  // With music off the track is still started, only at volume 0, so a container is expected in
  // both cases.
  EXPECT_EQ(music->audioSource->Volume(), musicOn ? 1.f : 0.f);
}

INSTANTIATE_TEST_SUITE_P(MusicSwitch, BackgroundMusicTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

struct Wording {
  Enumerators::Language language;
  const char* play;
  const char* firstPack;
};

TEST(MenuLanguageTest, TheMenuAndThePacksFollowTheLanguageAtOnce) {
  MenuTests::MenuGame game;
  // Both lists are opened before the language changes, so their texts have to be renewed in place
  // rather than on opening.
  game.Tap("MenuPage", "btnLevels");
  game.Tap("LevelPack[FIRST]", "btnLevelPack");
  auto* menu = dynamic_cast<MenuPage*>(game.Ui().GetPage<MenuPage>());
  // The label is read from the object tree because the menu page is no longer the one shown. The
  // pointer is kept across all three languages, so the same widget must take each new text.
  const Engine::UI::Text* play = menu->ScreenObject()->FindChild("BtnPlay/Label")->GetComponent<Engine::UI::Text>();
  ASSERT_NE(play, nullptr);
  for (const Wording& w : {Wording{Enumerators::Language::EN, "PLAY", "FIRST DROPS"},
                           Wording{Enumerators::Language::UK, "ГРАТИ", "ПЕРШІ КРАПЛІ"},
                           Wording{Enumerators::Language::DE, "SPIELEN", "ERSTE TROPFEN"}}) {
    GameClient::Get<ILocalizationManager>()->SetLanguage(w.language);
    const auto screens = game.Screens();
    EXPECT_EQ(play->GetText(), w.play);
    // The pack's title field is dumped as a list, of which the first entry is compared; the
    // popup's title is a single text and must match it.
    EXPECT_EQ(screens["LevelPack[FIRST]"]["txtLevelPackTitle"][0], w.firstPack);
    EXPECT_EQ(screens["LevelsPopup"]["txtLevelsTitle"], w.firstPack);
  }
}

}  // namespace
