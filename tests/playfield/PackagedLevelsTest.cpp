// The packaged levels on the playfield: each loads, settles, and stays inside the view.

#include <gtest/gtest.h>

#include <cstdio>

#include "PlayfieldWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/Levels/Level.h"
#include "playfield/Drop.h"
#include "playfield/LiquidCompressible.h"

TEST(PackagedLevelsTest, EveryLevelSettlesInsideTheView) {
  int levels = 0;
  // Levels are numbered from 00 without gaps: the first number that does not load ends the loop,
  // so levels after a gap would go untested.
  for (int n = 0; n < 1000; ++n) {
    char path[64];
    std::snprintf(path, sizeof path, "DataBase/Levels/Level_%02d", n);
    PlayfieldWorld world;
    auto level = Tovik::Pigmora::Level::Load(path);
    if (!level) break;
    ++levels;
    world.Start(*level);
    // 240 frames are 4 seconds at 60 frames a second.
    world.Frames(240);
    const Engine::Camera& cam = *world.Liquid().cam;
    for (std::size_t i = 0; i < world.Drops().size(); ++i) {
      const Engine::Vector3 s = cam.WorldToScreenPoint(world.PositionOf(static_cast<int>(i)));
      // The view is 1080 by 1920 pixels, borders excluded; the first drop outside it ends the
      // whole test.
      ASSERT_TRUE(s.x > 0 && s.x < 1080 && s.y > 0 && s.y < 1920) << path << " drop " << i << " left the view";
    }
    if (n == 5) {
      std::string error;
      auto render = Engine::RenderSystem::CreateHeadless(&error);
      ASSERT_TRUE(render) << error;
      render->RenderFrame();
      EXPECT_TRUE(render->SaveScreenshot(PIGMORA_BINARY_DIR "/playfield_level_05.png", &error)) << error;
    }
  }
  // Without this check, a failure to load the very first level would pass as a test of nothing.
  EXPECT_GT(levels, 0);
}
