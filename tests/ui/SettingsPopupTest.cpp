// The settings popup through the real game: the switch events of every display, the switches
// themselves (the music one silencing the running music at once), the pause over a running
// level, the way back to the menu, the privacy link and the two buttons without a function.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Subscription.h"
#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/sdk/EventsLog.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "core/Contracts/IPlayerManager.h"
#include "player/Player.h"
#include "playfield/Drop.h"
#include "playfield/Liquid.h"
#include "ui/Popups/SettingsPopup.h"
#include "ui/Popups/SettingsPopupComponent.h"
#include "ui/Settings/AppSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ScratchFolder.h"

using namespace Tovik::Pigmora;

namespace {

using Lines = std::vector<std::string>;

// The whole game on its main menu, with the analytics events going to a scratch file.
class SettingsGame {
 public:
  // The members are already built when this body runs, so the game exists but the menu may not be
  // up yet. The loop ends at the first frame that shows the menu and gives up after 1200. The
  // check is an EXPECT because GoogleTest's ASSERT macros return from the function, which a
  // constructor does not allow.
  SettingsGame() {
    Engine::EventsLog::Current().Open(events);
    for (int i = 0; i < 1200 && !OnMenu(); ++i) game.RunFrames(1);
    EXPECT_TRUE(OnMenu());
    // The menu's buttons grow in; Facebook's SDK has long started (events go out directly).
    game.RunFrames(120);
  }
  // The events log is shared by the process. This body runs before the members are destroyed, so
  // the log is reset while the scratch folder holding its file still exists.
  ~SettingsGame() { Engine::EventsLog::Current().Reset(); }

  // The key is tested first because operator[] on a const JSON object must not be given a missing
  // key. An open popup counts as not being on the menu, so waiting on this also waits for popups
  // to go.
  bool OnMenu() const {
    const auto dump = game.Dump();
    return dump.contains("appState") && dump["appState"] == "MAIN_MENU" && dump["popups"].empty();
  }

  Player& LocalPlayer() const { return *GameClient::Get<IPlayerManager>()->LocalPlayer(); }
  SettingsPopup& Popup() const {
    return *dynamic_cast<SettingsPopup*>(GameClient::Get<IUIManager>()->GetPopup<SettingsPopup>());
  }
  const SettingsPopupComponent::PageInfo& View() const {
    return dynamic_cast<const SettingsPopupComponent*>(Popup().ScreenView())->info;
  }
  // Returns the shared pointer itself, so the tests compare sprites by identity: two sprites that
  // look the same but are separate objects are unequal.
  static const std::shared_ptr<Engine::Sprite>& Shows(Engine::UI::Button* button) {
    return button->Object().GetComponent<Engine::UI::Image>()->GetSprite();
  }
  bool Open() const { return Popup().Self()->ActiveInHierarchy(); }
  bool Shown(const std::string& field) const {
    return game.Dump()["screens"]["SettingsPopup"][field]["visible"].get<bool>();
  }

  // "NAME/CHANNEL/data" of every event sent since the last call.
  Lines NewEvents() {
    // Reads the file from its start on each call and skips the lines handled before. If five lines
    // were read earlier and the file now has seven, only indexes 5 and 6 are parsed and _read
    // becomes 7. Calling it and dropping the result sets a fresh baseline for the next call.
    Lines out;
    std::ifstream in(events);
    int index = 0;
    for (std::string line; std::getline(in, line); ++index) {
      if (index < _read) continue;
      const auto event = nlohmann::ordered_json::parse(line);
      // A line without a name is left out of the result but still counted by index, so _read stays
      // a position in the file and not a number of events.
      if (!event.contains("name")) continue;
      // An event whose params carry no "data" ends in "?", so it shows up in a comparison instead
      // of throwing.
      out.push_back(event["name"].get<std::string>() + "/" + event["channel"].get<std::string>() + "/" +
                    event["params"].value("data", std::string("?")));
    }
    _read = index;
    return out;
  }

  // The volumes of the running background music, from the dump's sound section.
  std::vector<double> MusicVolumes() const {
    // Muted and stopped music give different results: a track playing at volume zero yields {0.0},
    // while a stopped one adds no entry.
    std::vector<double> volumes;
    const auto dump = game.Dump();
    for (const auto& sound : dump["sound"]["playing"])
      if (sound["isMusic"].get<bool>() && sound["isPlaying"].get<bool>())
        volumes.push_back(sound["volume"].get<double>());
    return volumes;
  }

