#pragma once
// The whole game headless (TestSupport::HeadlessGame) brought to its main menu, with the
// helpers the menu and level-selection tests share: the player profile, the screens' part
// of the dump, and a wait long enough for a page's or popup's staged appear animation.
//
//   MenuTests::MenuGame game;          // on the main menu, its appear animation over
//   game.Tap("MenuPage", "btnLevels");
//   EXPECT_EQ(game.Screens()["LevelPack[FIRST]"]["isOpen"], true);

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "core/App/GameClient.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/IUIManager.h"
#include "player/Player.h"
#include "tests/support/HeadlessGame.h"

namespace MenuTests {

class MenuGame {
 public:
  // The loading popup takes 7.5 s; the menu then scales its widgets in over 1.5 s.
  static constexpr int kStartFrames = 9 * 60 + 40;
  // Long enough for every group of a ScaleUiAnim to be at full size.
  static constexpr int kAppearFrames = 100;

  MenuGame() {
    game.RunFrames(kStartFrames);
    EXPECT_EQ(game.Dump()["appState"], "MAIN_MENU");
  }

  Tovik::Pigmora::Player& Player() {
    return *Tovik::Pigmora::GameClient::Get<Tovik::Pigmora::IPlayerManager>()->LocalPlayer();
  }
  Tovik::Pigmora::IUIManager& Ui() { return *Tovik::Pigmora::GameClient::Get<Tovik::Pigmora::IUIManager>(); }

  // A tap through the real input path, then the time the screen it opens needs to appear.
  void Tap(const std::string& screen, const std::string& field) {
    game.Click(screen, field);
    game.RunFrames(kAppearFrames);
  }

  nlohmann::ordered_json Dump() { return game.Dump(); }
  nlohmann::ordered_json Screens() { return game.Dump()["screens"]; }
  bool Shows(const std::string& popup) {
    const auto popups = game.Dump()["popups"];
    return std::find(popups.begin(), popups.end(), popup) != popups.end();
  }

  TestSupport::HeadlessGame game;
};

}  // namespace MenuTests
