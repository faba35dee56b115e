// Every caption of every screen, in every language the game speaks, fits its rectangle: the
// real game is driven headless to each page and popup, the widget trees are walked, and each
// active text's layout (from the font's metrics, no pixel is read) must fit and keep its
// words whole. A failure names the screen, the language, the widget and the text.

#include <gtest/gtest.h>

#include <any>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/INotificationManager.h"
#include "core/Contracts/PopupInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetWalk.h"
#include "game/Catalogues/AllUILevels.h"
#include "tests/ui/MenuGame.h"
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
      return true;
    });
  }

  const std::vector<std::string>& Failures() const { return _failures; }
  int Checked() const { return _checked; }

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
  int _checked = 0;
};

struct LanguageCase {
  const char* code;
  Enumerators::Language language;
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.code; }

class CaptionFitTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(CaptionFitTest, EveryCaptionOfEveryScreenFitsWithItsWordsWhole) {
  MenuTests::MenuGame g;
  auto& localization = *GameClient::Get<ILocalizationManager>();
  localization.SetLanguage(GetParam().language);
  g.game.RunFrames(2);
  IUIManager& ui = g.Ui();
  CaptionCheck check(GetParam().code);
  // Shows a popup over what is on screen, checks, and takes it away again.
  auto popup = [&](const std::string& name, auto draw, auto hide) {
    draw();
    g.game.RunFrames(MenuTests::MenuGame::kAppearFrames);
    check.Screen(name);
    hide();
    g.game.RunFrames(MenuTests::MenuGame::kAppearFrames);
  };

  check.Screen("main menu");
  popup("settings from the menu", [&] { ui.DrawPopup<SettingsPopup>(SettingsPopupInfo{Enumerators::AppState::MAIN_MENU, false}, true); },
        [&] { ui.HidePopup<SettingsPopup>(); });
  for (const char* tab : {"btnSkinsShow", "btnGroundsShow"}) {
    popup(std::string("shop, ") + tab,
          [&] {
            ui.DrawPopup<ShopPopup>({}, true);
            g.Tap("ShopPopup", tab);
          },
          [&] { ui.HidePopup<ShopPopup>(); });
  }
  popup("get money", [&] { ui.DrawPopup<GetMoneyPopup>(std::any(50), true); }, [&] { ui.HidePopup<GetMoneyPopup>(); });
  popup("watch ads",
        [&] {
          ui.DrawPopup<WatchAdsPopup>(std::any(WatchAdsPopup::PopupInfo{nullptr, localization.GetUITranslation("WatchAds/Title"),
                                                                         localization.GetUITranslation("Game/ExtraMoves")}),
                                      true);
        },
        [&] { ui.HidePopup<WatchAdsPopup>(); });
  popup("quit", [&] { ui.DrawPopup<QuitGamePopup>({}, true); }, [&] { ui.HidePopup<QuitGamePopup>(); });
  popup("loading", [&] { ui.DrawPopup<LoadingPopup>({}, true); }, [&] { ui.HidePopup<LoadingPopup>(); });
  popup("ads", [&] { ui.DrawPopup<AdsTestPopup>(std::any(PopupInfo{5.f, nullptr, "SHOW Interstitial ADS"}), true); },
        [&] { ui.HidePopup<AdsTestPopup>(); });
  popup("notification",
        [&] {
          GameClient::Get<INotificationManager>()->DrawNotification(
              Enumerators::NotificationType::MESSAGE, localization.GetUITranslation("CollectAllStars/Description"));
        },
        [] {});

  g.Tap("MenuPage", "btnLevels");
  check.Screen("level packs");
  for (const AllUILevelsInfo& pack : AllUILevels::Load()->Info()) {
    popup("levels of " + pack.packTitle,
          [&] { ui.DrawPopup<LevelsPopup>(std::any(LevelsPopupStruct{pack.packTitle, pack.packType}), true); },
          [&] { ui.HidePopup<LevelsPopup>(); });
  }
  popup("not enough stars", [&] { g.Tap("LevelPack[SECOND]", "btnLevelPack"); },
        [&] { ui.HidePopup<NotEnoughStarsForPackPopup>(); });
  popup("level closed", [&] { ui.DrawPopup<LevelClosedPopup>(std::any(3), true); },
        [&] { ui.HidePopup<LevelClosedPopup>(); });

  // The first level, under the control tutorial of a new player.
  g.Tap("LevelPackPage", "btnMenu");
  g.Tap("MenuPage", "btnPlay");
  g.game.RunFrames(120);
  check.Screen("game page");
  popup("settings in the game", [&] { ui.DrawPopup<SettingsPopup>(SettingsPopupInfo{Enumerators::AppState::GAME, true}, true); },
        [&] { ui.HidePopup<SettingsPopup>(); });
  popup("win", [&] { ui.DrawPopup<WinPopup>(std::any(WinPopup::WinPopupInfo{2, 0}), true); },
        [&] { ui.HidePopup<WinPopup>(); });
  popup("collect all stars", [&] { ui.DrawPopup<CollectAllStarsPopup>(std::any(WinPopup::WinPopupInfo{1, 0}), true); },
        [&] { ui.HidePopup<CollectAllStarsPopup>(); });
  popup("game over", [&] { ui.DrawPopup<GameOverPopup>(); }, [&] { ui.HidePopup<GameOverPopup>(); });

  EXPECT_GT(check.Checked(), 100);
  std::string report;
  for (const std::string& failure : check.Failures()) report += failure + "\n";
  EXPECT_TRUE(check.Failures().empty()) << check.Failures().size() << " caption(s) do not fit:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFitTest,
                         ::testing::Values(LanguageCase{"de", Enumerators::Language::DE},
                                           LanguageCase{"en", Enumerators::Language::EN},
                                           LanguageCase{"uk", Enumerators::Language::UK}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
