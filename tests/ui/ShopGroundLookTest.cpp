// A ground bought or chosen in the shop is what the playfield shows behind the drops from the
// next level on; a saved ground the catalogue lacks shows the first one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/GameController.h"
#include "tests/ui/ShopWorld.h"

using namespace Tovik::Pigmora;
using ShopTest::ShopWorld;

namespace {

void Play(ShopWorld& world) {
  world.Tap("MenuPage", "btnPlay");
  for (int i = 0; i < 300 && !GameClient::Get<IGameManager>()->IsGameRunning(); ++i) world.game->RunFrames(1);
  ASSERT_TRUE(GameClient::Get<IGameManager>()->IsGameRunning());
}

void BackToMenu(ShopWorld& world) {
  GameClient::Get<IAppStateManager>()->ChangeAppState(Enumerators::AppState::MAIN_MENU);
  world.game->RunFrames(120);
}

// The playfield's background copies, by the ground each shows ("Ground_Dawn" shows "Dawn").
std::vector<std::string> Backgrounds() {
  std::vector<std::string> out;
  Engine::SceneObject* playfield = Engine::SceneObject::Find(GameController::kPlayfieldObject);
  for (std::size_t i = 0; playfield && i < playfield->ChildCount(); ++i) {
    Engine::SceneObject* child = playfield->Child(i);
    if (child->Name().rfind("Ground_", 0) != 0 || child->IsDestroyPending()) continue;
    const auto* sprite = child->GetComponent<Engine::SpriteRenderer>();
    for (const char* name : {"Classic", "Dawn", "Night"})
      if (sprite &&
          sprite->sprite == Engine::Resources::Load<Engine::Sprite>(std::string("Images/Grounds/Ground_") + name))
        out.push_back(name);
  }
  return out;
}

}  // namespace

// Grounds 0, 1 and 2 show the packaged Classic, Dawn and Night pictures (ShopWorld's order).
TEST(ShopGroundLook, TheActiveGroundIsThePlayfieldsBackgroundFromTheNextLevelOn) {
  ShopWorld world({{0, 0}}, {{0, 0}, {1, 100}, {2, 150}});
  world.StartOnMenu();
  world.Player().SetCoins(100);
  Play(world);
  EXPECT_EQ(Backgrounds(), std::vector<std::string>{"Classic"});

  BackToMenu(world);
  world.OpenShop();
  world.Tap("ShopPopup", "btnGroundsShow");
  world.Tap("ShopGroundItem[1]", "btnShopItem");
  ASSERT_EQ(world.Player().CurrentActiveGround(), 1);
  world.CloseShop();
  Play(world);
  EXPECT_EQ(Backgrounds(), std::vector<std::string>{"Dawn"});

  // Chosen again for free, the first ground replaces it.
  BackToMenu(world);
  world.OpenShop();
  world.Tap("ShopGroundItem[0]", "btnShopItem");
  world.CloseShop();
  Play(world);
  world.game->RunFrames(1);
  EXPECT_EQ(Backgrounds(), std::vector<std::string>{"Classic"});
}

TEST(ShopGroundLook, ASavedGroundTheCatalogueLacksShowsTheFirstGround) {
  ShopWorld world({{0, 0}}, {{0, 0}, {1, 100}, {2, 150}});
  world.StartOnMenu();
  std::vector<std::string> warnings;
  const int listener = Engine::Log::AddListener([&](Engine::LogLevel level, std::string_view line) {
    if (level == Engine::LogLevel::Warning && line.find("active ground") != std::string_view::npos)
      warnings.emplace_back(line);
  });
  world.Player().SetCurrentActiveGround(42);
  Play(world);
  Engine::Log::RemoveListener(listener);
  EXPECT_EQ(Backgrounds(), std::vector<std::string>{"Classic"});
  EXPECT_EQ(warnings.size(), 1u);
}
