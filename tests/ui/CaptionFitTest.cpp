// Every caption of every screen, in every language the game speaks, fits its rectangle: the
// real game is driven headless to each page and popup, the widget trees are walked, and each
// active text's layout (from the font's metrics, no pixel is read) must fit and keep its
// words whole. A failure names the screen, the language, the widget and the text.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/INotificationManager.h"
#include "core/Contracts/PopupInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetWalk.h"
#include "game/Catalogues/AllUILevels.h"
#include "tests/ui/MenuGame.h"
#include "services/Localization/LocalizedText.h"
#include "tests/ui/ScreenLanguages.h"
#include "ui/Popups/AdsTestPopup.h"
#include "ui/Popups/CollectAllStarsPopup.h"
#include "ui/Popups/GameOverPopup.h"
#include "ui/Popups/GetMoneyPopup.h"
#include "ui/Popups/LevelClosedPopup.h"
#include "ui/Popups/LevelsPopup.h"
#include "ui/Popups/LoadingPopup.h"
#include "ui/Popups/NotEnoughStarsForPackPopup.h"
#include "ui/Popups/QuitGamePopup.h"
#include "ui/Popups/SettingsPopup.h"
#include "ui/Popups/SettingsPopupInfo.h"
#include "ui/Popups/ShopPopup.h"
#include "ui/Popups/WatchAdsPopup.h"
#include "ui/Popups/WinPopup.h"

using namespace Tovik::Pigmora;

namespace {

// The captions on screen now that do not fit, one line each.
class CaptionCheck {
 public:
  explicit CaptionCheck(std::string language) : _language(std::move(language)) {}

  void Screen(const std::string& screen) {
    Engine::UI::WalkCanvases([&](const Engine::UI::WidgetNode& node) {
      auto* text = node.parts ? dynamic_cast<Engine::UI::Text*>(node.parts->graphic) : nullptr;
      if (!text || !text->Enabled() || text->GetText().empty()) return true;
      const Engine::UI::TextLayout& layout = text->LayOut(node);
      std::string problem;
      if (!text->BestFit()) problem = "does not shrink to fit";
      if (!layout.fits) problem = Overflow(layout);
      if (layout.brokeWord) problem = "breaks a word";
      const std::string path = text->Object().Path();
      if (!problem.empty() && _seen.insert(path + "\n" + text->GetText()).second)
        _failures.push_back(screen + " (" + _language + ") " + path + " \"" + text->GetText() + "\": " + problem);
      ++_checked;
      if (const auto* localized = text->Object().GetComponent<LocalizedText>()) _terms.insert(localized->Term());
      return true;
    });
  }

  const std::vector<std::string>& Failures() const { return _failures; }
  int Checked() const { return _checked; }
  // The localisation terms of the captions checked.
  const std::set<std::string>& Terms() const { return _terms; }

 private:
  static std::string Overflow(const Engine::UI::TextLayout& layout) {
    std::ostringstream out;
    out << "at size " << layout.fontSize << ", " << layout.lines.size() << " line(s) " << layout.Width() << " x "
        << layout.height << " px in " << layout.boxWidth << " x " << layout.boxHeight << " px";
    return out.str();
  }

  std::string _language;
  std::set<std::string> _seen;
  std::vector<std::string> _failures;
  std::set<std::string> _terms;
  int _checked = 0;
};

// The terms the screen templates show in their captions.
void CollectTerms(const nlohmann::json& node, std::set<std::string>& terms) {
  if (node.is_object() && node.value("type", "") == "LocalizedText") terms.insert(node.at("term").get<std::string>());
  if (node.is_structured())
    for (const auto& child : node) CollectTerms(child, terms);
}

std::set<std::string> TermsOfTheScreens() {
  std::set<std::string> terms;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PIGMORA_SOURCE_DIR "/assets/Prefabs/UI"))
    if (entry.path().extension() == ".json") CollectTerms(nlohmann::json::parse(std::ifstream(entry.path())), terms);
  return terms;
}

// A tap in a popup before its captions are checked.
struct Tap {
  const char* screen = nullptr;
  const char* field = nullptr;
};