  // Into a level, as the menu's play button leads, until the drops move. A returning player:
  // the control tutorial, which keeps the game page's buttons away, is done.
  void EnterLevel() {
    // Has to be set before the play button is clicked, so that the level starts with the tutorial
    // already done.
    LocalPlayer().SetIsTutorialBaseFinished(true);
    game.Click("MenuPage", "btnPlay");
    for (int i = 0; i < 300 && !GameClient::Get<IGameManager>()->IsGameRunning(); ++i) game.RunFrames(1);
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but
    // carries on.
    ASSERT_TRUE(GameClient::Get<IGameManager>()->IsGameRunning());
    game.RunFrames(90);  // the game page's buttons have grown in
  }
  // Positions come in the order of Drops(), so two snapshots are equal only if the number of
  // drops, their order and each coordinate match.
  std::vector<Engine::Vector3> DropPositions() const {
    std::vector<Engine::Vector3> out;
    for (const Drop* drop : GameClient::Get<IGameManager>()->GameController()->Liquid()->Drops())
      out.push_back(drop->Object().GetTransform().Position());
    return out;
  }

  // Declaration order matters: events is built from scratch, and game, declared last, is destroyed
  // first, so the folder outlives the game that logs into it.
  TestSupport::ScratchFolder scratch;
  std::filesystem::path events = scratch / "events.jsonl";
  TestSupport::HeadlessGame game;

