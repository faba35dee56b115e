// One headless frame of a playfield-sized scene: the gradient ground, N drop sprites,
// particles and a line, through SDL's software renderer at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LiquidRenderer.h"
#include "engine/render/MetaballField.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "playfield/Drop.h"
#include "playfield/Layout/BlobLayout.h"
#include "playfield/LiquidCompressible.h"
#include "playfield/PlayfieldWorld.h"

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

// ------------------------------------------------------------------------------------------
// The game's own playfield frame as drawn: the level's ground, N drops of a settled 4-colour
// field under the liquid surface, through SDL's software renderer at 1080 x 1920 (the
// headless renderer; a window's accelerated renderer only does the last blit faster).
//   BM_RenderFrame/N         the whole frame drawn (field, shading, upload, blits)
//   BM_RenderFrame/discs/N   the same drops drawn as separate sprites, for comparison
//   BM_LiquidField/N         the surface's CPU part alone: blobs in, shaded pixels out (CPU time of
//                            every thread, the workers' included)
//   BM_RenderFrame/window/N  the frame drawn into a window the way the windowed game does
//                            (accelerated renderer when there is one) and presented; needs a
//                            display (xvfb-run), skipped without one

namespace {

void SettledPlayfield(PlayfieldWorld& world, int count) {
  BlobLayout::Options options;
  options.count = count;
  options.colours = 4;
  Tovik::Pigmora::Level level;
  level.drops = BlobLayout::Make(options);
  world.Start(level);
  world.Frames(120);
}

void RenderPlayfield(benchmark::State& state, bool liquid) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  Screen::SetSize(1080, 1920);
  PlayfieldWorld world;
  SettledPlayfield(world, static_cast<int>(state.range(0)));
  auto render = RenderSystem::CreateHeadless();
  auto* surface = world.Liquid().Object().GetComponentInChildren<LiquidRenderer>();
  if (surface) surface->Object().SetActive(liquid);
  for (int i = 0; i < 3; ++i) render->RenderFrame();
  render->Context().ResetStats();
  for (auto _ : state) render->RenderFrame();
  state.counters["drawCalls"] = render->Context().DrawCalls() / static_cast<double>(state.iterations());
  if (liquid && surface)
    state.counters["cells"] = static_cast<double>(surface->Field().Width()) * surface->Field().Height();
}

void BM_RenderFrame(benchmark::State& state) { RenderPlayfield(state, true); }

void BM_RenderFrameWindow(benchmark::State& state) {
  if (!SDL_getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  Screen::SetSize(1080, 1920);
  SDL_Window* window = SDL_CreateWindow("Pigmora bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  {
    PlayfieldWorld world;
    SettledPlayfield(world, static_cast<int>(state.range(0)));
    std::string error;
    auto render = window ? RenderSystem::CreateForWindow(window, false, &error) : nullptr;
    if (!render) {
      state.SkipWithError(("no window renderer: " + error).c_str());
    } else {
      for (int i = 0; i < 3; ++i) render->RenderFrame(), render->Present();
      for (auto _ : state) {
        render->RenderFrame();
        render->Present();
      }
      state.SetLabel(render->RendererName());
    }
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
}
void BM_RenderFrameDiscs(benchmark::State& state) { RenderPlayfield(state, false); }

void BM_LiquidField(benchmark::State& state) {
  // The surface of the 1080 x 1920 view of the playfield camera (orthographic size 20, 48
  // pixels a unit) at 4 pixels a cell: 12 cells a unit; blobs of radius 1.2 units.
  PlayfieldWorld world;
  SettledPlayfield(world, static_cast<int>(state.range(0)));
  constexpr float cellsPerUnit = 12.f, radius = 1.2f * cellsPerUnit;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (int i = 0; i < static_cast<int>(world.Drops().size()); ++i) {
    const Vector3 p = world.PositionOf(i);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  const int w = static_cast<int>((x1 - x0) * cellsPerUnit + 2 * radius) + 1;
  const int h = static_cast<int>((y1 - y0) * cellsPerUnit + 2 * radius) + 1;
  MetaballField field;
  MetaballField::Look look;
  look.blobRadius = radius;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  const Color colours[4] = {{1, 0.35f, 0.37f, 1}, {1, 0.7f, 0, 1}, {0.18f, 0.77f, 0.71f, 1}, {0.24f, 0.49f, 0.85f, 1}};
  std::vector<MetaballField::Blob> blobs;
  for (auto _ : state) {
    field.Begin(w, h);
    blobs.clear();
    for (int i = 0; i < static_cast<int>(world.Drops().size()); ++i) {
      const Vector3 p = world.PositionOf(i);
      blobs.push_back({field.ChannelFor(colours[world.Drops()[i]->colour % 4]), (p.x - x0) * cellsPerUnit + radius,
                       (y1 - p.y) * cellsPerUnit + radius, radius});
    }
    field.AddBlobs(blobs.data(), static_cast<int>(blobs.size()));
    field.Resolve(look, pixels.data(), w * 4);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.counters["cells"] = static_cast<double>(w) * h;
}

}  // namespace

BENCHMARK(BM_RenderFrame)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameDiscs)
    ->Name("BM_RenderFrame/discs")
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiquidField)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
// The window's frame waits for the driver's own threads: timed by the wall clock, and a fixed
// number of frames, so that repetitions (whose iteration counts must agree) can be compared.
BENCHMARK(BM_RenderFrameWindow)
    ->Name("BM_RenderFrame/window")
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
