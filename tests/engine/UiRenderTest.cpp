// The UI drawn headless over a world scene (tinted sprites, the two-colour gradient ground,
// a particle burst), saved as a PNG and checked pixel by pixel.
#include <SDL.h>

#include <filesystem>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/Text.h"

namespace UiTest {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<Sprite> WhiteSquare(int px) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(px) * px * 4, 255);
  return Sprite::Create(Texture::FromPixels(px, px, rgba.data()), 100.f);
}

int Distance(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

::testing::AssertionResult Near(Color32 got, Color c, int tolerance = 6) {
  const Color32 want = Color32::From(c);
  if (Distance(got, want) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") want ("
                                       << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
}

class UiRenderTest : public UiFixture {
 public:
  static constexpr Color kCard{0.95f, 0.94f, 0.88f, 1};
  static constexpr Color kButton{0.18f, 0.62f, 0.32f, 1};
  static constexpr Color kTrack{0.25f, 0.25f, 0.3f, 1};
  static constexpr Color kFill{1.f, 0.55f, 0.1f, 1};
  static constexpr Color kInk{0.15f, 0.15f, 0.35f, 1};
  static constexpr Color kClock{0.2f, 0.45f, 0.95f, 1};

  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    RegisterRenderComponents();
    std::string error;
    render = RenderSystem::CreateHeadless(&error);
    ASSERT_TRUE(render) << error;
  }
  void Draw() {
    render->RequestRender();
    runtime.RunFrame();
    ASSERT_TRUE(render->ReadPixels(image));
  }
  Color32 At(float x, float y) const { return image.AtScreen(static_cast<int>(x), static_cast<int>(y)); }
  // Pixels in a screen rectangle that differ clearly from `background`.
  int InkedPixels(const Engine::Rect& r, Color background) const {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x)
        if (Distance(image.AtScreen(x, y), Color32::From(background)) > 60) ++n;
    return n;
  }

  void BuildWorld() {
    auto* cam = SceneObject::Create("Main Camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = {0.05f, 0.05f, 0.05f, 1};
    auto* ground = SceneObject::Create("Ground");
    ground->GetTransform().SetPosition({0, 0, 5});
    auto* mr = ground->AddComponent<MeshRenderer>();
    mr->mesh = Mesh::Quad(10.8f, 19.2f);
    mr->GetMaterial()->shader = Material::Shader::Gradient;
    mr->GetMaterial()->SetColor("_Color", {0.1f, 0.2f, 0.8f, 1});
    mr->GetMaterial()->SetColor("_BottomColor", {0.8f, 0.1f, 0.3f, 1});
    auto sprite = [](const char* name, Vector3 at, Color tint) {
      auto* o = SceneObject::Create(name);
      o->GetTransform().SetPosition(at);
      auto* sr = o->AddComponent<SpriteRenderer>();
      sr->sprite = WhiteSquare(100);
      sr->color = tint;
    };
    sprite("Green", {-3.5f, 7.5f, 0}, {0.1f, 0.9f, 0.2f, 1});
    sprite("Yellow", {3.5f, 7.5f, 0}, {1, 0.9f, 0.1f, 1});
    sprite("UnderTheCard", {0, 0, 0}, {0, 1, 1, 1});
    auto* burst = SceneObject::Create("Burst");
    burst->GetTransform().SetPosition({-3.5f, -7.5f, 0});
    auto* ps = burst->AddComponent<ParticleSystem>();
    ps->looping = false;
    ps->rateOverTime = 0;
    ps->bursts = {{0.f, 40, 1, 0.01f}};
    ps->startSpeed = ParticleSystem::MinMax(0.5f, 1.5f);
    ps->startLifetime = 10.f;
    ps->startSize = 0.3f;
    ps->startColor = {1, 1, 1, 1};
    ps->shape = ParticleSystem::Shape::Circle;
    ps->Play();
  }

  Text* Label(const std::string& name, const std::string& text, Vector2 centre, Vector2 size, int fontSize, Color color,
              SceneObject* parent = nullptr) {
    auto* t = Widget(name, centre, size, parent)->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    return t;
  }

  std::unique_ptr<RenderSystem> render;
  Engine::Image image;
};

TEST_F(UiRenderTest, ScreenOverTheWorld) {
  BuildWorld();
  // A card over the centre of the screen with a title in two scripts, a button, a slider
  // half full and a clock three quarters full.
  ImageWidget("Card", {540, 960}, {900, 760}, kCard);
  Text* title = Label("Title", "Level complete!", {540, 1240}, {840, 90}, 64, kInk);
  Text* cyrillic = Label("Subtitle", "Уровень пройден — ещё раз?", {540, 1140}, {840, 70}, 48, kInk);
  title->SetFont("Fonts/DejaVuSans-Bold");
  UI::Image* buttonImage = ImageWidget("Play", {540, 760}, {420, 130}, kButton);
  buttonImage->Object().AddComponent<Button>();
  Text* playLabel = Label("Label", "Play", {210, 65}, {420, 130}, 56, Color::White(), &buttonImage->Object());

  UI::Image* track = ImageWidget("Stars", {480, 960}, {600, 44}, kTrack);
  SceneObject* fill = SceneObject::Create("Fill", &track->Object());
  auto* fillRect = fill->AddComponent<RectTransform>();
  fillRect->SetSizeDelta({0, 0});
  fill->AddComponent<UI::Image>()->SetColor(kFill);
  auto* slider = track->Object().AddComponent<Slider>();
  slider->SetFillRect(fillRect);
  slider->SetValue(0.5f);

  UI::Image* timer = ImageWidget("Clock", {880, 960}, {110, 110}, kClock);
  timer->SetType(UI::Image::Type::Filled);
  timer->SetFillMethod(UI::Image::FillMethod::Radial360);
  timer->SetFillOrigin(UI::Image::FillOrigin::Top);
  timer->SetFillAmount(0.6f);

  // A scrolling list whose rows run past its viewport: clipped at the viewport's edges.
  UI::Image* viewport = ImageWidget("List", {540, 420}, {700, 200}, {0.1f, 0.1f, 0.12f, 1});
  auto* scroll = viewport->Object().AddComponent<ScrollRect>();
  SceneObject* content = SceneObject::Create("Content", &viewport->Object());
  auto* contentRect = content->AddComponent<RectTransform>();
  contentRect->SetAnchors({0, 1}, {1, 1});
  contentRect->SetPivot({0.5f, 1});
  contentRect->SetSizeDelta({0, 0});
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(10);
  column->SetChildControlAcross(true);
  column->SetFitContent(LayoutGroup::Fit::Vertical);
  scroll->SetContent(contentRect);
  for (int i = 0; i < 4; ++i) {
    auto* row = SceneObject::Create("Row" + std::to_string(i), content);
    row->AddComponent<RectTransform>()->SetSizeDelta({0, 90});
    row->AddComponent<UI::Image>()->SetColor(i % 2 ? Color{0.9f, 0.3f, 0.6f, 1} : Color{0.3f, 0.8f, 0.9f, 1});
  }

  RunFrames(2);  // the burst spreads a little
  Draw();
  fs::create_directories(fs::path(PIGMORA_BINARY_DIR) / "test-output");
  ASSERT_TRUE(render->SaveScreenshot(fs::path(PIGMORA_BINARY_DIR) / "test-output" / "ui_scene.png"));

  // The world shows where no widget covers it: tinted sprites, the gradient, the burst.
  EXPECT_TRUE(Near(At(540 - 350, 960 + 750), {0.1f, 0.9f, 0.2f, 1}));
  EXPECT_TRUE(Near(At(540 + 350, 960 + 750), {1, 0.9f, 0.1f, 1}));
  EXPECT_TRUE(Near(At(40, 1900), {0.1f, 0.2f, 0.8f, 1}, 12));
  EXPECT_TRUE(Near(At(1040, 20), {0.8f, 0.1f, 0.3f, 1}, 12));
  EXPECT_GT(InkedPixels({540 - 350 - 60, 960 - 750 - 60, 120, 120}, {0.8f, 0.1f, 0.3f, 1}), 50);
  // The card lies over the world's cyan square.
  EXPECT_TRUE(Near(At(540, 1040), kCard));
  // Slider: fill left of its middle, track right of it.
  EXPECT_TRUE(Near(At(480 - 20, 960), kFill));
  EXPECT_TRUE(Near(At(480 - 290, 960), kFill));
  EXPECT_TRUE(Near(At(480 + 20, 960), kTrack));
  EXPECT_TRUE(Near(At(480 + 290, 960), kTrack));
  // Clock filled clockwise from the top for 0.6 of a turn: the right half and the lower
  // left just past six o'clock, not the rest.
  EXPECT_TRUE(Near(At(880 + 30, 960 + 30), kClock));
  EXPECT_TRUE(Near(At(880 + 30, 960 - 30), kClock));
  EXPECT_TRUE(Near(At(880 - 10, 960 - 45), kClock));
  EXPECT_TRUE(Near(At(880 - 45, 960 - 10), kCard));
  EXPECT_TRUE(Near(At(880 - 30, 960 + 30), kCard));
  // Button and its label.
  EXPECT_TRUE(Near(At(540 - 190, 760 + 50), kButton));
  EXPECT_GT(InkedPixels({540 - 100, 760 - 40, 200, 80}, kButton), 300);
  // Both titles put ink inside their rectangles and none far outside them.
  const int latin = InkedPixels({120, 1240 - 45, 840, 90}, kCard);
  const int russian = InkedPixels({120, 1140 - 35, 840, 70}, kCard);
  EXPECT_GT(latin, 2000);
  EXPECT_GT(russian, 2000);
  EXPECT_EQ(InkedPixels({120, 1290, 840, 30}, kCard), 0);
  EXPECT_GT(title->RasterTexture()->Width(), cyrillic->RasterTexture()->Width() / 3);
  EXPECT_GT(playLabel->RasterTexture()->Height(), 40);
  // The list: rows inside the viewport, nothing of them above or below it.
  EXPECT_TRUE(Near(At(540, 420 + 100 - 45), {0.3f, 0.8f, 0.9f, 1}));
  EXPECT_TRUE(Near(At(540, 420 + 100 - 135), {0.9f, 0.3f, 0.6f, 1}));
  EXPECT_FALSE(Near(At(540, 420 - 100 - 20), {0.3f, 0.8f, 0.9f, 1}));
  EXPECT_FALSE(Near(At(540, 420 - 100 - 20), {0.9f, 0.3f, 0.6f, 1}));
}

TEST_F(UiRenderTest, TextRasterisesOnlyWhenItsTextOrSizeChanges) {
  Text* moves = Label("Moves", "12", {540, 960}, {300, 120}, 80, Color::White());
  Draw();
  EXPECT_EQ(moves->RasterizeCount(), 1);
  // A colour fade runs for half a second of frames without rasterising again.
  Tween::Color(*moves, {1, 1, 1, 0}, 0.5f);
  render->SetRenderEveryFrame(true);
  RunFrames(40);
  EXPECT_EQ(moves->RasterizeCount(), 1);
  EXPECT_EQ(moves->GetColor().a, 0.f);
  moves->SetText("12");
  RunFrames(1);
  EXPECT_EQ(moves->RasterizeCount(), 1);
  moves->SetText("11");
  moves->SetColor(Color::White());
  RunFrames(3);
  EXPECT_EQ(moves->RasterizeCount(), 2);
  moves->SetFontSize(90);
  RunFrames(1);
  EXPECT_EQ(moves->RasterizeCount(), 3);
}

// A best fit works out its size once per change: a steady screen, and a new rectangle that
// leaves the lines as they were, draw the texture made before.
TEST_F(UiRenderTest, BestFitRasterisesOncePerChangeOfItsLines) {
  Text* title = Label("Title", "REGENBOGENRAUSCH", {540, 960}, {900, 100}, 80, Color::White());
  title->SetBestFit(true);
  title->SetMinFontSize(20);
  render->SetRenderEveryFrame(true);
  RunFrames(30);
  EXPECT_EQ(title->RasterizeCount(), 1);
  EXPECT_TRUE(title->Layout().fits);
  const int wide = title->Layout().fontSize;
  title->GetRectTransform().SetSizeDelta({900, 104});
  RunFrames(5);
  EXPECT_EQ(title->RasterizeCount(), 1) << "the same size and line in a slightly higher rectangle";
  EXPECT_EQ(title->Layout().fontSize, wide);
  title->GetRectTransform().SetSizeDelta({400, 100});
  RunFrames(5);
  EXPECT_EQ(title->RasterizeCount(), 2);
  EXPECT_LT(title->Layout().fontSize, wide);
  EXPECT_LE(title->RasterTexture()->Width(), 400);
}

// The texture holds the layout's lines: as wide as its widest line, as high as all of them.
TEST_F(UiRenderTest, TheDrawnTextIsTheLayout) {
  Text* single = Label("Single", "ВИКОРИСТОВУЄТЬСЯ", {540, 1400}, {1000, 120}, 60, Color::White());
  Text* wrapped = Label("Wrapped", "Wische von einem Tropfen zu einem Fleck anderer Farbe", {540, 800}, {500, 400}, 48,
                        Color::White());
  Draw();
  for (Text* text : {single, wrapped}) {
    const TextLayout& layout = text->Layout();
    ASSERT_TRUE(text->RasterTexture()) << text->GetText();
    EXPECT_EQ(text->RasterTexture()->Width(), layout.Width()) << text->GetText();
    EXPECT_EQ(text->RasterTexture()->Height(), layout.height) << text->GetText();
    EXPECT_FALSE(layout.brokeWord);
  }
  EXPECT_EQ(single->Layout().lines.size(), 1u);
  EXPECT_GT(wrapped->Layout().lines.size(), 2u);
}

// A list's row scrolled just past the bottom of its viewport: the letters of its caption lie
// below the edge, the umlauts over them above it. The mask hides the caption whole; a little
// higher, where the letters reach in, it shows as much of them as lies inside.
TEST_F(UiRenderTest, AMaskHidesTheAccentsOfLettersItHasCutAway) {
  ImageWidget("Page", {540, 960}, {1080, 1920}, kCard);
  const Engine::Rect left{140, 0, 360, 1920}, right{580, 0, 360, 1920};
  // The highest inked row of a column range, counted in screen rows.
  auto topRow = [&](const Engine::Rect& columns) {
    for (int y = 1919; y >= 0; --y)
      if (InkedPixels({columns.x, static_cast<float>(y), columns.width, 1}, kCard) > 0) return y;
    return -1;
  };
  // The same captions unmasked first, to find how far above its centre each one's ink reaches.
  Text* plainProbe = Label("PlainProbe", "HEH", {320, 500}, {360, 140}, 90, kInk);
  Text* accentProbe = Label("AccentProbe", "ÜÖÄ", {760, 500}, {360, 140}, 90, kInk);
  Draw();
  const int capsAbove = topRow(left) - 500, accentsAbove = topRow(right) - 500;
  ASSERT_GT(accentsAbove - capsAbove, 6) << "the umlauts rise above the capitals";
  plainProbe->Object().SetActive(false);
  accentProbe->Object().SetActive(false);

  UI::Image* viewport = ImageWidget("Viewport", {540, 1100}, {1080, 400}, kCard);  // rows 900 to 1300
  viewport->Object().AddComponent<RectMask2D>();
  // The capitals' top two rows below the edge: only the umlauts would reach in.
  const float centre = 900.f - 2.f - static_cast<float>(capsAbove);
  Text* plain = Label("Plain", "HEH", {320, centre - 900}, {360, 140}, 90, kInk, &viewport->Object());
  Text* accented = Label("Accented", "ÜÖÄ", {760, centre - 900}, {360, 140}, 90, kInk, &viewport->Object());
  Draw();
  // The viewport's lowest rows over each caption.
  const Engine::Rect plainInside{left.x, 900, left.width, 40}, accentedInside{right.x, 900, right.width, 40};
  EXPECT_EQ(InkedPixels(plainInside, kCard), 0);
  EXPECT_EQ(InkedPixels(accentedInside, kCard), 0) << "no stray umlauts";

  // Ten rows higher the capitals' tops are inside, and so are the umlauts over them.
  for (Text* t : {plain, accented}) {
    auto* rect = RectTransform::Of(t->Object());
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2{0, 10});
  }
  Draw();
  EXPECT_GT(InkedPixels(plainInside, kCard), 20);
  EXPECT_GT(InkedPixels(accentedInside, kCard), 20);
  // Nothing below the edge either way.
  EXPECT_EQ(InkedPixels({0, 860, 1080, 40}, kCard), 0);
}