 private:
  // Lines of the events file already consumed, nameless ones included.
  int _read = 0;
};

// Collects the log lines written while it lives. The listener holds this object's address, so the
// object has to stay where it was created until the destructor removes the listener.
class LogLines {
 public:
  LogLines() {
    // The line arrives as a view, so its text is copied into a string that can be kept after the
    // callback returns.
    _id = Engine::Log::AddListener([this](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() { Engine::Log::RemoveListener(_id); }
  // Matches whole lines only; a line that merely contains the text is not counted.
  int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
  Lines lines;

 private:
  int _id = 0;
};

}  // namespace

// Two settings are turned off beforehand so that the opening has both on and off states to report.
TEST(SettingsPopup, OpeningSendsTheSwitchEventsAsTheProfileHoldsThemAndShowsTheMatchingSprites) {
  SettingsGame world;
  world.LocalPlayer().SetIsSoundsOn(false);
  world.LocalPlayer().SetIsVibrateOn(false);
  // Drops the events sent up to here, so the next call returns just those caused by opening the
  // popup.
  world.NewEvents();
  world.game.Click("MenuPage", "btnSettings");

  // The comparison covers order as well as content: sounds, music, vibration, then colour symbols,
  // each to Facebook before Firebase. Opening reports all four although none was switched.
  EXPECT_EQ(world.NewEvents(),
            (Lines{"SOUNDS_OFF/FACEBOOK/False", "SOUNDS_OFF/FIREBASE/False", "MUSIC_ON/FACEBOOK/True",
                   "MUSIC_ON/FIREBASE/True", "VIBRATION_OFF/FACEBOOK/False", "VIBRATION_OFF/FIREBASE/False",
                   "COLOUR_SYMBOLS_OFF/FACEBOOK/False", "COLOUR_SYMBOLS_OFF/FIREBASE/False"}));
  const auto& view = world.View();
  EXPECT_EQ(world.Shows(view.btnSounds), view.sprSoundsOff);
  EXPECT_EQ(world.Shows(view.btnMusic), view.sprMusicOn);
  EXPECT_EQ(world.Shows(view.btnVibro), view.sprVibroOff);
  // Opened from the menu: the menu's panel.
  world.game.RunFrames(90);
  EXPECT_TRUE(world.Shown("panelFromMenu"));
  EXPECT_FALSE(world.Shown("panelFromGame"));
}

// Drives three switches from one table. Each is clicked twice, off and back on, so every pass
// leaves its setting as it found it and the next starts from the same state.
TEST(SettingsPopup, EachSwitchTurnsItsSettingOverAndReportsOnlyItsNewState) {
  SettingsGame world;
  world.game.Click("MenuPage", "btnSettings");
  world.game.RunFrames(90);  // the switches have grown in
  const auto& view = world.View();
  struct Switch {
    const char* field;
    Engine::UI::Button* button;
    std::function<bool()> isOn;
    std::shared_ptr<Engine::Sprite> on, off;
    std::string events;
  };
  // The table's lambdas capture this reference and read the profile anew on each call, so isOn()
  // reflects the state after the click and not the one at the time the table was built.
  Player& player = world.LocalPlayer();
  const std::vector<Switch> switches{
      {"btnSounds", view.btnSounds, [&] { return player.IsSoundsOn(); }, view.sprSoundsOn, view.sprSoundsOff, "SOUNDS"},
      {"btnMusic", view.btnMusic, [&] { return player.IsMusicOn(); }, view.sprMusicOn, view.sprMusicOff, "MUSIC"},
      {"btnVibro", view.btnVibro, [&] { return player.IsVibrateOn(); }, view.sprVibroOn, view.sprVibroOff, "VIBRATION"},
  };
  for (const Switch& s : switches) {
    SCOPED_TRACE(s.field);
    // On the first pass this also discards the eight events sent by the opening itself.
    world.NewEvents();
    world.game.Click("SettingsPopup", s.field);
    // Expecting off after one click relies on a fresh profile starting with all three settings on.
    EXPECT_FALSE(s.isOn());
    EXPECT_EQ(world.Shows(s.button), s.off);
    // Exact equality shows that a click reports its own setting alone; for btnMusic that means
    // MUSIC_OFF twice, once per channel, and nothing about sounds or vibration.
    EXPECT_EQ(world.NewEvents(), (Lines{s.events + "_OFF/FACEBOOK/False", s.events + "_OFF/FIREBASE/False"}));
    world.game.Click("SettingsPopup", s.field);
    EXPECT_TRUE(s.isOn());
    EXPECT_EQ(world.Shows(s.button), s.on);
    EXPECT_EQ(world.NewEvents(), (Lines{s.events + "_ON/FACEBOOK/True", s.events + "_ON/FIREBASE/True"}));
  }
}

// Kept apart from the table of switches because this setting starts off, so its first click has to
// turn it on.
TEST(SettingsPopup, TheColourSymbolsSwitchStartsOffTurnsThemOnAndIsSaved) {
  SettingsGame world;
  world.game.Click("MenuPage", "btnSettings");
  world.game.RunFrames(90);
  const auto& view = world.View();
  EXPECT_EQ(world.Shows(view.btnSymbols), view.sprSymbolsOff);
  world.NewEvents();
  world.game.Click("SettingsPopup", "btnSymbols");
  EXPECT_TRUE(world.LocalPlayer().IsColourSymbolsOn());
  EXPECT_EQ(world.Shows(view.btnSymbols), view.sprSymbolsOn);
  EXPECT_EQ(world.NewEvents(), (Lines{"COLOUR_SYMBOLS_ON/FACEBOOK/True", "COLOUR_SYMBOLS_ON/FIREBASE/True"}));
  // Reads the record from disk straight after the click, with no further frames run here, so the
  // change must already have been written by the time Click returns.
  std::ifstream saved(world.game.data.Path() / "data.dat");
  const auto record = nlohmann::json::parse(saved);
  EXPECT_EQ(record["isColourSymbolsOn"], true);
}

TEST(SettingsPopup, TheLanguageRowSwitchesTheTextsAtOnceAndSavesTheChoice) {
  SettingsGame world;
  world.game.Click("MenuPage", "btnSettings");
  world.game.RunFrames(90);
  const auto& view = world.View();
  // Reads the tint of the button's image, which is how the row marks the chosen language.
  const auto colourOf = [](Engine::UI::Button* button) {
    return button->Object().GetComponent<Engine::UI::Image>()->GetColor();
  };
  // A precondition: if Ukrainian were already in force, the click would change nothing and the
  // later checks would prove nothing.
  ASSERT_NE(GameClient::Get<ILocalizationManager>()->CurrentLanguage(), Enumerators::Language::UK);
  world.game.Click("SettingsPopup", "btnLanguageUk");
  EXPECT_EQ(GameClient::Get<ILocalizationManager>()->CurrentLanguage(), Enumerators::Language::UK);
  // The language in force stands out; the other two look alike.
  EXPECT_NE(colourOf(view.btnLanguageUk), colourOf(view.btnLanguageEn));
  // With Ukrainian chosen, German and English must share one colour, so a highlight left behind on
  // the former language fails here.
  EXPECT_EQ(colourOf(view.btnLanguageDe), colourOf(view.btnLanguageEn));
  // Searches the texts under the popup for the Ukrainian title instead of naming a widget, so the
  // check does not depend on where the title sits.
  std::vector<Engine::UI::Text*> texts;
  world.Popup().Self()->GetComponentsInChildren(texts, true);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const Engine::UI::Text* t) {
    return t->GetText() == "НАЛАШТУВАННЯ";
  })) << "the popup's title follows at once";
  std::ifstream saved(world.game.data.Path() / "data.dat");
  // The language is saved as the enumerator's number, so renumbering the enum would change what
  // existing records mean.
  EXPECT_EQ(nlohmann::json::parse(saved)["appLanguage"], static_cast<int>(Enumerators::Language::UK));
}

