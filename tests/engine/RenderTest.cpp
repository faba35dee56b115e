// Headless rendering: a scene of tinted sprites, the two-colour gradient mesh, a particle
// burst and a line, drawn by the software renderer and checked pixel by pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

fs::path OutputDir() {
  fs::path dir = fs::path(PIGMORA_BINARY_DIR) / "test-output";
  fs::create_directories(dir);
  return dir;
}

std::shared_ptr<Sprite> WhiteSquare(int px = 100) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(px) * px * 4, 255);
  return Sprite::Create(Texture::FromPixels(px, px, rgba.data()), 100.f);
}

// A camera showing 100 target pixels per world unit: world (0, 0) is the screen's centre.
Camera* MakeCamera(Color background = {0, 0, 0, 1}) {
  auto* o = SceneObject::Create("Main Camera");
  o->GetTransform().SetPosition({0, 0, -10});
  auto* cam = o->AddComponent<Camera>();
  cam->orthographicSize = 9.6f;
  cam->backgroundColor = background;
  return cam;
}

SpriteRenderer* MakeSprite(const char* name, Vector3 pos, Color tint, int order = 0) {
  auto* o = SceneObject::Create(name);
  o->GetTransform().SetPosition(pos);
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->sprite = WhiteSquare();
  sr->color = tint;
  sr->sortingOrder = order;
  return sr;
}

// World point to target pixel (y down) for the camera above.
std::pair<int, int> Px(float x, float y) { return {static_cast<int>(540 + x * 100), static_cast<int>(960 - y * 100)}; }

