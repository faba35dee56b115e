// The draw path allocates nothing once its buffers have grown: a steady scene drawn again
// and again makes no heap allocation (counted through the global operator new).
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LiquidRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

#include "tests/support/CountingOperatorNew.h"

using namespace Engine;

namespace {

// Both tests follow one course: build a scene, draw three uncounted frames, then require that ten
// more leave TestSupport::AllocationCount() unchanged. They call RenderFrame directly instead of
// going through the runtime's frame loop. The first scene holds still and mixes mesh, sprites,
// particles, line and overlay; the second moves its liquid drops before every frame.
TEST(RenderAllocation, DrawingASteadySceneAllocatesNothing) {
  // Without counting, a difference of zero would prove nothing, so the test skips instead of
  // passing.
  if (!TestSupport::kCountsAllocations) GTEST_SKIP() << "allocations are not counted under a sanitizer";
  // The dummy driver needs no display; the hint must be set before SDL's video starts.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  Screen::SetSize(1080, 1920);
  Runtime runtime;
  SceneManager scenes(runtime);
  auto render = RenderSystem::CreateHeadless();
  ASSERT_TRUE(render);
  auto* cam = SceneObject::Create("Camera");
  cam->GetTransform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  auto* ground = SceneObject::Create("Ground")->AddComponent<MeshRenderer>();
  ground->GetMaterial()->shader = Material::Shader::Gradient;
  std::vector<std::uint8_t> px(16 * 16 * 4, 255);
  auto sprite = Sprite::Create(Texture::FromPixels(16, 16, px.data()));
  for (int i = 0; i < 50; ++i) {
    auto* sr = SceneObject::Create("Drop")->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    // Seven columns, x from -3 to 3; the last drop, i = 49, lands at (-3, 4).
    sr->Object().GetTransform().SetPosition({static_cast<float>(i % 7) - 3, static_cast<float>(i / 7) - 3, 0});
    sr->Object().GetTransform().SetLocalRotation(static_cast<float>(i * 13));
  }
  auto* ps = SceneObject::Create("Particles")->AddComponent<ParticleSystem>();
  // With no emission over time, the particles come from the Emit call alone.
  ps->rateOverTime = 0;
  ps->Emit(40);
  auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
  line->positions = {{-2, 0, 0}, {0, 1, 0}, {2, 0, 0}};
  auto pass = render->AddOverlayPass(0, [](RenderContext& ctx) {
    ctx.FillRect({10, 10, 100, 100}, {1, 0, 0, 0.5f});
    ctx.FillCircle({300, 300}, 50, {0, 1, 0, 1});
  });
  // One warm-up frame is not enough: the renderer makes some kept copies only when it meets an
  // unchanged picture again, so the second frame may still allocate.
  for (int i = 0; i < 3; ++i) render->RenderFrame();
  const long before = TestSupport::AllocationCount();
  for (int i = 0; i < 10; ++i) render->RenderFrame();
  const long after = TestSupport::AllocationCount();
  EXPECT_EQ(after - before, 0);
}

TEST(RenderAllocation, DrawingAMovingLiquidAllocatesNothing) {
  if (!TestSupport::kCountsAllocations) GTEST_SKIP() << "allocations are not counted under a sanitizer";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  Screen::SetSize(1080, 1920);
  Runtime runtime;
  SceneManager scenes(runtime);
  auto render = RenderSystem::CreateHeadless();
  ASSERT_TRUE(render);
  auto* cam = SceneObject::Create("Camera");
  cam->GetTransform().SetPosition({0, 0, -10});
  // Half the visible height in world units, which leaves room for the whole grid and its drift.
  cam->AddComponent<Camera>()->orthographicSize = 20;
  SceneObject::Create("Liquid")->AddComponent<LiquidRenderer>();
  std::vector<std::uint8_t> px(32 * 32 * 4, 255);
  // At 25 pixels per unit a drop is 32 / 25 = 1.28 units wide, so neighbours one unit apart
  // overlap.
  auto sprite = Sprite::Create(Texture::FromPixels(32, 32, px.data()), 25.f);
  std::vector<SpriteRenderer*> drops;
  for (int i = 0; i < 120; ++i) {
    auto* sr = SceneObject::Create("Drop")->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    // Twelve columns divide evenly by three, so each column has a single colour.
    sr->color = i % 3 == 0 ? Color{1, 0, 0, 1} : i % 3 == 1 ? Color{0, 1, 0, 1} : Color{0, 0, 1, 1};
    sr->SetLiquid(true);
    drops.push_back(sr);
  }
  // The drops drift, so the surface's rectangle changes from frame to frame.
  auto place = [&](int frame) {
    // For i = 119 at frame 12: x = 11 - 6 + 0.6 = 5.6 and y = 9 - 5 - 0.36 = 3.64.
    for (int i = 0; i < static_cast<int>(drops.size()); ++i)
      drops[i]->Object().GetTransform().SetPosition(
          {static_cast<float>(i % 12) - 6 + 0.05f * frame, static_cast<float>(i / 12) - 5 - 0.03f * frame, 0});
  };
  for (int i = 0; i < 3; ++i) {
    place(i);
    render->RenderFrame();
  }
  const long before = TestSupport::AllocationCount();
  // Numbering continues from the warm-up, so the drift goes on without a jump. The moves are
  // counted too: setting a position must not allocate either.
  for (int i = 3; i < 13; ++i) {
    place(i);
    render->RenderFrame();
  }
  EXPECT_EQ(TestSupport::AllocationCount() - before, 0);
}

}  // namespace