TEST(SettingsPopup, TheMusicSwitchSilencesTheRunningMusicAtOnceAndBringsItBack) {
  SettingsGame world;
  // Comparing with a list of one also requires that exactly one music track is running, at full
  // volume.
  ASSERT_EQ(world.MusicVolumes(), std::vector<double>{1.0}) << "the menu's music plays";
  world.game.Click("MenuPage", "btnSettings");
  world.game.RunFrames(90);

  world.game.Click("SettingsPopup", "btnMusic");
  // The single 0.0 means the track was muted and not stopped; stopping it would give an empty
  // list.
  EXPECT_EQ(world.MusicVolumes(), std::vector<double>{0.0});
  // The extra frames would reveal a volume that creeps back or a track that ends after being
  // muted.
  world.game.RunFrames(60);
  EXPECT_EQ(world.MusicVolumes(), std::vector<double>{0.0}) << "it stays silent, still playing";
  world.game.Click("SettingsPopup", "btnMusic");
  EXPECT_EQ(world.MusicVolumes(), std::vector<double>{1.0});
}

// Follows the running flag through the whole visit: on in the level, off under the popup, on again
// after Back.
TEST(SettingsPopup, OpenedFromALevelItPausesTheDropsUntilBackResumesThem) {
  SettingsGame world;
  world.EnterLevel();
  world.game.Click("GamePage", "btnSettings");
  EXPECT_TRUE(world.Open());
  // The popup remembers the state it was opened from; here that must be the level, in contrast to
  // the menu case.
  EXPECT_EQ(world.Popup().Info().lastPage, Enumerators::AppState::GAME);
  EXPECT_FALSE(GameClient::Get<IGameManager>()->IsGameRunning());
  // Taken after the running flag is seen to be off, then compared exactly after 120 frames, so
  // even a slight drift of one drop fails. Those frames also give the popup's buttons time to grow
  // in before btnBack is clicked.
  const auto paused = world.DropPositions();
  world.game.RunFrames(120);
  EXPECT_EQ(world.DropPositions(), paused) << "the drops stand still under the popup";
  EXPECT_TRUE(world.Shown("panelFromGame"));
  EXPECT_FALSE(world.Shown("panelFromMenu"));

  world.game.Click("SettingsPopup", "btnBack");
  EXPECT_FALSE(world.Open());
  EXPECT_TRUE(GameClient::Get<IGameManager>()->IsGameRunning());
  EXPECT_EQ(world.game.Dump()["appState"], "GAME");
}

// The counterpart of the level case: with no level to resume, Back must leave the running flag off
// and both the state and the page unchanged.
TEST(SettingsPopup, OpenedFromTheMenuBackOnlyClosesIt) {
  SettingsGame world;
  world.game.Click("MenuPage", "btnSettings");
  world.game.RunFrames(90);
  world.game.Click("SettingsPopup", "btnBack");
  EXPECT_FALSE(world.Open());
  EXPECT_FALSE(GameClient::Get<IGameManager>()->IsGameRunning());
  EXPECT_EQ(world.game.Dump()["appState"], "MAIN_MENU");
  EXPECT_EQ(world.game.Dump()["currentPage"], "MenuPage");
}

TEST(SettingsPopup, TheMainMenuButtonLeavesTheLevelForTheMenuAndClosesThePopupTwice) {
  SettingsGame world;
  world.EnterLevel();
  int closed = 0;
  // Holds the subscription and is declared after the counter and the world, so it is destroyed
  // before either of the things the callback depends on.
  Engine::SubscriptionSet subscriptions;
  subscriptions += world.Popup().OnPopupClosed.Add([&] { ++closed; });
  world.game.Click("GamePage", "btnSettings");
  world.game.RunFrames(90);
  world.game.Click("SettingsPopup", "btnMainMenu");

  const auto dump = world.game.Dump();
  EXPECT_EQ(dump["appState"], "MAIN_MENU");
  EXPECT_EQ(dump["currentPage"], "MenuPage");
  EXPECT_FALSE(world.Open());
  // By the state change's hiding of every popup, then by its own Hide.
  EXPECT_EQ(closed, 2);
}