::testing::AssertionResult Near(Color32 got, Color32 want, int tolerance = 3) {
  auto d = [](int a, int b) { return a > b ? a - b : b - a; };
  if (d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance && d(got.b, want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") want ("
                                       << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    Screen::SetSize(1080, 1920);
    RegisterRenderComponents();
    std::string error;
    render = RenderSystem::CreateHeadless(&error);
    ASSERT_TRUE(render) << error;
  }
  Color32 At(int x, int y) { return image.At(x, y); }
  Color32 AtWorld(float x, float y) {
    auto [px, py] = Px(x, y);
    return image.At(px, py);
  }
  void Draw() {
    render->RequestRender();
    runtime.RunFrame();
    ASSERT_TRUE(render->ReadPixels(image));
  }

  Runtime runtime;
  SceneManager scenes{runtime};
  std::unique_ptr<RenderSystem> render;
  Image image;
};

TEST_F(RenderTest, SceneOfSpritesGradientParticlesAndLine) {
  MakeCamera({0.1f, 0.1f, 0.1f, 1});

  // The ground: a quad covering the screen, behind everything, blue at the top, red at the bottom.
  auto* ground = SceneObject::Create("Ground");
  ground->GetTransform().SetPosition({0, 0, 5});
  auto* mr = ground->AddComponent<MeshRenderer>();
  mr->mesh = Mesh::Quad(10.8f, 19.2f);
  mr->GetMaterial()->shader = Material::Shader::Gradient;
  mr->GetMaterial()->SetColor("_Color", {0, 0, 1, 1});
  mr->GetMaterial()->SetColor("_BottomColor", {1, 0, 0, 1});

  MakeSprite("Green", {-3, 5, 0}, {0, 1, 0, 1});
  MakeSprite("HalfWhite", {3, 5, 0}, {1, 1, 1, 0.5f});
  // Sorting order wins over hierarchy: red (order 1) lies over blue (order 0) created later.
  MakeSprite("Red", {-3, 2, 0}, {1, 0, 0, 1}, 1);
  MakeSprite("Blue", {-3, 2, 0}, {0, 0, 1, 1}, 0);
  // Nearer (smaller z) wins over hierarchy: yellow at z -1 lies over cyan at z 0 created later.
  MakeSprite("Yellow", {3, 2, -1}, {1, 1, 0, 1});
  MakeSprite("Cyan", {3, 2, 0}, {0, 1, 1, 1});
  // Same order and z: the later in the hierarchy lies on top.
  MakeSprite("Magenta", {0, 2, 0}, {1, 0, 1, 1});
  MakeSprite("White", {0, 2, 0}, {1, 1, 1, 1});

  auto* burst = SceneObject::Create("Burst");
  burst->GetTransform().SetPosition({0, -5, 0});
  auto* ps = burst->AddComponent<ParticleSystem>();
  ps->looping = false;
  ps->rateOverTime = 0;
  ps->bursts = {{0.f, 40, 1, 0.01f}};
  ps->startSpeed = 0.f;
  ps->startLifetime = 10.f;
  ps->startSize = 0.6f;
  ps->startColor = {1, 1, 1, 1};
  ps->shape = ParticleSystem::Shape::Point;
  ps->Play();

  auto* lineObject = SceneObject::Create("Line");
  auto* line = lineObject->AddComponent<LineRenderer>();
  line->positions = {{-4, -8, 0}, {4, -8, 0}};
  line->SetWidth(0.2f);
  line->SetColor({1, 1, 0, 1});

  Draw();
  ASSERT_TRUE(render->SaveScreenshot(OutputDir() / "render_scene.png"));

  // Gradient: blue at the top, red at the bottom, halfway between in the middle.
  EXPECT_TRUE(Near(At(540, 2), {0, 0, 255}, 4));
  EXPECT_TRUE(Near(At(540, 1917), {255, 0, 0}, 4));
  EXPECT_TRUE(Near(At(100, 960), {128, 0, 127}, 4));
  // Tints.
  EXPECT_TRUE(Near(AtWorld(-3, 5), {0, 255, 0}));
  // Half-transparent white over the gradient at y = 5 (t = (5 + 9.6) / 19.2).
  const float t = (5.f + 9.6f) / 19.2f;
  const Color32 under{static_cast<std::uint8_t>(std::lround((1 - t) * 255)), 0,
                      static_cast<std::uint8_t>(std::lround(t * 255))};
  EXPECT_TRUE(
      Near(AtWorld(3, 5),
           {static_cast<std::uint8_t>((under.r + 255) / 2), 128, static_cast<std::uint8_t>((under.b + 255) / 2)}, 4));
  // Edges: the sprite is exactly one unit (100 px) wide.
  EXPECT_TRUE(Near(AtWorld(-3.45f, 5), {0, 255, 0}));
  EXPECT_FALSE(Near(AtWorld(-3.55f, 5), {0, 255, 0}));
  // Ordering.
  EXPECT_TRUE(Near(AtWorld(-3, 2), {255, 0, 0}));
  EXPECT_TRUE(Near(AtWorld(3, 2), {255, 255, 0}));
  EXPECT_TRUE(Near(AtWorld(0, 2), {255, 255, 255}));
  // Particles: 40 at the emitter, drawn as soft white dots.
  EXPECT_EQ(ps->ParticleCount(), 40);
  EXPECT_TRUE(Near(AtWorld(0, -5), {255, 255, 255}));
  // Line.
  EXPECT_TRUE(Near(AtWorld(0, -8), {255, 255, 0}));
  EXPECT_TRUE(Near(AtWorld(-3.9f, -8), {255, 255, 0}));
  EXPECT_FALSE(Near(AtWorld(0, -8.2f), {255, 255, 0}));
}

// Round caps: half discs of the end's half width beyond each end, and a line shorter than its
// width becomes a disc; without caps the line stops square at its ends.
TEST_F(RenderTest, ALineWithCapVerticesEndsInHalfDiscs) {
  MakeCamera();
  auto line = [](const char* name, Vector3 a, Vector3 b, int caps) {
    auto* l = SceneObject::Create(name)->AddComponent<LineRenderer>();
    l->positions = {a, b};
    l->SetWidth(1.f);
    l->SetColor({1, 1, 0, 1});
    l->numCapVertices = caps;
    return l;
  };
  line("Capped", {-4.5f, 4, 0}, {-1.5f, 4, 0}, 12);
  line("Square", {1.5f, 4, 0}, {4.5f, 4, 0}, 0);
  line("Dab", {0, -4, 0}, {0, -3.98f, 0}, 12);
  Draw();
  ASSERT_TRUE(render->SaveScreenshot(OutputDir() / "render_line_caps.png"));
  const Color32 yellow{255, 255, 0};
  // Capped: covered 0.4 beyond each end on the axis, and off it as a circle allows.
  EXPECT_TRUE(Near(AtWorld(-4.9f, 4), yellow));
  EXPECT_TRUE(Near(AtWorld(-1.1f, 4), yellow));
  EXPECT_TRUE(Near(AtWorld(-1.25f, 4.3f), yellow));
  EXPECT_FALSE(Near(AtWorld(-1.1f, 4.4f), yellow));  // outside the half disc's circle
  EXPECT_FALSE(Near(AtWorld(-5.1f, 4), yellow));
  // Square ends.
  EXPECT_FALSE(Near(AtWorld(1.4f, 4), yellow));
  EXPECT_FALSE(Near(AtWorld(4.6f, 4), yellow));
  // The dab: a disc of the line's width about its point.
  for (const auto& [x, y] : {std::pair{0.f, -3.99f}, {0.4f, -3.99f}, {-0.4f, -3.99f}, {0.f, -3.6f}, {0.f, -4.38f}})
    EXPECT_TRUE(Near(AtWorld(x, y), yellow)) << x << ", " << y;
  EXPECT_FALSE(Near(AtWorld(0.4f, -3.6f), yellow));
  EXPECT_FALSE(Near(AtWorld(0.6f, -3.99f), yellow));
}

TEST_F(RenderTest, OverlayPassDrawsInLogicalScreenPixelsAfterTheWorld) {
  MakeCamera();
  MakeSprite("World", {0, 0, 0}, {0, 1, 0, 1});
  auto pass = render->AddOverlayPass(0, [](RenderContext& ctx) {
    // Logical-screen pixels: origin bottom-left, y up.
    ctx.FillRect({0, 0, 100, 50}, {1, 0, 0, 1});
    ctx.FillRect({490, 910, 100, 100}, {0, 0, 1, 1});  // over the world sprite at the centre
  });
  Draw();
  EXPECT_TRUE(Near(At(10, 1919 - 10), {255, 0, 0}));
  EXPECT_FALSE(Near(At(10, 10), {255, 0, 0}));
  EXPECT_TRUE(Near(At(540, 960), {0, 0, 255}));
  pass.Dispose();
  Draw();
  EXPECT_TRUE(Near(At(540, 960), {0, 255, 0}));
}

TEST_F(RenderTest, OnlyRequestedFramesDrawUnlessEveryFrame) {
  MakeCamera();
  runtime.RunFrame();
  EXPECT_EQ(render->LastRenderedFrame(), -1);
  render->RequestRender();
  runtime.RunFrame();
  EXPECT_EQ(render->LastRenderedFrame(), 1);
  runtime.RunFrame();
  EXPECT_EQ(render->LastRenderedFrame(), 1);
  render->SetRenderEveryFrame(true);
  runtime.RunFrame();
  EXPECT_EQ(render->LastRenderedFrame(), 3);
}

TEST_F(RenderTest, InactiveObjectsAndDisabledRenderersDoNotDraw) {
  MakeCamera();
  auto* a = MakeSprite("A", {-2, 0, 0}, {0, 1, 0, 1});
  auto* b = MakeSprite("B", {2, 0, 0}, {0, 1, 0, 1});
  a->Object().SetActive(false);
  b->SetEnabled(false);
  Draw();
  EXPECT_TRUE(Near(AtWorld(-2, 0), {0, 0, 0}));
  EXPECT_TRUE(Near(AtWorld(2, 0), {0, 0, 0}));
}

TEST_F(RenderTest, OrthographicCameraConversions) {
  auto* cam = MakeCamera();
  cam->Object().GetTransform().SetPosition({1, 2, -10});
  const Vector3 w = cam->ScreenToWorldOnPlane({540, 960});
  EXPECT_FLOAT_EQ(w.x, 1);
  EXPECT_FLOAT_EQ(w.y, 2);
  EXPECT_FLOAT_EQ(w.z, 0);
  const Vector3 corner = cam->ScreenToWorldOnPlane({0, 0});
  EXPECT_NEAR(corner.x, 1 - 5.4f, 1e-4);
  EXPECT_NEAR(corner.y, 2 - 9.6f, 1e-4);
  const Vector3 s = cam->WorldToScreenPoint({3, 4, 0});
  EXPECT_NEAR(s.x, 540 + 200, 1e-3);
  EXPECT_NEAR(s.y, 960 + 200, 1e-3);
  EXPECT_NEAR(s.z, 10, 1e-5);
  const Ray ray = cam->ScreenPointToRay({540, 960});
  EXPECT_FLOAT_EQ(ray.direction.z, 1);
  EXPECT_FLOAT_EQ(ray.direction.x, 0);
  EXPECT_NEAR(ray.origin.z, -10 + cam->nearClipPlane, 1e-5);
  EXPECT_EQ(Camera::Main(), cam);
}

TEST_F(RenderTest, PerspectiveCameraConversionsAndRays) {
  auto* cam = MakeCamera();
  cam->orthographic = false;
  cam->fieldOfView = 60;
  // At distance 10 the visible half height is 10 tan 30°.
  const float half = 10 * std::tan(30 * Mathf::Deg2Rad);
  const Vector3 top = cam->ScreenToWorldOnPlane({540, 1920});
  EXPECT_NEAR(top.x, 0, 1e-4);
  EXPECT_NEAR(top.y, half, 1e-3);
  const Vector3 s = cam->WorldToScreenPoint({0, half / 2, 0});
  EXPECT_NEAR(s.y, 960 + 480, 1e-2);
  const Ray ray = cam->ScreenPointToRay({1080, 960});
  EXPECT_GT(ray.direction.x, 0);
  EXPECT_GT(ray.direction.z, 0);
  EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-5);
  // A sprite one unit wide at distance 10 is H / (2 * half) pixels wide.
  EXPECT_NEAR(cam->PixelsPerUnitAt(0), 1920 / (2 * half), 1e-2);
}

