// The liquid surface drawn by the software renderer: liquid sprites become one body (their
// own square pictures are not drawn, the gap between two close ones fills), in their colour;
// with no liquid renderer active they draw as plain sprites again; plain sprites are never
// taken into the liquid.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/LiquidRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace {

class LiquidRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    Screen::SetSize(1080, 1920);
    render = RenderSystem::CreateHeadless();
    ASSERT_TRUE(render);
    auto* o = SceneObject::Create("Camera");
    o->GetTransform().SetPosition({0, 0, -10});
    auto* cam = o->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;  // 100 pixels a unit, world (0, 0) at the screen's centre
    cam->backgroundColor = Color::Black();
    liquid = SceneObject::Create("Liquid")->AddComponent<LiquidRenderer>();
    liquid->shadowAlpha = 0;
  }

  // A one-unit white square sprite, tinted.
  SpriteRenderer* Drop(Vector2 at, Color tint, bool isLiquid = true) {
    std::vector<std::uint8_t> rgba(100 * 100 * 4, 255);
    auto* sr = SceneObject::Create("Drop")->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(Texture::FromPixels(100, 100, rgba.data()), 100.f);
    sr->color = tint;
    sr->SetLiquid(isLiquid);
    sr->Object().GetTransform().SetPosition({at.x, at.y, 0});
    return sr;
  }

  Color32 Pixel(float x, float y) {
    render->RenderFrame();
    Image image;
    EXPECT_TRUE(render->ReadPixels(image));
    const int px = static_cast<int>(540 + x * 100), py = static_cast<int>(960 - y * 100);
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4];
    return {p[0], p[1], p[2], p[3]};
  }

  Runtime runtime;
  SceneManager scenes{runtime};
  std::unique_ptr<RenderSystem> render;
  LiquidRenderer* liquid = nullptr;
};

TEST_F(LiquidRendererTest, LiquidSpritesBecomeOneBodyInTheirColour) {
  Drop({-0.4f, 0}, {1, 0, 0, 1});
  Drop({0.4f, 0}, {1, 0, 0, 1});
  const Color32 centre = Pixel(-0.4f, 0), between = Pixel(0, 0), corner = Pixel(-0.85f, 0.45f);
  EXPECT_GT(centre.r, 150);
  EXPECT_LT(centre.g, 60);
  EXPECT_GT(between.r, 150) << "the gap between two close drops did not fill";
  // The square's corner lies outside the round body: the sprite itself was not drawn.
  EXPECT_LT(corner.r, 30);
}

TEST_F(LiquidRendererTest, WithoutAnActiveLiquidRendererLiquidSpritesDrawAsSprites) {
  Drop({0, 0}, {0, 0, 1, 1});
  EXPECT_LT(Pixel(0.45f, 0.45f).b, 30);
  liquid->Object().SetActive(false);
  EXPECT_FALSE(LiquidRenderer::AnyActive());
  EXPECT_GT(Pixel(0.45f, 0.45f).b, 200);
}

TEST_F(LiquidRendererTest, PlainSpritesStayOutOfTheLiquid) {
  SpriteRenderer* plain = Drop({0, 0}, {0, 1, 0, 1}, false);
  EXPECT_TRUE(SpriteRenderer::LiquidSprites().empty());
  EXPECT_GT(Pixel(0.45f, 0.45f).g, 200);
  plain->SetLiquid(true);
  EXPECT_EQ(SpriteRenderer::LiquidSprites().size(), 1u);
  plain->Object().SetActive(false);
  EXPECT_TRUE(SpriteRenderer::LiquidSprites().empty());
}

}  // namespace
