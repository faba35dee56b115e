// The per-frame cost of the screens: the widget walk (layout, rectangles) of a levels popup
// with N buttons in a scrolling grid, drawing it headless, and advancing N tweens.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/platform/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetWalk.h"

using namespace Engine;

namespace {

// A popup: a viewport with a grid of level buttons, each an image, a number and three stars.
void BuildLevelsPopup(int buttons) {
  auto* canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<UI::Canvas>();
  canvas->AddComponent<UI::CanvasScaler>();
  auto* viewport = SceneObject::Create("Viewport", canvas);
  viewport->AddComponent<UI::RectTransform>()->SetSizeDelta({900, 1400});
  viewport->AddComponent<UI::Image>()->SetColor({0.1f, 0.1f, 0.15f, 1});
  auto* scroll = viewport->AddComponent<UI::ScrollRect>();
  auto* content = SceneObject::Create("Content", viewport);
  auto* contentRect = content->AddComponent<UI::RectTransform>();
  contentRect->SetAnchors({0, 1}, {1, 1});
  contentRect->SetPivot({0.5f, 1});
  contentRect->SetSizeDelta({0, 0});
  auto* grid = content->AddComponent<UI::GridLayoutGroup>();
  grid->SetCellSize({200, 200});
  grid->SetSpacing({20, 20});
  grid->SetConstraint(UI::GridLayoutGroup::Constraint::FixedColumnCount, 4);
  grid->SetFitContent(UI::LayoutGroup::Fit::Vertical);
  scroll->SetContent(contentRect);
  for (int i = 0; i < buttons; ++i) {
    auto* b = SceneObject::Create("Level", content);
    b->AddComponent<UI::RectTransform>();
    b->AddComponent<UI::Image>()->SetColor({0.3f, 0.6f, 0.9f, 1});
    b->AddComponent<UI::Button>();
    auto* label = SceneObject::Create("Number", b);
    label->AddComponent<UI::RectTransform>()->SetSizeDelta({200, 100});
    label->AddComponent<UI::Text>()->SetText(std::to_string(i + 1));
    for (int s = 0; s < 3; ++s) {
      auto* star = SceneObject::Create("Star", b);
      auto* r = star->AddComponent<UI::RectTransform>();
      r->SetSizeDelta({40, 40});
      r->SetAnchoredPosition({-50.f + 50.f * s, -70});
      star->AddComponent<UI::Image>()->SetColor({1, 0.85f, 0.2f, 1});
    }
  }
}

void BM_UiWalk(benchmark::State& state) {
  Screen::SetSize(1080, 1920);
  Runtime runtime;
  SceneManager scenes(runtime);
  BuildLevelsPopup(static_cast<int>(state.range(0)));
  int nodes = 0;
  for (auto _ : state) {
    nodes = 0;
    UI::WalkCanvases([&](const UI::WidgetNode&) {
      ++nodes;
      return true;
    });
    benchmark::DoNotOptimize(nodes);
  }
  state.counters["widgets"] = nodes;
}
BENCHMARK(BM_UiWalk)->Arg(40)->Arg(120);

void BM_UiDraw(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  Screen::SetSize(1080, 1920);
  Runtime runtime;
  SceneManager scenes(runtime);
  auto render = RenderSystem::CreateHeadless();
  BuildLevelsPopup(static_cast<int>(state.range(0)));
  UI::DrawCanvases(render->Context());  // texts rasterise once, before timing
  for (auto _ : state) {
    UI::DrawCanvases(render->Context());
    render->Context().Flush();
  }
}
BENCHMARK(BM_UiDraw)->Arg(40)->Arg(120)->Unit(benchmark::kMicrosecond);

// What a caption costs when its text changes (a new language, a counter): its layout from the
// font's metrics, at once where the text fits at its size, by a search of sizes where it must
// shrink. Only a change pays it; a steady screen keeps the layout it has.
void BM_TextLayout(benchmark::State& state) {
  const bool shrinks = state.range(0) != 0;
  const UI::TextLayoutRequest request{
      shrinks ? "REGENBOGENRAUSCH" : "ERSTE TROPFEN", "Fonts/DejaVuSans-Bold", 46, true, true, 28, 460, 124, 1};
  UI::TextLayout layout = UI::LayOutText(request);  // the fonts open before timing
  for (auto _ : state) {
    layout = UI::LayOutText(request);
    benchmark::DoNotOptimize(layout);
  }
  state.counters["size"] = layout.fontSize;
}
BENCHMARK(BM_TextLayout)->ArgName("shrinks")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TweenFrame(benchmark::State& state) {
  Runtime runtime;
  SceneManager scenes(runtime);
  TweenRunner tweens(runtime);
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto* o = SceneObject::Create("Star");
    Tween::Scale(o->GetTransform(), 1.2f, 1.f).SetEase(Ease::OutElastic).SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) runtime.RunFrame();
  state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_TweenFrame)->Arg(50)->Arg(500);

}  // namespace
