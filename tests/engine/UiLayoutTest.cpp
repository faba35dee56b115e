// Widget rectangles, the canvas scaler, layout groups, fill shapes, visibility for automation,
// and screens loaded from JSON templates.
#include <filesystem>
#include <fstream>

#include "UiTestSupport.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/Text.h"

namespace UiTest {
namespace {

namespace fs = std::filesystem;

// Checks the rectangles widgets get on the screen, the shapes used for partial fills, and the
// components built from JSON. Layout tests build a small tree under the fixture's canvas, let the
// layout settle and compare the located bounds with sums worked out by hand. Fill tests need no
// scene: they measure the returned polygons by area and by sample points. Template tests write
// their JSON and one small picture into a folder of their own and point the global resource root
// at it until the test ends. Bounds are given by their lower left corner, with y growing upwards.
void ExpectBounds(const SceneObject& o, float x, float y, float w, float h) {
  const auto where = LocateWidget(o);
  // Bounds mean nothing for a widget that was not found, so the comparisons are skipped. This
  // leaves only the helper: the calling test carries on with its next check.
  ASSERT_TRUE(where.found) << o.Name();
  EXPECT_NEAR(where.bounds.x, x, 1e-3) << o.Name();
  EXPECT_NEAR(where.bounds.y, y, 1e-3) << o.Name();
  EXPECT_NEAR(where.bounds.width, w, 1e-3) << o.Name();
  EXPECT_NEAR(where.bounds.height, h, 1e-3) << o.Name();
}

class UiLayoutTest : public UiFixture {
 public:
  // The screen size is global and the orientation test changes it. Restoring it here also covers a
  // test that stops early.
  ~UiLayoutTest() override { Screen::SetSize(1080, 1920); }
  // A full-screen page with a badge anchored to its top-right corner.
  void MakePage() {
    page = SceneObject::Create("Page", canvasObject);
    auto* r = page->AddComponent<RectTransform>();
    // The anchors span the whole parent and the size delta adds to that span, so zero makes the
    // page exactly as large as the canvas at any screen size.
    r->SetAnchors({0, 0}, {1, 1});
    r->SetSizeDelta({0, 0});
    badge = SceneObject::Create("Badge", page);
    badgeRect = badge->AddComponent<RectTransform>();
    badgeRect->SetAnchors({1, 1}, {1, 1});
    // With pivot and anchors both at the top right, the anchored position is the gap between the
    // two corners: 20 units in from the right and 30 down from the top.
    badgeRect->SetPivot({1, 1});
    badgeRect->SetSizeDelta({100, 50});
    badgeRect->SetAnchoredPosition({-20, -30});
  }
  // These stay null until a test calls MakePage.
  SceneObject* page = nullptr;
  SceneObject* badge = nullptr;
  RectTransform* badgeRect = nullptr;
};

TEST_F(UiLayoutTest, AnchorsPivotAndAnchoredPositionPlaceWidgetsOnTheScreen) {
  MakePage();
  ExpectBounds(*page, 0, 0, 1080, 1920);
  // The lower left corner comes to (960, 1840).
  ExpectBounds(*badge, 1080 - 20 - 100, 1920 - 30 - 50, 100, 50);
  // Writing the Transform (a local move) moves the anchored position with it.
  const Vector3 local = badge->GetTransform().LocalPosition();
  badge->GetTransform().SetLocalPosition(local + Vector3{0, -100, 0});
  EXPECT_NEAR(badgeRect->AnchoredPosition().y, -130, 1e-4);
  ExpectBounds(*badge, 960, 1920 - 130 - 50, 100, 50);
  // Scale and rotation act about the pivot.
  badge->GetTransform().SetLocalScale({2, 2, 1});
  // The pivot corner stays at (1060, 1790) while the size doubles, so the badge grows left and
  // down and its lower left corner moves to (860, 1690).
  ExpectBounds(*badge, 1080 - 20 - 200, 1920 - 130 - 100, 200, 100);
}

TEST_F(UiLayoutTest, ACopyParentedWithoutKeepingItsWorldPositionLandsAtItsAnchors) {
  MakePage();
  page->SetParent(nullptr, false);  // as a fresh template copy: a root of the scene
  page->SetParent(canvasObject, false);
  ExpectBounds(*badge, 960, 1920 - 80, 100, 50);
  // Keeping the world position keeps the place on the screen instead.
  SceneObject* holder = Widget("Holder", {200, 200}, {400, 400});
  // The pivot corner stays at (1060, 1890). Measured from the holder's top right corner at (400,
  // 400) that is (660, 1490), so the anchored position has to be rewritten for the badge to stay
  // put.
  badge->SetParent(holder, true);
  ExpectBounds(*badge, 960, 1840, 100, 50);
}

TEST_F(UiLayoutTest, OrientationSwitchResizesTheCanvasAndKeepsAnchoredPositions) {
  MakePage();
  auto* scaler = canvasObject->GetComponent<CanvasScaler>();
  EXPECT_EQ(scaler->ReferenceResolution(), (Vector2{1080, 1920}));
  Screen::SetSize(1920, 1080);
  // Screen and reference are switched together, so one unit remains one pixel and the badge keeps
  // its size and its distance from the corner.
  scaler->SetReferenceResolution({1920, 1080});
  ExpectBounds(*page, 0, 0, 1920, 1080);
  ExpectBounds(*badge, 1920 - 120, 1080 - 80, 100, 50);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);
  // A portrait reference fitted by width onto a landscape screen: units grow by 1920 / 1080.
  scaler->SetReferenceResolution({1080, 1920});
  // The scale factor and page size are read directly below, so the canvas is first brought up to
  // date with the new reference.
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(canvas->ScaleFactor(), 1920.f / 1080.f, 1e-5);
  // The page still fills the screen in pixels but is only 1080 / 1.778 = 607.5 units tall, because
  // each unit now covers 1.778 pixels.
  EXPECT_NEAR(RectTransform::Of(*page)->Size().y, 1080 * 1080.f / 1920.f, 1e-2);
  ExpectBounds(*page, 0, 0, 1920, 1080);
  const float k = 1920.f / 1080.f;
  // Offsets and size scale alike: the 120 units from the right edge become 213.3 pixels and the
  // 100 unit width becomes 177.8.
  ExpectBounds(*badge, 1920 - 120 * k, 1080 - 80 * k, 100 * k, 50 * k);
}

TEST_F(UiLayoutTest, GridPlacesActiveChildrenRowByRowAndFitsItsHeight) {
  SceneObject* grid = Widget("Levels", {540, 960}, {700, 100});
  auto* rect = RectTransform::Of(*grid);
  // The pivot lies on the top edge, so fitting the height moves the bottom edge and leaves the top
  // at 1500.
  rect->SetPivot({0.5f, 1});
  rect->SetAnchoredPosition({540, 1500});  // top edge at 1500
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->SetCellSize({200, 100});
  layout->SetSpacing({20, 10});
  // The order is left, right, top, bottom, as the expected positions below show.
  layout->SetPadding({10, 10, 5, 5});
  layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
  layout->SetFitContent(LayoutGroup::Fit::Vertical);
  std::vector<SceneObject*> cells;
  for (int i = 0; i < 8; ++i) {
    cells.push_back(SceneObject::Create("Cell" + std::to_string(i), grid));
    cells.back()->AddComponent<RectTransform>();
  }
  cells[1]->SetActive(false);                                      // skipped: the rest close up
  cells[2]->AddComponent<LayoutElement>()->SetIgnoreLayout(true);  // placed by hand
  Canvas::ForceUpdateCanvases();
  // Six cells in two rows: 5 + 100 + 10 + 100 + 5.
  EXPECT_FLOAT_EQ(rect->Size().y, 220);
  // The grid starts at 540 - 350 = 190, and the padding moves the first cell to x 200 and its top
  // edge to 1495.
  const float left = 540 - 350 + 10, top = 1500 - 5;
  ExpectBounds(*cells[0], left, top - 100, 200, 100);
  // With cells 1 and 2 left out, cell 3 takes the second place in the row and cell 5 opens the
  // second row.
  ExpectBounds(*cells[3], left + 220, top - 100, 200, 100);
  ExpectBounds(*cells[4], left + 440, top - 100, 200, 100);
  ExpectBounds(*cells[5], left, top - 210, 200, 100);
  ExpectBounds(*cells[7], left + 440, top - 210, 200, 100);
  // A flexible grid fits as many columns as the width holds.
  layout->SetConstraint(GridLayoutGroup::Constraint::Flexible);
  layout->SetChildAlignment(TextAnchor::UpperCenter);
  Canvas::ForceUpdateCanvases();
  // The padded width is 680. Three columns need 640 and a fourth would need 860, so three fit, and
  // centring leaves 20 spare units on each side.
  ExpectBounds(*cells[0], 540 - 320, top - 100, 200, 100);  // three columns, 640 wide, centred
}

TEST_F(UiLayoutTest, VerticalStackWithSpacingPaddingAndStretchedChildren) {
  SceneObject* list = Widget("Menu", {540, 960}, {600, 1000});
  auto* layout = list->AddComponent<VerticalLayoutGroup>();
  layout->SetSpacing(20);
  layout->SetPadding({30, 30, 40, 0});
  // Stretches the children across the stack, giving each 600 - 30 - 30 = 540 units of width in
  // place of its own 100. Heights are not affected.
  layout->SetChildControlAcross(true);
  layout->SetChildAlignment(TextAnchor::UpperCenter);
  SceneObject* a = Widget("Play", {0, 0}, {100, 150}, list);
  SceneObject* b = Widget("Shop", {0, 0}, {100, 120}, list);
  // The preferred height replaces the widget's own 120; its neighbour has no such element and
  // keeps its 150.
  b->AddComponent<LayoutElement>()->SetPreferredHeight(200);
  Canvas::ForceUpdateCanvases();
  ExpectBounds(*a, 240 + 30, 1460 - 40 - 150, 540, 150);
  // Counting down from the top edge at 1460: 40 of padding, 150 for the first child, 20 of spacing
  // and 200 for this one leave its lower edge at 1050.
  ExpectBounds(*b, 240 + 30, 1460 - 40 - 150 - 20 - 200, 540, 200);
  auto* row = Widget("Row", {540, 300}, {1000, 100})->AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(10);
  row->SetChildAlignment(TextAnchor::MiddleCenter);
  SceneObject* c = Widget("C", {0, 0}, {100, 60}, &row->Object());
  SceneObject* d = Widget("D", {0, 0}, {200, 80}, &row->Object());
  Canvas::ForceUpdateCanvases();
  // The two children and the gap take 100 + 10 + 200 = 310 units, so centring starts them 155 left
  // of the middle, at 385. Children of different heights are each centred on y 300.
  ExpectBounds(*c, 540 - 155, 300 - 30, 100, 60);
  ExpectBounds(*d, 540 - 155 + 110, 300 - 40, 200, 80);
}

// Sums the cross products of neighbouring corners and halves the result. For a 200 by 100
// rectangle at the origin the sum is 40000 and the area 20000. An empty polygon gives 0.
double PolygonArea(const FillPolygon& p) {
  double a = 0;
  for (int i = 0; i < p.count; ++i) {
    const Vector2 u = p.points[i], v = p.points[(i + 1) % p.count];
    a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
  }
  // The sign depends on the winding, which may differ between clockwise and anticlockwise fills,
  // so it is dropped.
  return std::fabs(a) / 2;
}

// Counts how many edges a ray running right from the point crosses; an odd number means inside.
// Points exactly on an edge may go either way, so the tests sample well away from the edges.
bool Inside(const FillPolygon& p, Vector2 q) {
  bool in = false;
  for (int i = 0, j = p.count - 1; i < p.count; j = i++) {
    const Vector2 a = p.points[i], b = p.points[j];
    // The first test passes only when the edge's ends lie on opposite sides of the ray, which also
    // keeps horizontal edges from reaching the division by a zero height.
    if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// The sweep follows the rectangle's proportions, not true angles. An eighth from the top ends at a
// corner, a triangle of 100 by 50 / 2 = 2500, which is an eighth of 20000; a true 45 degrees would
// cover only 1250.
TEST(FillGeometry, RadialSweepCoversItsShareAtEveryEighthOfATurn) {
  const Engine::Rect r{10, 20, 200, 100};
  for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.875f, 1.f})
    for (FillSweepStart start :
         {FillSweepStart::Top, FillSweepStart::Right, FillSweepStart::Bottom, FillSweepStart::Left})
      for (bool clockwise : {true, false})
        EXPECT_NEAR(PolygonArea(RadialFill(r, amount, start, clockwise)), amount * 200 * 100, 1e-1)
            << amount << " " << static_cast<int>(start) << " " << clockwise;
  // Nothing filled means no points at all, not a polygon with no area.
  EXPECT_EQ(RadialFill(r, 0, FillSweepStart::Top, true).count, 0);
  // A quarter from the top: clockwise takes the upper right, anticlockwise the upper left.
  const Vector2 upperRight{160, 95}, upperLeft{60, 95}, lowerRight{160, 45};
  const FillPolygon cw = RadialFill(r, 0.25f, FillSweepStart::Top, true);
  EXPECT_TRUE(Inside(cw, upperRight));
  EXPECT_FALSE(Inside(cw, upperLeft));
  EXPECT_FALSE(Inside(cw, lowerRight));
  const FillPolygon ccw = RadialFill(r, 0.25f, FillSweepStart::Top, false);
  EXPECT_TRUE(Inside(ccw, upperLeft));
  EXPECT_FALSE(Inside(ccw, upperRight));
}

TEST(FillGeometry, StripsFromEitherEnd) {
  const Engine::Rect r{0, 0, 200, 100};
  // The first flag chooses a vertical strip and the second starts it from the far end, right or
  // top. At 0.3 a horizontal strip is 60 wide and 100 tall, hence the area of 6000.
  const FillPolygon left = StripFill(r, 0.3f, false, false), right = StripFill(r, 0.3f, false, true);
  EXPECT_NEAR(PolygonArea(left), 6000, 1e-3);
  EXPECT_TRUE(Inside(left, {10, 50}));
  EXPECT_FALSE(Inside(left, {190, 50}));
  EXPECT_TRUE(Inside(right, {190, 50}));
  const FillPolygon top = StripFill(r, 0.5f, true, true);
  EXPECT_TRUE(Inside(top, {100, 90}));
  EXPECT_FALSE(Inside(top, {100, 10}));
}

// change may be null for an untouched button. found tells whether the widget can be located at
// all, and visible whether it can also be seen.
struct VisibilityCase {
  const char* name;
  std::function<void(UiLayoutTest&, SceneObject& button)> change;
  bool found, visible;
};

// The test framework picks this up by argument type and prints the case name in failure messages
// instead of raw bytes.
void PrintTo(const VisibilityCase& c, std::ostream* out) { *out << c.name; }

class Visibility : public UiLayoutTest, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(Visibility, OfAButtonForAutomation) {
  SceneObject* panel = Widget("Popup", {540, 960}, {800, 800});
  SceneObject* button = Widget("btnClose", {400, 100}, {200, 80}, panel);
  button->AddComponent<Engine::UI::Image>();
  button->AddComponent<Button>();
  if (GetParam().change) GetParam().change(*this, *button);
  const auto where = LocateWidget(*button);
  EXPECT_EQ(where.found, GetParam().found);
  EXPECT_EQ(where.visible, GetParam().visible);
  // The popup's lower left corner is (140, 560), so the offset of (400, 100) puts the button's
  // centre at (540, 660). The centre is only checked for a widget that can be seen.
  if (where.visible) {
    EXPECT_NEAR(where.centre.x, 540, 1e-3);
    EXPECT_NEAR(where.centre.y, 960 - 400 + 100, 1e-3);
  }
}

// Hidden objects and those outside a canvas are not found. Those faded out or shrunk to nothing
// are still found, but not visible.
INSTANTIATE_TEST_SUITE_P(
    Widget, Visibility,
    ::testing::Values(
        VisibilityCase{"Shown", nullptr, true, true},
        VisibilityCase{"ParentHidden", [](UiLayoutTest&, SceneObject& b) { b.Parent()->SetActive(false); }, false,
                       false},
        VisibilityCase{"Transparent",
                       [](UiLayoutTest&, SceneObject& b) { b.GetComponent<Engine::UI::Image>()->SetAlpha(0); }, true,
                       false},
        VisibilityCase{"GroupFadedOut",
                       [](UiLayoutTest&, SceneObject& b) { b.Parent()->AddComponent<CanvasGroup>()->SetAlpha(0); },
                       true, false},
        VisibilityCase{"ScaledToNothing",
                       [](UiLayoutTest&, SceneObject& b) {
                         // Scaling the parent leaves the button active but with no area, so it is
                         // found and not visible.
                         b.Parent()->GetTransform().SetLocalScale({0, 0, 0});
                       },
                       true, false},
        VisibilityCase{"CanvasHidden", [](UiLayoutTest& t, SceneObject&) { t.canvasObject->SetActive(false); }, false,
                       false},
        VisibilityCase{"NotUnderACanvas", [](UiLayoutTest&, SceneObject& b) { b.SetParent(nullptr, true); }, false,
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

// Screens come from JSON templates: the components load their fields, references to other
// objects of the copy bind, and a broken field is named in the error.
class UiTemplateTest : public UiFixture {
 public:
  void SetUp() override {
    // Each test gets a folder named after it, and each parameterised case one of its own, so tests
    // do not read each other's templates.
    root =
        fs::path(PIGMORA_BINARY_DIR) / "test-assets" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an earlier run left behind, which could otherwise satisfy a load that should
    // fail.
    fs::remove_all(root);
    fs::create_directories(root / "Prefabs" / "UI");
    fs::create_directories(root / "Images");
    // Four by two pixels with four bytes each, all opaque white.
    Engine::Image dot{4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 255)};
    ASSERT_TRUE(dot.SavePng(root / "Images" / "Dot.png"));
    Resources::SetRoot(root);
    RegisterRenderComponents();
  }
  // The root is global, so it is put back even after a failed test; otherwise later tests would
  // look for assets in this folder.
  void TearDown() override { Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR); }
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before it is loaded. Paths leave out the extension, as they do for LoadTemplate.
  void Write(const std::string& path, const std::string& text) { std::ofstream(root / (path + ".json")) << text; }
  fs::path root;
};

TEST_F(UiTemplateTest, AScreenLoadsWithItsWidgetsBound) {
  // The slider's fillRect is a path from the root of the template and names a child of the
  // slider's own object, so it can only bind once that child exists.
  Write("Prefabs/UI/Page", R"({
    "name": "GamePage",
    "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
    "children": [
      {"name": "btnRestart", "components": [
         {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
          "anchoredPosition": [40, -40], "sizeDelta": [160, 160]},
         {"type": "Image", "sprite": "Images/Dot", "color": "#3366CCFF", "imageType": "Sliced"},
         {"type": "Button", "pressedColor": [0.5, 0.5, 0.5, 1]}]},
      {"name": "txtCurrentStep", "components": [
         {"type": "RectTransform", "sizeDelta": [300, 120]},
         {"type": "Text", "text": "12", "fontSize": 90, "alignment": "MiddleRight", "color": [1, 1, 1, 0.5]}]},
      {"name": "Timer", "components": [
         {"type": "RectTransform", "sizeDelta": [600, 30]},
         {"type": "Image", "color": "#333333"},
         {"type": "Slider", "fillRect": "Timer/Fill", "value": 0.25}],
       "children": [{"name": "Fill", "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillOrigin": "Left", "raycastTarget": false}]}]},
      {"name": "Grid", "components": [
         {"type": "RectTransform"},
         {"type": "GridLayoutGroup", "cellSize": [180, 180], "spacing": [10, 10], "constraint": "FixedColumnCount",
          "constraintCount": 4, "childAlignment": "UpperCenter", "fitContent": "Vertical", "padding": 8}]}
    ]})");
  auto t = Resources::LoadTemplate("Prefabs/UI/Page");
  ASSERT_TRUE(t);
  SceneObject* copy = t->Instantiate();
  // Drops the world position so that the anchors decide the place, which puts the restart button
  // 40 units in from the canvas's top left corner.
  copy->SetParent(canvasObject, false);
  SceneObject* restart = copy->FindChild("btnRestart");
  ExpectBounds(*restart, 40, 1920 - 40 - 160, 160, 160);
  auto* image = restart->GetComponent<Engine::UI::Image>();
  EXPECT_TRUE(image->GetSprite());
  EXPECT_EQ(image->GetType(), Engine::UI::Image::Type::Sliced);
  // The blue part is CC, and 204 / 255 = 0.8.
  EXPECT_NEAR(image->GetColor().b, 0.8f, 1e-6);
  auto* button = restart->GetComponent<Button>();
  // The template names no target graphic, so the button takes the image on its own object.
  EXPECT_EQ(button->TargetGraphic(), image);
  EXPECT_EQ(button->Colors().pressedColor, (Color{0.5f, 0.5f, 0.5f, 1}));
  auto* text = copy->FindChild("txtCurrentStep")->GetComponent<Text>();
  EXPECT_EQ(text->GetText(), "12");
  EXPECT_EQ(text->FontSize(), 90);
  EXPECT_EQ(text->Alignment(), TextAnchor::MiddleRight);
  auto* slider = copy->FindChild("Timer")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  auto* fill = copy->FindChild("Timer/Fill")->GetComponent<Engine::UI::Image>();
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f);  // a filled image shows the value as its fill
  EXPECT_FALSE(fill->RaycastTarget());
  auto* grid = copy->FindChild("Grid")->GetComponent<GridLayoutGroup>();
  EXPECT_EQ(grid->ConstraintCount(), 4);
  // The template gives the padding as a single number, and it reaches the top side.
  EXPECT_EQ(grid->GetPadding().top, 8);
}