TEST_F(UiRenderTest, FadedAndHiddenWidgetsDrawNothing) {
  ImageWidget("Page", {540, 960}, {1080, 1920}, {0, 0, 0, 1});
  UI::Image* faded = ImageWidget("Faded", {300, 960}, {200, 200}, {1, 0, 0, 0});
  UI::Image* hidden = ImageWidget("Hidden", {780, 960}, {200, 200}, {0, 1, 0, 1});
  hidden->Object().SetActive(false);
  UI::Image* shrunk = ImageWidget("Shrunk", {540, 500}, {200, 200}, {0, 0, 1, 1});
  shrunk->GetTransform().SetLocalScale({0, 0, 1});
  Draw();
  EXPECT_TRUE(Near(At(300, 960), Color::Black()));
  EXPECT_TRUE(Near(At(780, 960), Color::Black()));
  EXPECT_TRUE(Near(At(540, 500), Color::Black()));
  EXPECT_FALSE(LocateWidget(faded->Object()).visible);
  EXPECT_FALSE(LocateWidget(hidden->Object()).visible);
  EXPECT_FALSE(LocateWidget(shrunk->Object()).visible);
  faded->SetAlpha(1);
  Draw();
  EXPECT_TRUE(Near(At(300, 960), {1, 0, 0, 1}));
  EXPECT_TRUE(LocateWidget(faded->Object()).visible);
}

}  // namespace
}  // namespace UiTest
