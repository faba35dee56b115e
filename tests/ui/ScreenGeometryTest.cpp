// Every page and popup, in each language, reached as a player reaches it through the whole
// game: no caption's rectangle runs into a button, a counter or a badge it is not part of, and
// every caption and button lies on the canvas. The rectangles are the widget tree's, as
// drawing places them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/App/GameClient.h"
#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/INotificationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/ShownWidgets.h"
#include "tests/ui/MenuGame.h"
#include "tests/ui/ScreenLanguages.h"
#include "ui/Popups/AdsTestPopup.h"
#include "ui/Popups/CollectAllStarsPopup.h"
#include "ui/Popups/GameOverPopup.h"
#include "ui/Popups/GetMoneyPopup.h"
#include "ui/Popups/LoadingPopup.h"
#include "ui/Popups/QuitGamePopup.h"
#include "ui/Popups/WatchAdsPopup.h"
#include "ui/Popups/WinPopup.h"

using namespace Tovik::Pigmora;

namespace {

bool IsCaption(const Engine::SceneObject& object) {
  const auto* text = object.GetComponent<Engine::UI::Text>();
  return text && text->Enabled() && !text->GetText().empty();
}

bool IsButton(const Engine::SceneObject& object) {
  const auto* button = object.GetComponent<Engine::UI::Button>();
  return button && button->Enabled();
}

const Engine::UI::Image* PictureOf(const Engine::SceneObject& object) {
  const auto* image = object.GetComponent<Engine::UI::Image>();
  return image && image->Enabled() && image->GetSprite() ? image : nullptr;
}

// A counter or a pill: a framed piece that holds a caption of its own.
bool IsCounter(const Engine::SceneObject& object) {
  const auto* image = PictureOf(object);
  if (!image || image->GetType() != Engine::UI::Image::Type::Sliced) return false;
  std::vector<Engine::UI::Text*> texts;
  object.GetComponentsInChildren(texts);
  return !texts.empty();
}

// How far, in reference pixels, a caption keeps from a button or a counter it is not part of.
constexpr float kClearance = 12;

Engine::Rect Grown(const Engine::Rect& r, float by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

bool Contains(const Engine::Rect& outer, const Engine::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

// Whether a picture drawn after the caption `i` covers the whole of it: an overlay that hides
// it (a price over "owned") or a shade laid over a locked tile is meant.
bool Covered(const std::vector<TestSupport::ShownWidget>& shown, std::size_t i) {
  for (std::size_t j = i + 1; j < shown.size(); ++j)
    if (PictureOf(*shown[j].object) && !TestSupport::IsUnder(shown[j].object, shown[i].object) &&
        Contains(shown[j].bounds, shown[i].bounds))
      return true;
  return false;
}

class ScreenGeometryTest : public ::testing::TestWithParam<MenuTests::LanguageCase> {
 protected:
  void SetUp() override {
    // A player well into the catalogue: four packs won with three stars, the fifth begun, so
    // that the pack with the longest title opens.
    auto& player = game.Player();
    player.SetIsTutorialBaseFinished(true);
    player.SetIsTutorialExtraMovesFinished(true);
    player.SetCoins(12345);
    for (int level = 0; level < 45; ++level) {
      player.SaveLevelOpen(level);
      player.SetStarsLevelData(level, 3);
    }
    player.SaveLevelOpen(45);
    GameClient::Get<ILocalizationManager>()->SetLanguage(GetParam().language);
    game.game.RunFrames(2);
  }

  // Checks the page and every popup on screen; `where` names the moment in the messages.
  void CheckShown(const std::string& where) {
    const auto dump = game.Dump();
    std::vector<std::string> screens{dump["currentPage"].get<std::string>()};
    for (const auto& popup : dump["popups"]) screens.push_back(popup.get<std::string>());
    for (const std::string& name : screens) {
      const Engine::SceneObject* screen = Engine::SceneObject::Find(name);
      ASSERT_NE(screen, nullptr) << where << ": no object " << name;
      CheckScreen(*screen, std::string(GetParam().code) + ", " + where + ", " + name);
    }
  }

  void CheckScreen(const Engine::SceneObject& screen, const std::string& where) {
    const std::vector<TestSupport::ShownWidget> shown = TestSupport::ShownWidgets(screen);
    const Engine::Rect canvas{0, 0, 1080, 1920};
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const TestSupport::ShownWidget& w = shown[i];
      const bool caption = IsCaption(*w.object);
      if (!caption && !IsButton(*w.object)) continue;
      // A scrolled list may show part of an item; everything else lies whole on the canvas.
      if (!w.clipped) {
        const Engine::Rect& b = w.bounds;
        EXPECT_TRUE(b.x >= canvas.x - 0.5f && b.y >= canvas.y - 0.5f && b.XMax() <= canvas.XMax() + 0.5f &&
                    b.YMax() <= canvas.YMax() + 0.5f)
            << where << ": " << TestSupport::PathBelow(*w.object, screen) << " leaves the canvas (" << b.x << ", "
            << b.y << ", " << b.width << " x " << b.height << ")";
      }
      if (!caption || Covered(shown, i)) continue;
      for (std::size_t j = 0; j < shown.size(); ++j) {
        const TestSupport::ShownWidget& other = shown[j];
        // What the caption lies on (its own button, panel or tile) is its own.
        if (TestSupport::IsUnder(w.object, other.object) || TestSupport::IsUnder(other.object, w.object)) continue;
        Engine::Rect seen = other.bounds;
        if (other.clipped) seen = Engine::UI::IntersectRects(seen, other.clip);
        // Another button or a counter, with a margin, so that a caption fitted to its
        // rectangle never touches it.
        const bool control = IsButton(*other.object) || IsCounter(*other.object);
        // A picture drawn over part of the caption.
        const bool drawnOver = j > i && PictureOf(*other.object);
        EXPECT_FALSE((control && TestSupport::Overlap(w.bounds, Grown(seen, kClearance))) ||
                     (drawnOver && TestSupport::Overlap(w.bounds, seen)))
            << where << ": the caption " << TestSupport::PathBelow(*w.object, screen) << " ("
            << w.object->GetComponent<Engine::UI::Text>()->GetText() << ") runs into "
            << TestSupport::PathBelow(*other.object, screen);
      }
    }
  }

  void Tap(const std::string& screen, const std::string& field) { game.Tap(screen, field); }
  // Opens a popup over the page and waits `frames` (by default until it has appeared).
  template <class Popup>
  void Show(std::any message = {}, int frames = 2 * MenuTests::MenuGame::kAppearFrames) {
    game.Ui().HideAllPopups();
    game.Ui().DrawPopup<Popup>(std::move(message), true);
    game.game.RunFrames(frames);
  }

  MenuTests::MenuGame game;
};

TEST_P(ScreenGeometryTest, EveryScreenKeepsItsCaptionsClearOfButtonsAndOnTheCanvas) {
  CheckShown("the main menu");
  Tap("MenuPage", "btnSettings");
  CheckShown("settings from the menu");
  Tap("SettingsPopup", "btnBack");

  Tap("MenuPage", "btnShop");
  CheckShown("the shop's drops");
  Tap("ShopPopup", "btnGroundsShow");
  CheckShown("the shop's backgrounds");
  Tap("ShopPopup", "btnClosePopup");

  Tap("MenuPage", "btnLevels");
  CheckShown("the level packs");
  for (const char* pack : {"FIRST", "FIVE"}) {
    Tap(std::string("LevelPack[") + pack + "]", "btnLevelPack");
    CheckShown(std::string("the levels of ") + pack);
    if (std::string(pack) == "FIVE") {
      Tap("LevelsInPack[48]", "selfButton");
      CheckShown("a locked level");
      Tap("LevelClosedPopup", "btnClosePopup");
    }
    Tap("LevelsPopup", "btnClosePopup");
  }
  Tap("LevelPack[TEN]", "btnLevelPack");
  CheckShown("a locked pack");
  Tap("NotEnoughStarsForPackPopup", "btnClosePopup");
  Tap("LevelPackPage", "btnMenu");

  Tap("MenuPage", "btnPlay");
  game.game.RunFrames(120);
  CheckShown("a level");
  Tap("GamePage", "btnSettings");
  CheckShown("settings in a level");
  Tap("SettingsPopup", "btnBack");
  Show<WatchAdsPopup>(std::any(WatchAdsPopup::PopupInfo{[] {}, "MORE MOVES", "Watch a short video for three moves"}));
  CheckShown("the offer of a video");
  Show<AdsTestPopup>(std::any(PopupInfo{5.f, nullptr, "SHOW REWARD ADS"}));
  CheckShown("a video");
  Show<GetMoneyPopup>(std::any(50), 85);  // near the top of its rise, before it goes
  CheckShown("coins won");
  Show<WinPopup>(std::any(WinPopup::WinPopupInfo{2, 45}));
  CheckShown("a won level");
  Show<CollectAllStarsPopup>(std::any(WinPopup::WinPopupInfo{2, 45}));
  CheckShown("the offer of all stars");
  Show<GameOverPopup>({}, 60);  // its words grown, before the level starts again
  CheckShown("a lost level");
  Show<QuitGamePopup>();
  CheckShown("the quit question");
  Show<LoadingPopup>({}, 60);
  CheckShown("loading");

  // The notification slides in over everything, drawn by a service of its own.
  GameClient::Get<INotificationManager>()->DrawNotification(
      Enumerators::NotificationType::MESSAGE,
      GameClient::Get<ILocalizationManager>()->GetUITranslation("CollectAllStars/Description"));
  game.game.RunFrames(40);  // in after a fifth of a second, away again after a second
  const Engine::SceneObject* notification = Engine::SceneObject::Find("NotificationsPopup");
  ASSERT_NE(notification, nullptr);
  CheckScreen(*notification, std::string(GetParam().code) + ", a notification");
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenGeometryTest, MenuTests::kScreenLanguages, MenuTests::LanguageName);

}  // namespace
