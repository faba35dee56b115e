#pragma once
// The whole game, headless, over the packaged assets with the shop's two catalogues replaced
// by the test's own (prices and ids as the test needs them), and the steps a player takes:
// wait for the main menu, open the shop, tap. The profile is set up through the player's own
// setters once the save file has loaded.
//
//   ShopTest::ShopWorld world({{0, 0}, {1, 100}, {2, 500}}, {{0, 0}, {1, 100}});
//   world.StartOnMenu();
//   world.Player().SetCoins(200);
//   world.OpenShop();
//   EXPECT_TRUE(world.Shown("ShopPopup", "btnGetRandomScin"));

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/App/GameClient.h"
#include "core/Contracts/IPlayerManager.h"
#include "engine/scene/Resources.h"
#include "player/Player.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ScratchFolder.h"

namespace ShopTest {

// One catalogue record: its id and price.
struct Good {
  int id;
  int price;
};

// The packaged assets, every folder and file linked, with DataBase's two shop catalogues
// written from the records given; the resource root while it lives.
class ShopAssets {
 public:
  ShopAssets(const std::vector<Good>& skins, const std::vector<Good>& grounds) {
    namespace fs = std::filesystem;
    const fs::path real = PIGMORA_DEFAULT_ASSETS_DIR;
    for (const auto& entry : fs::directory_iterator(real))
      if (entry.path().filename() != "DataBase")
        fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    fs::create_directories(folder / "DataBase");
    for (const auto& entry : fs::directory_iterator(real / "DataBase")) {
      const auto name = entry.path().filename();
      if (name == "AllDropShapeTypes.json" || name == "DataBackgroundTypes.json") continue;
      if (entry.is_directory())
        fs::create_directory_symlink(entry.path(), folder / "DataBase" / name);
      else
        fs::create_symlink(entry.path(), folder / "DataBase" / name);
    }
    // Pictures and templates of the packaged goods, in turn.
    const char* shapes[] = {"Drop", "Drop_Gem", "Drop_Star"};
    const char* skinPictures[] = {"Skin_Round", "Skin_Gem", "Skin_Star"};
    const char* groundNames[] = {"Classic", "Dawn", "Night"};
    nlohmann::ordered_json skinList = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < skins.size(); ++i)
      skinList.push_back({{"Id", skins[i].id},
                          {"objTemplate", std::string("Prefabs/Drops/") + shapes[i % 3]},
                          {"price", skins[i].price},
                          {"skinUISprite", std::string("Images/Shop/") + skinPictures[i % 3]},
                          {"title", "Shop/Skins/Round"}});
    nlohmann::ordered_json groundList = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < grounds.size(); ++i)
      groundList.push_back({{"id", grounds[i].id},
                            {"objTemplate", std::string("Prefabs/Backgrounds/Ground_") + groundNames[i % 3]},
                            {"price", grounds[i].price},
                            {"shopUISprite", std::string("Images/Shop/Ground_") + groundNames[i % 3]},
                            {"title", "Shop/Grounds/Classic"}});
    folder.Write(
        "DataBase/AllDropShapeTypes.json",
        nlohmann::ordered_json{{"shopSkinTemplate", "Prefabs/UI/ShopSkinItem"}, {"allDropShapeInfos", skinList}}
            .dump());
    folder.Write("DataBase/DataBackgroundTypes.json",
                 nlohmann::ordered_json{{"shopGroundTemplate", "Prefabs/UI/ShopGroundItem"},
                                        {"_dataBackgroundTypes", groundList}}
                     .dump());
    Engine::Resources::SetRoot(folder.Path());
    Engine::Resources::ClearCache();
  }
  ~ShopAssets() {
    Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);
    Engine::Resources::ClearCache();
  }
  ShopAssets(const ShopAssets&) = delete;
  ShopAssets& operator=(const ShopAssets&) = delete;

  TestSupport::ScratchFolder folder;
};

class ShopWorld {
 public:
  ShopWorld(const std::vector<Good>& skins, const std::vector<Good>& grounds)
      : assets(std::make_unique<ShopAssets>(skins, grounds)), game(std::make_unique<TestSupport::HeadlessGame>()) {}
  // The game goes before the assets it was made of.
  ~ShopWorld() {
    game.reset();
    assets.reset();
  }

  // Until the loading popup has handed over to the main menu and its buttons have grown in.
  void StartOnMenu() {
    for (int i = 0; i < 1200 && !OnMenu(); ++i) game->RunFrames(1);
    ASSERT_TRUE(OnMenu()) << game->Dump().dump();
    game->RunFrames(120);
  }
  bool OnMenu() const {
    const auto dump = game->Dump();
    return dump.contains("appState") && dump["appState"] == "MAIN_MENU" && dump["popups"].empty();
  }

  Tovik::Pigmora::Player& Player() const {
    return *Tovik::Pigmora::GameClient::Get<Tovik::Pigmora::IPlayerManager>()->LocalPlayer();
  }

  void OpenShop() {
    game->Click("MenuPage", "btnShop");
    game->RunFrames(2);
  }
  // The menu replays its appear animation under a closing shop: wait until it is back.
  void CloseShop() {
    game->Click("ShopPopup", "btnClosePopup");
    game->RunFrames(100);
  }
  void Tap(const std::string& screen, const std::string& field) { game->Click(screen, field); }

  // The dump's entry of a screen or item ("ShopPopup", "ShopScinItem[3]"); null when it is not
  // shown.
  nlohmann::ordered_json Screen(const std::string& name) const {
    const auto screens = game->Dump()["screens"];
    return screens.contains(name) ? screens[name] : nlohmann::ordered_json();
  }
  // Whether a widget of a shown screen or item is visible.
  bool Shown(const std::string& screen, const std::string& field) const {
    const auto entry = Screen(screen);
    return !entry.is_null() && entry[field]["visible"].get<bool>();
  }

  std::unique_ptr<ShopAssets> assets;
  std::unique_ptr<TestSupport::HeadlessGame> game;
};

}  // namespace ShopTest