struct BrokenField {
  const char* name;
  const char* component;  // one component object
  const char* message;    // part of the error
};

void PrintTo(const BrokenField& c, std::ostream* out) { *out << c.name; }

class BrokenFields : public UiTemplateTest, public ::testing::WithParamInterface<BrokenField> {};

TEST_P(BrokenFields, NameTheFileAndTheField) {
  // The component goes on the root. The child holds just a RectTransform, so a reference to it
  // resolves to a real object that has no graphic.
  Write("Prefabs/UI/Broken", std::string(R"({"name": "Broken", "components": [)") + GetParam().component +
                                 R"(], "children": [{"name": "Child", "components": [{"type": "RectTransform"}]}]})");
  auto t = Resources::LoadTemplate("Prefabs/UI/Broken");
  ASSERT_TRUE(t);
  try {
    // Loading the template succeeds; the fields are checked when a copy is made. An exception of
    // another type is not caught here and fails the test.
    t->Instantiate(canvasObject);
    FAIL() << "loaded";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("Broken.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
  // The copy was meant to go straight under the canvas, so a half-built one would show up as a
  // child.
  EXPECT_EQ(canvasObject->ChildCount(), 0u) << "a failed copy leaves nothing behind";
}

// Most cases hold one bad value. Others depend on two fields: best fit needs a smallest size no
// larger than the font size, so 31 against 30 fails, and a slider's maximum of 1 lies below its
// minimum of 2.
INSTANTIATE_TEST_SUITE_P(
    Ui, BrokenFields,
    ::testing::Values(
        BrokenField{"Colour", R"({"type": "Image", "color": "blue"})", "field 'color'"},
        BrokenField{"ColourParts", R"({"type": "Image", "color": [1, "a", 0]})", "field 'color'"},
        BrokenField{"Sprite", R"({"type": "Image", "sprite": "Images/Missing"})",
                    "field 'sprite': no sprite 'Images/Missing'"},
        BrokenField{"FillAmount", R"({"type": "Image", "fillAmount": 1.5})", "field 'fillAmount'"},
        BrokenField{"FillMethod", R"({"type": "Image", "fillMethod": "Diagonal"})",
                    "field 'fillMethod': must be one of"},
        BrokenField{"Anchors", R"({"type": "RectTransform", "anchorMin": [0]})", "field 'anchorMin'"},
        BrokenField{"Font", R"({"type": "Text", "font": "Fonts/Comic"})", "field 'font'"},
        BrokenField{"FontSize", R"({"type": "Text", "fontSize": 0})", "field 'fontSize'"},
        BrokenField{"Alignment", R"({"type": "Text", "alignment": "Centre"})", "field 'alignment'"},
        BrokenField{"BestFitFloor", R"({"type": "Text", "bestFit": true})", "field 'minFontSize'"},
        BrokenField{"FloorAboveSize", R"({"type": "Text", "fontSize": 30, "bestFit": true, "minFontSize": 31})",
                    "field 'minFontSize'"},
        BrokenField{"TargetGraphic", R"({"type": "Button", "targetGraphic": "Child"})", "field 'targetGraphic'"},
        BrokenField{"FillRect", R"({"type": "Slider", "fillRect": "Nowhere"})", "field 'fillRect'"},
        BrokenField{"SliderRange", R"({"type": "Slider", "minValue": 2, "maxValue": 1})", "field 'maxValue'"},
        BrokenField{"GridCount", R"({"type": "GridLayoutGroup", "constraint": "FixedRowCount", "constraintCount": 0})",
                    "field 'constraintCount'"},
        BrokenField{"Padding", R"({"type": "VerticalLayoutGroup", "padding": [1, 2]})", "field 'padding'"},
        BrokenField{"ScaleMode", R"({"type": "CanvasScaler", "uiScaleMode": "Stretch"})", "field 'uiScaleMode'"},
        BrokenField{"Reference", R"({"type": "CanvasScaler", "referenceResolution": [0, 1920]})",
                    "field 'referenceResolution'"},
        BrokenField{"GroupAlpha", R"({"type": "CanvasGroup", "alpha": -1})", "field 'alpha'"},
        BrokenField{"Deceleration", R"({"type": "ScrollRect", "decelerationRate": 2})", "field 'decelerationRate'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace UiTest

namespace UiTest {
namespace {

// The sprite is twice as wide as it is tall. The widget rectangle is given relative to the pivot,
// so the pivot is the point (0, 0) inside it.
TEST(ImageAspect, PreservingTheSpriteAspectFitsItAboutThePivot) {
  std::vector<std::uint8_t> px(4 * 2 * 4, 255);
  Engine::UI::Image image;
  image.SetSprite(Sprite::Create(Texture::FromPixels(4, 2, px.data())));
  const Engine::Rect widget{-100, -100, 200, 200};  // pivot at the centre
  EXPECT_EQ(image.DrawRect(widget), widget);
  image.SetPreserveAspect(true);
  // The width of 200 limits the fit and gives a height of 100. With the pivot at the centre the
  // spare 100 units are split evenly above and below.
  EXPECT_EQ(image.DrawRect(widget), (Engine::Rect{-100, -50, 200, 100}));
  const Engine::Rect bottomLeftPivot{0, 0, 100, 300};
  // A width of 100 allows a height of 50. The pivot is on the bottom edge, so the picture stays
  // there; centring it would have put it at y 125.
  EXPECT_EQ(image.DrawRect(bottomLeftPivot), (Engine::Rect{0, 0, 100, 50}));
}

}  // namespace
}  // namespace UiTest
