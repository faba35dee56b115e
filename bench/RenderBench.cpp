// One headless frame of a playfield-sized scene: the gradient ground, N drop sprites,
// particles and a line, through SDL's software renderer at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

using namespace Engine;

static void BM_RenderPlayfieldFrame(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  Screen::SetSize(1080, 1920);
  Runtime runtime;
  SceneManager scenes(runtime);
  auto render = RenderSystem::CreateHeadless();
  auto* cam = SceneObject::Create("Camera");
  cam->GetTransform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 9.6f;
  auto* ground = SceneObject::Create("Ground")->AddComponent<MeshRenderer>();
  ground->Object().GetTransform().SetPosition({0, 0, 5});
  ground->mesh = Mesh::Quad(10.8f, 19.2f);
  ground->GetMaterial()->shader = Material::Shader::Gradient;
  ground->GetMaterial()->SetColor("_BottomColor", {0.1f, 0.1f, 0.3f, 1});
  // A round drop texture.
  std::vector<std::uint8_t> px(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float d = std::hypot(x - 31.5f, y - 31.5f) / 32.f;
      std::uint8_t* p = &px[(y * 64 + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = d < 1 ? 255 : 0;
    }
  auto sprite = Sprite::Create(Texture::FromPixels(64, 64, px.data()), 200.f);
  const int drops = static_cast<int>(state.range(0));
  for (int i = 0; i < drops; ++i) {
    auto* sr = SceneObject::Create("Drop")->AddComponent<SpriteRenderer>();
    const float a = static_cast<float>(i) * 2.399963f, r = 0.2f * std::sqrt(static_cast<float>(i));
    sr->Object().GetTransform().SetPosition({r * std::cos(a), r * std::sin(a), 0});
    sr->sprite = sprite;
    sr->color = i % 2 ? Color{1, 0.3f, 0.2f, 1} : Color{0.2f, 0.6f, 1, 1};
  }
  auto* ps = SceneObject::Create("Burst")->AddComponent<ParticleSystem>();
  ps->rateOverTime = 100;
  ps->startLifetime = 1.f;
  ps->startSpeed = 2.f;
  ps->startSize = 0.2f;
  auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
  line->positions = {{-2, -2, -0.6f}, {2, 3, -0.6f}};
  render->SetRenderEveryFrame(true);
  for (int i = 0; i < 60; ++i) runtime.RunFrame();
  for (auto _ : state) runtime.RunFrame();
  state.counters["drawCalls"] = render->Context().DrawCalls() / static_cast<double>(state.iterations() + 60);
}
BENCHMARK(BM_RenderPlayfieldFrame)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);