TEST(SettingsPopup, ShownWithoutDataBeforeAnyOpeningItSaysTheStateIsUnknown) {
  SettingsGame world;
  // Created after the world, so lines logged during start-up are not in the counts.
  LogLines log;
  GameClient::Get<IUIManager>()->DrawPopup<SettingsPopup>();
  EXPECT_EQ(log.Count(SettingsPopup::kCheckStateLine), 1);
  // With no data passed and no earlier opening to remember, the stored state is NONE.
  EXPECT_EQ(world.Popup().Info().lastPage, Enumerators::AppState::NONE);
  world.game.RunFrames(90);
  world.game.Click("SettingsPopup", "btnBack");
  // The total is two because the line is logged once on showing and once more on Back; the unknown
  // state does not keep the popup from closing.
  EXPECT_EQ(log.Count(SettingsPopup::kCheckStateLine), 2);
  EXPECT_FALSE(world.Open());
}

TEST(SettingsPopup, PrivacyOpensTheStudiosPageAndRateUsAndNoAdsOnlySayTheyAreMissing) {
  SettingsGame world;
  LogLines log;
  world.game.Click("MenuPage", "btnSettings");
  world.game.RunFrames(90);

  world.game.Click("SettingsPopup", "btnPrivacyPolicy");
  // The device records the links it is asked to open, so this requires exactly one, equal to the
  // configured address.
  EXPECT_EQ(Engine::Device::Current().Record().openedLinks, Lines{AppSettings::Current().privacyPolicyUrl});
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(AppSettings::Current().privacyPolicyUrl.rfind("https://", 0), 0u);

  world.NewEvents();
  // A copy of the profile section, compared after both clicks to show that neither button changes
  // the player's data.
  const auto before = world.game.Dump()["profile"];
  world.game.Click("SettingsPopup", "btnRateUs");
  world.game.Click("SettingsPopup", "btnNoAds");
  // One line for each of the two buttons.
  EXPECT_EQ(log.Count(SettingsPopup::kNotImplementedLine), 2);
  EXPECT_TRUE(world.Open());
  EXPECT_EQ(world.game.Dump()["profile"], before);
  // The one link is still the privacy page from before; neither button has opened another.
  EXPECT_EQ(Engine::Device::Current().Record().openedLinks.size(), 1u);
  EXPECT_TRUE(world.NewEvents().empty());
}

// Feeds the settings loader one unacceptable value after another and expects each to be refused
// with an error naming the file and the field.
TEST(AppSettings, OnlyAWebPageServesAsThePrivacyPolicyAddress) {
  struct Case {
    const char* what;
    const char* json;
  };
  // The first literal needs the delimiter j because its text contains a closing parenthesis
  // followed by a quote, which would end a plain raw string early.
  const std::vector<Case> refused{
      {"a script", R"j({"privacyPolicyUrl": "javascript:alert(1)"})j"},
      {"a local file", R"({"privacyPolicyUrl": "file:///etc/passwd"})"},
      {"another scheme", R"({"privacyPolicyUrl": "ftp://www.tovik.games/"})"},
      {"no host", R"({"privacyPolicyUrl": "https://"})"},
      {"a space in it", R"({"privacyPolicyUrl": "https://www.tovik.games/a b"})"},
      {"not a text", R"({"privacyPolicyUrl": 7})"},
      {"missing", R"({})"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    // Each case gets its own folder, so no file from an earlier case can be picked up.
    TestSupport::ScratchFolder assets;
    assets.Write("Settings/App.json", c.json);
    // The new root comes first, then both the resource cache and the settings are dropped;
    // otherwise Current() could answer from values loaded earlier.
    Engine::Resources::SetRoot(assets.Path());
    Engine::Resources::ClearCache();
    AppSettings::Reload();
    // Only Current() is inside the try, so the refusal has to come from there. An exception of a
    // type other than AssetError is not caught and fails the test.
    try {
      (void)AppSettings::Current();
      ADD_FAILURE() << "accepted";
    } catch (const Engine::AssetError& e) {
      EXPECT_EQ(e.File(), "Settings/App.json");
      EXPECT_NE(std::string(e.what()).find("privacyPolicyUrl"), std::string::npos) << e.what();
    }
  }
  // The resource root and the caches are shared by the process, so the default assets are put back
  // for the tests that follow; the last root also pointed to a folder that is gone by now.
  Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);
  Engine::Resources::ClearCache();
  AppSettings::Reload();
  // The positive case: the address shipped with the game must load and be one the device agrees to
  // open.
  EXPECT_TRUE(Engine::Device::IsOpenableLink(AppSettings::Current().privacyPolicyUrl));
}
