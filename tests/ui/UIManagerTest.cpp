/*
 * Checks how UIManager creates, finds, shows, hides and orders the game's screens. Most tests use
 * a ScreenWorld and read visibility from the screen objects, while the drawing order is read from
 * the state dump of a whole headless game. Pages replace one another through SetPage; popups are
 * drawn over them independently and may be brought to the front. Creation order matters
 * throughout, because it fixes the place of a popup that is drawn without being brought forward.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/Subscription.h"
#include "core/App/GameAutomation.h"
#include "core/Contracts/IUIElement.h"
#include "core/Contracts/IUIPopup.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessGame.h"
#include "tests/ui/ScreenWorld.h"
#include "ui/Pages/GamePage.h"
#include "ui/Pages/LevelPackPage.h"
#include "ui/Pages/MenuPage.h"
#include "ui/Popups/GameOverPopup.h"
#include "ui/Popups/LoadingPopup.h"
#include "ui/Popups/SettingsPopup.h"
#include "ui/Popups/WinPopup.h"
#include "ui/Screens/IScreen.h"

using namespace Tovik::Pigmora;

namespace {

using Names = std::vector<std::string>;

// Visible pages, in creation order.
Names VisiblePages(UIManager& ui) {
  // Each page has to be an IScreen too, as the result of the cast is used at once.
  Names names;
  for (const auto& page : ui.Pages()) {
    const auto* screen = dynamic_cast<const IScreen*>(page.get());
    if (screen->ScreenObject()->ActiveSelf()) names.emplace_back(screen->ScreenName());
  }
  return names;
}

// Visible popups, in creation order.
Names VisiblePopups(UIManager& ui) {
  // Walks the popups as they were created, so this tells which ones are up but not which is in
  // front; the drawing-order test reads the dump for that.
  Names names;
  for (const auto& popup : ui.Popups())
    if (popup->Self()->ActiveSelf()) names.emplace_back(dynamic_cast<const IScreen*>(popup.get())->ScreenName());
  return names;
}

TEST(UIManager, MakesEveryScreenOnceUnderTheCanvasInItsOrderAndHidden) {
  UiTest::ScreenWorld world;
  UIManager& ui = *world.ui;
  EXPECT_EQ(ui.CurrentPage(), nullptr);
  ASSERT_NE(ui.Canvas(), nullptr);
  EXPECT_EQ(ui.Canvas()->Name(), "Canvas");
  EXPECT_NE(ui.CanvasScaler(), nullptr);
  // Pages come first, then popups. This order is also the one that popups drawn in their place go
  // back to.
  const Names order{"MenuPage",      "GamePage",         "LevelPackPage",
                    "LoadingPopup",  "WinPopup",         "CollectAllStarsPopup",
                    "SettingsPopup", "GameOverPopup",    "NotEnoughStarsForPackPopup",
                    "LevelsPopup",   "LevelClosedPopup", "AdsTestPopup",
                    "QuitGamePopup", "ShopPopup",        "GetMoneyPopup",
                    "WatchAdsPopup"};
  Names children;
  // Compares all the canvas's children, so a screen made twice or an extra child fails the test
  // too.
  for (const auto& child : ui.Canvas()->Children()) {
    EXPECT_FALSE(child->ActiveSelf()) << child->Name();
    children.push_back(child->Name());
  }
  EXPECT_EQ(children, order);
  EXPECT_EQ(ui.GetPage<MenuPage>(), ui.Pages()[0].get());
  // Index 1, because the loading popup is created before it.
  EXPECT_EQ(ui.GetPopup<WinPopup>(), ui.Popups()[1].get());
  // Pages and popups are looked up separately: asking for a screen as the wrong kind gives null.
  EXPECT_EQ(ui.GetPage<WinPopup>(), nullptr);
  EXPECT_EQ(ui.GetPopup<MenuPage>(), nullptr);
}

// SetPage alone hides just the page it knows as current. With true it also hides pages that were
// shown directly, and in both cases the settings popup stays up.
TEST(UIManager, SetPageHidesTheCurrentPageOrWithHideAllEveryPageAndLeavesPopupsAlone) {
  UiTest::ScreenWorld world;
  UIManager& ui = *world.ui;
  ui.SetPage<MenuPage>();
  ui.DrawPopup<SettingsPopup>();
  // A page shown by someone else than SetPage stays up unless every page is hidden.
  ui.GetPage<LevelPackPage>()->Show();
  ui.SetPage<GamePage>();
  EXPECT_EQ(VisiblePages(ui), (Names{"GamePage", "LevelPackPage"}));
  EXPECT_EQ(ui.CurrentPage(), ui.GetPage<GamePage>());
  EXPECT_EQ(VisiblePopups(ui), Names{"SettingsPopup"});

  ui.SetPage<MenuPage>(true);
  EXPECT_EQ(VisiblePages(ui), Names{"MenuPage"});
  EXPECT_EQ(VisiblePopups(ui), Names{"SettingsPopup"});

  // No page of that class: the current page shows again.
  ui.SetPage<WinPopup>();
  // The failed lookup leaves neither an empty screen nor a changed current page.
  EXPECT_EQ(VisiblePages(ui), Names{"MenuPage"});
  EXPECT_EQ(ui.CurrentPage(), ui.GetPage<MenuPage>());
}

// Through the whole game and its state dump, after start-up.
TEST(UIManager, PopupsDrawInCreationOrderUnlessBroughtToTheFront) {
  TestSupport::HeadlessGame game;
  game.RunUntil(8);
  // Start-up has to be over with no popup left, or the loading popup would appear in the orders
  // below.
  ASSERT_EQ(game.Dump()["popups"], nlohmann::ordered_json::array());
  UIManager& ui = *dynamic_cast<UIManager*>(GameClient::Get<IUIManager>());
  // The names run from back to front, so a popup brought to the front comes last.
  const auto drawn = [&] { return game.Dump()["popups"].get<Names>(); };
  const std::any settings = SettingsPopupInfo{Enumerators::AppState::GAME, true};
  const std::any win = WinPopup::WinPopupInfo{2, 0};
  struct Step {
    const char* what;
    std::function<void()> draw;
    Names order;
  };
  // Each step builds on the one before. Game over is created after settings, so in its place it
  // lands behind the win popup, which was moved forward earlier, and in front of settings. The
  // loading popup stays first even when asked to the front.
  const std::vector<Step> steps{
      {"settings, in its place", [&] { ui.DrawPopup<SettingsPopup>(settings); }, {"SettingsPopup"}},
      {"win, in its place (created before settings)",
       [&] { ui.DrawPopup<WinPopup>(win); },
       {"WinPopup", "SettingsPopup"}},
      {"win again, brought to the front", [&] { ui.DrawPopup<WinPopup>(win, true); }, {"SettingsPopup", "WinPopup"}},
      {"game over, in its place",
       [&] { ui.DrawPopup<GameOverPopup>(); },
       {"SettingsPopup", "GameOverPopup", "WinPopup"}},
      {"settings, brought to the front",
       [&] { ui.DrawPopup<SettingsPopup>(settings, true); },
       {"GameOverPopup", "WinPopup", "SettingsPopup"}},
      {"the loading popup never moves",
       [&] { ui.DrawPopup<LoadingPopup>({}, true); },
       {"LoadingPopup", "GameOverPopup", "WinPopup", "SettingsPopup"}},
  };
  for (const Step& step : steps) {
    step.draw();
    EXPECT_EQ(drawn(), step.order) << step.what;
  }
  ui.HidePopup<WinPopup>();
  EXPECT_EQ(drawn(), (Names{"LoadingPopup", "GameOverPopup", "SettingsPopup"}));
  ui.HideAllPopups();
  game.RunFrames(60);  // popups that hide with an animation are gone once it has played
  EXPECT_TRUE(drawn().empty());
}

// Unlike SetPage, which falls back to the current page, DrawPopup throws when the class is not
// among the popups. MenuPage is registered, but as a page.
TEST(UIManager, DrawingAClassThatIsNoPopupFailsNamingIt) {
  UiTest::ScreenWorld world;
  try {
    world.ui->DrawPopup<MenuPage>();
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "UIManager: no popup of class Tovik::Pigmora::MenuPage is registered");
  }
}

TEST(UIManager, ClosingAPopupWithAClosedEventRaisesIt) {
  UiTest::ScreenWorld world;
  auto* settings = dynamic_cast<SettingsPopup*>(world.ui->GetPopup<SettingsPopup>());
  int closed = 0;
  // Declared after the counter, so it is destroyed first; its handler holds a reference to the
  // counter.
  Engine::SubscriptionSet subscriptions;
  subscriptions += settings->OnPopupClosed.Add([&] { ++closed; });
  world.ui->DrawPopup<SettingsPopup>(std::any(SettingsPopupInfo{}), true);
  // Hiding all popups has to raise the event just as closing one does, and exactly once.
  world.ui->HideAllPopups();
  EXPECT_EQ(closed, 1);
}

}  // namespace