TEST_F(RenderTest, SpritesAndMaterialsLoadFromPngAndTemplates) {
  const fs::path root = OutputDir() / "render-assets";
  fs::create_directories(root / "Images");
  fs::create_directories(root / "Materials");
  Image png;
  png.width = 50;
  png.height = 20;
  png.rgba.assign(50 * 20 * 4, 255);
  for (int i = 0; i < 50 * 20; ++i) png.rgba[i * 4 + 1] = 0;  // magenta
  ASSERT_TRUE(png.SavePng(root / "Images/Bar.png"));
  std::ofstream(root / "Images/Bar.sprite.json") << R"({"pivot": [0, 0], "pixelsPerUnit": 50})";
  std::ofstream(root / "Materials/Ground.mat")
      << R"({"shader": "Gradient", "colors": {"_Color": "#0000FF", "_BottomColor": [0, 1, 0]}})";
  std::ofstream(root / "Scene.json") << R"({
    "name": "Root", "children": [
      { "name": "Cam", "position": [0, 0, -10], "components": [ { "type": "Camera", "orthographicSize": 9.6, "backgroundColor": "#000000" } ] },
      { "name": "Bar", "position": [1, 1, 0], "components": [ { "type": "SpriteRenderer", "sprite": "Images/Bar", "color": "#FFFFFF" } ] },
      { "name": "Ground", "position": [0, -6, 1], "components": [ { "type": "MeshRenderer", "mesh": "quad", "size": [2, 2], "material": "Materials/Ground" } ] }
    ] })";
  const fs::path oldRoot = Resources::Root();
  Resources::SetRoot(root);
  auto sprite = Resources::Load<Sprite>("Images/Bar");
  ASSERT_TRUE(sprite);
  EXPECT_FLOAT_EQ(sprite->Size().x, 1.f);
  EXPECT_FLOAT_EQ(sprite->Size().y, 0.4f);
  auto tmpl = Resources::LoadTemplate("Scene");
  ASSERT_TRUE(tmpl);
  SceneObject* copy = tmpl->Instantiate();
  auto* ground = copy->FindChild("Ground")->GetComponent<MeshRenderer>();
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->SharedMaterial()->GetColor("_BottomColor"), (Color{0, 1, 0, 1}));
  Draw();
  Resources::SetRoot(oldRoot);
  // Pivot at the bottom-left corner: the bar spans x 1..2 and y 1..1.4.
  EXPECT_TRUE(Near(AtWorld(1.05f, 1.05f), {255, 0, 255}));
  EXPECT_TRUE(Near(AtWorld(1.95f, 1.35f), {255, 0, 255}));
  EXPECT_FALSE(Near(AtWorld(0.95f, 1.05f), {255, 0, 255}));
  EXPECT_FALSE(Near(AtWorld(1.5f, 1.45f), {255, 0, 255}));
  // Gradient material loaded from the .mat file.
  EXPECT_TRUE(Near(AtWorld(0, -6.98f), {0, 255, 0}, 8));
  EXPECT_TRUE(Near(AtWorld(0, -5.02f), {0, 0, 255}, 8));
}