class CaptionFitTest : public ::testing::TestWithParam<MenuTests::LanguageCase> {
 protected:
  // Shows popup P over what is on screen (a tap in it first, where given), checks, and takes
  // it away again.
  template <class P>
  void Popup(const std::string& screen, std::any info = {}, Tap tap = {},
             int frames = MenuTests::MenuGame::kAppearFrames) {
    game.Ui().DrawPopup<P>(std::move(info), true);
    game.game.RunFrames(frames);
    if (tap.screen) game.Tap(tap.screen, tap.field);
    check.Screen(screen);
    game.Ui().HidePopup<P>();
    game.game.RunFrames(MenuTests::MenuGame::kAppearFrames);
  }
  std::string Term(const std::string& key) { return GameClient::Get<ILocalizationManager>()->GetUITranslation(key); }

  MenuTests::MenuGame game;
  CaptionCheck check{GetParam().code};
};

TEST_P(CaptionFitTest, EveryCaptionOfEveryScreenFitsWithItsWordsWhole) {
  GameClient::Get<ILocalizationManager>()->SetLanguage(GetParam().language);
  game.Player().SetCoins(12345);  // the longest counter, and a random skin to offer
  game.game.RunFrames(2);
  using Enumerators::AppState;

  check.Screen("main menu");
  Popup<SettingsPopup>("settings from the menu", SettingsPopupInfo{AppState::MAIN_MENU, false});
  Popup<ShopPopup>("shop, drops", {}, {"ShopPopup", "btnSkinsShow"});
  Popup<ShopPopup>("shop, grounds", {}, {"ShopPopup", "btnGroundsShow"});
  Popup<GetMoneyPopup>("get money", 50);
  Popup<WatchAdsPopup>("watch ads", WatchAdsPopup::PopupInfo{nullptr, Term("WatchAds/Title"), Term("Game/ExtraMoves")});
  Popup<QuitGamePopup>("quit");
  Popup<LoadingPopup>("loading");
  Popup<AdsTestPopup>("ads, its close button shown", PopupInfo{5.f, nullptr, "SHOW Interstitial ADS"}, {}, 6 * 60);
  GameClient::Get<INotificationManager>()->DrawNotification(Enumerators::NotificationType::MESSAGE,
                                                            Term("CollectAllStars/Description"));
  game.game.RunFrames(MenuTests::MenuGame::kAppearFrames);
  check.Screen("notification");

  game.Tap("MenuPage", "btnLevels");
  check.Screen("level packs");
  for (const AllUILevelsInfo& pack : AllUILevels::Load()->Info())
    Popup<LevelsPopup>("levels of " + pack.packTitle, LevelsPopupStruct{pack.packTitle, pack.packType});
  game.Tap("LevelPack[SECOND]", "btnLevelPack");  // a new player's second pack is locked
  check.Screen("not enough stars");
  game.Ui().HidePopup<NotEnoughStarsForPackPopup>();
  Popup<LevelClosedPopup>("level closed", 3);

  // The first level, under the control tutorial of a new player.
  game.Tap("LevelPackPage", "btnMenu");
  game.Tap("MenuPage", "btnPlay");
  game.game.RunFrames(120);
  check.Screen("game page");
  Popup<SettingsPopup>("settings in the game", SettingsPopupInfo{AppState::GAME, true});
  Popup<WinPopup>("win", WinPopup::WinPopupInfo{2, 0});
  Popup<CollectAllStarsPopup>("collect all stars", WinPopup::WinPopupInfo{1, 0});
  Popup<GameOverPopup>("game over");

  EXPECT_GT(check.Checked(), 100);
  // Every caption the templates give a term to was among them.
  for (const std::string& term : TermsOfTheScreens())
    EXPECT_TRUE(check.Terms().contains(term)) << "no screen of the tour shows the caption of " << term;
  std::string report;
  for (const std::string& failure : check.Failures()) report += failure + "\n";
  EXPECT_TRUE(check.Failures().empty()) << check.Failures().size() << " caption(s) do not fit:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFitTest, MenuTests::kScreenLanguages, MenuTests::LanguageName);

}  // namespace