TEST_F(RenderTest, MaterialInstanceIsCopiedOnFirstUseSharedOneIsShared) {
  auto shared = std::make_shared<Material>();
  shared->SetColor("_Color", {1, 0, 0, 1});
  auto* a = SceneObject::Create("A")->AddComponent<MeshRenderer>();
  auto* b = SceneObject::Create("B")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  a->GetMaterial()->SetColor("_Color", {0, 1, 0, 1});
  EXPECT_EQ(b->SharedMaterial()->GetColor("_Color"), (Color{1, 0, 0, 1}));
  b->SharedMaterial()->SetColor("_Color", {0, 0, 1, 1});
  EXPECT_EQ(shared->GetColor("_Color"), (Color{0, 0, 1, 1}));
  EXPECT_EQ(a->SharedMaterial()->GetColor("_Color"), (Color{0, 1, 0, 1}));
  EXPECT_FALSE(shared->HasProperty("_BottomColor"));
  EXPECT_EQ(shared->GetColor("_BottomColor"), Color::Clear());
}

}  // namespace

namespace {

TEST_F(RenderTest, OverlayPassesDrawInOrderAndMayAddPassesWhileDrawing) {
  MakeCamera();
  std::vector<int> order;
  SubscriptionSet passes;
  Subscription late;
  passes += render->AddOverlayPass(10, [&](RenderContext&) { order.push_back(10); });
  passes += render->AddOverlayPass(-5, [&](RenderContext&) {
    order.push_back(-5);
    if (!late.IsActive()) late = render->AddOverlayPass(0, [&](RenderContext&) { order.push_back(0); });
  });
  passes += render->AddWorldPass(0, [&](RenderContext& ctx, const Camera& camera) {
    order.push_back(100);
    // World passes draw with the camera's projection, in target pixels.
    const Vector2 c = camera.WorldToTarget({0, 0, 0});
    ctx.FillRect({c.x - 5, c.y - 5, 10, 10}, {1, 0, 0, 1});
  });
  Draw();
  EXPECT_EQ(order, (std::vector<int>{100, -5, 10}));
  EXPECT_TRUE(Near(At(540, 960), {255, 0, 0}));
  order.clear();
  Draw();
  EXPECT_EQ(order, (std::vector<int>{100, -5, 0, 10}));
  late.Dispose();
  order.clear();
  Draw();
  EXPECT_EQ(order, (std::vector<int>{100, -5, 10}));
}

TEST_F(RenderTest, CameraWithHigherDepthDrawsOverTheOther) {
  auto* first = MakeCamera({1, 0, 0, 1});
  auto* second = MakeCamera({0, 0, 1, 1});
  first->depth = 1;
  second->depth = 0;
  Draw();
  EXPECT_TRUE(Near(At(5, 5), {255, 0, 0}));
  second->depth = 2;
  Draw();
  EXPECT_TRUE(Near(At(5, 5), {0, 0, 255}));
  // A camera that does not clear draws over the one before.
  second->clearWithBackground = false;
  MakeSprite("S", {0, 0, 0}, {0, 1, 0, 1});
  Draw();
  EXPECT_TRUE(Near(At(5, 5), {255, 0, 0}));
  EXPECT_TRUE(Near(At(540, 960), {0, 255, 0}));
}

TEST_F(RenderTest, ParticleBurstsRatesLifetimeAndGravityAreRepeatable) {
  MakeCamera();
  auto makeSystem = [](const char* name) {
    auto* ps = SceneObject::Create(name)->AddComponent<ParticleSystem>();
    ps->looping = true;
    ps->duration = 1.f;
    ps->rateOverTime = 30.f;
    ps->bursts = {{0.5f, 7, 1, 0.01f}};
    ps->startLifetime = ParticleSystem::MinMax(0.25f, 0.5f);
    ps->startSpeed = ParticleSystem::MinMax(1.f, 2.f);
    ps->gravityModifier = 1.f;
    ps->simulationSpace = ParticleSystem::Space::World;
    return ps;
  };
  auto* ps = makeSystem("A");
  EXPECT_TRUE(ps->IsPlaying());  // play on awake
  for (int i = 0; i < 30; ++i) runtime.RunFrame();
  // Half a second of rate 30 (15, the last one emitted exactly at 0.5 s by float rounding or
  // not) plus the burst of 7 at 0.5 s, less those whose lifetime ended.
  EXPECT_GT(ps->ParticleCount(), 7);
  EXPECT_LE(ps->ParticleCount(), 15 + 7);
  for (const Particle& p : ps->Particles()) EXPECT_LT(p.age, p.lifetime);
  // Gravity pulls velocities down over time.
  float vy = 0;
  for (const Particle& p : ps->Particles()) vy += p.velocity.y;
  ps->Simulate(0.1f);
  float vy2 = 0;
  for (const Particle& p : ps->Particles()) vy2 += p.velocity.y;
  EXPECT_LT(vy2 / std::max(1, ps->ParticleCount()), vy / std::max(1, ps->ParticleCount()) + 1e-3f);

  // Same seed, same sequence: two systems driven from the same start end alike.
  runtime.GetRandom().Seed(99);
  auto* b = makeSystem("B");
  std::vector<Vector3> first;
  for (int i = 0; i < 20; ++i) b->Simulate(1.f / 60);
  for (const Particle& p : b->Particles()) first.push_back(p.position);
  b->Stop(true);
  runtime.GetRandom().Seed(99);
  b->Play();
  for (int i = 0; i < 20; ++i) b->Simulate(1.f / 60);
  ASSERT_EQ(b->Particles().size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(b->Particles()[i].position, first[i]);

  // Stop: no more emission; the living particles die out, then the system is no longer alive.
  b->Stop();
  for (int i = 0; i < 40; ++i) b->Simulate(1.f / 60);
  EXPECT_EQ(b->ParticleCount(), 0);
  EXPECT_FALSE(b->IsAlive());
}

TEST_F(RenderTest, ForceFieldsReachEveryParticleSystem) {
  struct Pull : ParticleForce {
    int calls = 0;
    void Apply(ParticleSystem&, Particle* particles, int count, float dt) override {
      ++calls;
      for (int i = 0; i < count; ++i) particles[i].velocity.x += 10.f * dt;
    }
  } pull;
  auto* ps = SceneObject::Create("P")->AddComponent<ParticleSystem>();
  ps->rateOverTime = 0;
  ps->startSpeed = 0.f;
  ps->Emit(3);
  auto sub = ParticleSystem::AddForce(&pull);
  ps->Simulate(0.5f);
  EXPECT_EQ(pull.calls, 1);
  for (const Particle& p : ps->Particles()) EXPECT_FLOAT_EQ(p.velocity.x, 5.f);
  ps->externalForces = false;
  ps->Simulate(0.5f);
  EXPECT_EQ(pull.calls, 1);
  ps->externalForces = true;
  sub.Dispose();
  ps->Simulate(0.5f);
  EXPECT_EQ(pull.calls, 1);
}

}  // namespace

#include "engine/render/Light.h"

namespace {

TEST_F(RenderTest, LightsAreSettingsScenesReadAndWrite) {
  const fs::path root = OutputDir() / "light-assets";
  fs::create_directories(root);
  std::ofstream(root / "Lit.json") << R"({"name": "Sun", "components": [
      { "type": "Light", "lightType": "directional", "intensity": 0.8, "shadowStrength": 0.5, "color": "#FFEEDD" } ]})";
  const fs::path oldRoot = Resources::Root();
  Resources::SetRoot(root);
  auto t = Resources::LoadTemplate("Lit");
  Resources::SetRoot(oldRoot);
  ASSERT_TRUE(t);
  SceneObject* sun = t->Instantiate();
  ASSERT_EQ(Light::Main(), sun->GetComponent<Light>());
  EXPECT_FLOAT_EQ(Light::Main()->intensity, 0.8f);
  EXPECT_FLOAT_EQ(Light::Main()->shadowStrength, 0.5f);
  sun->SetActive(false);
  EXPECT_EQ(Light::Main(), nullptr);
  RenderSettings::SetAmbientLight({0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(RenderSettings::AmbientLight(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace

TEST_F(RenderTest, StaticTexturesDrawnScaledLookAsSdlScalesThemAndChangedOnesShowTheirNewPixels) {
  MakeCamera();
  // A small picture with translucent pixels, and its twin whose pixels are set again after its
  // first draw (so it is never kept scaled: SDL scales it every frame).
  std::vector<std::uint8_t> px(6 * 4 * 4);
  for (int i = 0; i < 24; ++i) {
    std::uint8_t* p = &px[static_cast<std::size_t>(i) * 4];
    p[0] = static_cast<std::uint8_t>(i * 10), p[1] = static_cast<std::uint8_t>(255 - i * 9), p[2] = 40;
    p[3] = static_cast<std::uint8_t>(i % 3 == 0 ? 255 : 90 + i * 5);
  }
  auto kept = Texture::FromPixels(6, 4, px.data());
  auto changing = Texture::FromPixels(6, 4, px.data());
  const Rect left{100, 300, 303, 202}, right{600, 300, 303, 202};
  auto pass = render->AddOverlayPass(0, [&](RenderContext& ctx) {
    ctx.FillRect({0, 0, 1080, 1920}, {0.1f, 0.5f, 0.2f, 1});
    ctx.DrawTexture(kept.get(), left, {0, 0, 1, 1}, Color::White());
    ctx.DrawTexture(changing.get(), right, {0, 0, 1, 1}, Color::White());
  });
  Draw();
  changing->SetPixels(px.data());
  Draw();
  Draw();
  EXPECT_EQ(changing->Uploads(), 2);
  int differing = 0;
  for (int y = 0; y < 202; ++y)
    for (int x = 0; x < 303; ++x) {
      const Color32 a = At(100 + x, 1920 - 502 + y), b = At(600 + x, 1920 - 502 + y);
      if (!Near(a, b, 1)) ++differing;
    }
  EXPECT_EQ(differing, 0);

  // New pixels in the changing one show at once.
  std::vector<std::uint8_t> blue(6 * 4 * 4);
  for (std::size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = 255, blue[i + 3] = 255;
  changing->SetPixels(blue.data());
  Draw();
  EXPECT_TRUE(Near(At(750, 1920 - 400), {0, 0, 255}));
}

TEST_F(RenderTest, TintedStaticTexturesDrawnFromTintedCopiesLookAsSdlTintsThem) {
  MakeCamera();
  std::vector<std::uint8_t> px(8 * 8 * 4);
  for (int i = 0; i < 64; ++i) {
    std::uint8_t* p = &px[static_cast<std::size_t>(i) * 4];
    p[0] = static_cast<std::uint8_t>(i * 4), p[1] = 200, p[2] = static_cast<std::uint8_t>(255 - i * 3);
    p[3] = static_cast<std::uint8_t>(i % 4 == 0 ? 255 : 60 + i * 3);
  }
  auto picture = Texture::FromPixels(8, 8, px.data());
  Color tint{0.9f, 0.4f, 0.7f, 0.85f};
  const Rect scaled{100, 300, 400, 300}, own{700, 300, 8, 8};
  auto pass = render->AddOverlayPass(0, [&](RenderContext& ctx) {
    ctx.FillRect({0, 0, 1080, 1920}, {0.2f, 0.5f, 0.3f, 1});
    ctx.DrawTexture(picture.get(), scaled, {0, 0, 1, 1}, tint);
    ctx.DrawTexture(picture.get(), own, {0, 0, 1, 1}, tint);
  });
  Draw();  // a new tint: tinted while drawn
  const Image direct = image;
  const int before = render->Context().KeptCopies();
  Draw();  // it held: the tinted copies are made
  EXPECT_EQ(render->Context().KeptCopies(), before + 2);
  Draw();
  int differing = 0;
  for (int y = 1920 - 600; y < 1920 - 300; ++y)
    for (int x = 100; x < 708; ++x)
      if (!Near(image.At(x, y), direct.At(x, y), 2)) ++differing;
  EXPECT_EQ(differing, 0);

  // A tint that changes every frame (a fade) makes no copies.
  for (int frame = 0; frame < 4; ++frame) {
    tint.a = 0.2f + 0.1f * frame;
    Draw();
  }
  EXPECT_EQ(render->Context().KeptCopies(), before + 2);
}

TEST_F(RenderTest, KeptBackdropLooksAsDrawnStraightAndFollowsItsChanges) {
  MakeCamera({0.1f, 0.2f, 0.3f, 1});
  // The backdrop: a gradient ground and a translucent picture over it, both ordered below 0.
  auto* ground = SceneObject::Create("Ground");
  ground->GetTransform().SetPosition({0, 0, 5});
  auto* mr = ground->AddComponent<MeshRenderer>();
  mr->mesh = Mesh::Quad(8.f, 16.f);
  mr->sortingOrder = -10;
  mr->GetMaterial()->shader = Material::Shader::Gradient;
  mr->GetMaterial()->SetColor("_Color", {0, 0, 1, 1});
  mr->GetMaterial()->SetColor("_BottomColor", {1, 0, 0, 1});
  std::vector<std::uint8_t> px(16 * 16 * 4);
  for (std::size_t i = 0; i < px.size(); i += 4)
    px[i] = 255, px[i + 1] = static_cast<std::uint8_t>(i % 251), px[i + 2] = 60,
    px[i + 3] = static_cast<std::uint8_t>(40 + i % 200);
  auto picture = Texture::FromPixels(16, 16, px.data());
  auto* overlay = MakeSprite("Picture", {0, 0, 4}, {1, 1, 1, 1}, -9);
  overlay->sprite = Sprite::Create(picture, 2.f);
  // In front: a drop that moves over it.
  auto* drop = MakeSprite("Drop", {-2, 3, 0}, {0, 1, 0, 1});

  Draw();  // the backdrop is new: drawn straight
  const Image straight = image;
  drop->GetTransform().SetPosition({2, -3, 0});
  Draw();  // it held still: drawn once into the kept picture
  EXPECT_TRUE(render->Context().KeepsBackdrop());
  EXPECT_TRUE(Near(AtWorld(2, -3), {0, 255, 0}));
  EXPECT_FALSE(Near(AtWorld(-2, 3), {0, 255, 0}));
  drop->GetTransform().SetPosition({-2, 3, 0});
  Draw();  // copied from the kept picture
  EXPECT_EQ(image.rgba, straight.rgba);

  // New pixels in the picture, then a new ground colour: each shows at once, and the kept
  // picture that follows looks the same.
  for (std::size_t i = 0; i < px.size(); i += 4) px[i] = 0, px[i + 2] = 255, px[i + 3] = 255;
  picture->SetPixels(px.data());
  for (Color ground : {Color{0, 0, 1, 1}, Color{0, 1, 0, 1}}) {
    mr->GetMaterial()->SetColor("_Color", ground);
    Draw();
    const Image changed = image;
    EXPECT_NE(changed.rgba, straight.rgba);
    EXPECT_LT(AtWorld(0.5f, 0.5f).r, 60);
    EXPECT_GT(AtWorld(0.5f, 0.5f).b, 200);
    Draw();
    Draw();
    EXPECT_EQ(image.rgba, changed.rgba);
  }
  EXPECT_TRUE(Near(AtWorld(0, 7.9f), {0, 255, 0}, 8));  // the new ground's top, beside the picture
}

TEST_F(RenderTest, TurnedTexturedQuadsDrawnFromAKeptCopyLookAsTheirTriangles) {
  MakeCamera({0.2f, 0.3f, 0.4f, 1});
  // A butterfly-like frame: a picture with soft alpha on a turned, tinted quad, cut from a sheet.
  std::vector<std::uint8_t> px(64 * 32 * 4);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      std::uint8_t* p = &px[(static_cast<std::size_t>(y) * 64 + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 4), p[1] = static_cast<std::uint8_t>(y * 8), p[2] = 200;
      p[3] = static_cast<std::uint8_t>((x + y) % 32 < 24 ? 255 : 70);
    }
  auto sheet = Texture::FromPixels(64, 32, px.data());
  auto* butterfly = SceneObject::Create("Butterfly");
  butterfly->GetTransform().SetPosition({1, 1, 0});
  butterfly->GetTransform().SetRotation(37);
  auto* mr = butterfly->AddComponent<MeshRenderer>();
  mr->mesh = Mesh::Quad(2.2f, 2.2f);
  mr->mesh->uv = {{0.5f, 1}, {1, 1}, {1, 0}, {0.5f, 0}};  // the sheet's right frame
  mr->GetMaterial()->SetTexture("_MainTex", sheet);
  mr->GetMaterial()->SetMainColor({1, 0.8f, 0.6f, 1});

  Draw();  // first sight: drawn as two triangles
  const Image triangles = image;
  EXPECT_EQ(render->Context().KeptCopies(), 0);
  Draw();  // seen again: its turned copy is made
  EXPECT_EQ(render->Context().KeptCopies(), 1);
  butterfly->GetTransform().SetPosition({1.003f, 1, 0});  // a fraction of a pixel
  Draw();
  ASSERT_TRUE(render->SaveScreenshot(OutputDir() / "render_turned_copy.png"));
  EXPECT_EQ(render->Context().KeptCopies(), 1);

  // The same picture within a small tolerance: the copy lands on whole pixels.
  long long total = 0;
  int pixels = 0, far = 0;
  for (int y = 690; y < 1030; ++y)
    for (int x = 470; x < 810; ++x) {
      const Color32 a = image.At(x, y), b = triangles.At(x, y);
      const int d = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      total += d;
      ++pixels;
      if (d > 60) ++far;
    }
  EXPECT_LT(static_cast<double>(total) / pixels, 1.5);
  EXPECT_LT(far, pixels / 100);
  EXPECT_TRUE(Near(AtWorld(1, 1), triangles.At(Px(1, 1).first, Px(1, 1).second), 6));

  // Another colour is another picture: drawn as triangles at first, kept when it holds.
  mr->GetMaterial()->SetMainColor({0.3f, 1, 0.3f, 1});
  Draw();
  EXPECT_EQ(render->Context().KeptCopies(), 1);
  Draw();
  EXPECT_EQ(render->Context().KeptCopies(), 2);
}
