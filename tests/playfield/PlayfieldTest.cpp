// Level loading, the bound pass, the painter line's group check, the two-colour checks and
// the drop's look, on the real playfield.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PlayfieldWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "playfield/CameraControll.h"
#include "playfield/Drop.h"
#include "playfield/LinesTarget.h"
#include "playfield/LiquidCompressible.h"
#include "playfield/Settings.h"

using Engine::Vector3;
using Tovik::Pigmora::DropInfo;
using Tovik::Pigmora::Level;

namespace {

// No forces: the drops stay where they are laid out, still simulated and hit by ray casts.
void StaticForces(Level& level) {
  level.repelForse = 0;
  level.foeForce = 0;
  level.boundForce = 0;
}

void Square(Level& level, float x0, float y0, int side, int colour) {
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) level.drops.emplace_back(Vector3{x0 + x, y0 + y, 0}, colour, 0);
}

TEST(LoadLevelTest, DropsForcesAndGroundComeFromTheLevel) {
  PlayfieldWorld world;
  Level level;
  level.density = 0.5f;
  level.repelForse = 0.7f;
  level.foeForce = 1.3f;
  level.boundForce = 2.0f;
  level.repelRadius = {0.9f, 1.4f};
  level.foeRadius = {1.6f, 2.4f};
  level.drops = {DropInfo({1, 2, 0}, 1, 2), DropInfo({-3, 0, 0}, 4, 0)};
  world.Liquid().SetGroundColorType(8);  // 8 mod 6 items is type 2
  world.Start(level);
  LiquidCompressible& liquid = world.Liquid();

  ASSERT_EQ(world.Drops().size(), 2u);
  EXPECT_EQ(world.Drops()[0]->Object().Name(), "Drop0");
  EXPECT_EQ(world.Drops()[1]->Object().Name(), "Drop1");
  EXPECT_EQ(world.Drops()[0]->Transf()->Position(), (Vector3{1, 2, 0}));
  EXPECT_EQ(world.Drops()[0]->colourSet, 2);
  EXPECT_EQ(world.Drops()[0]->sr->color, liquid.settings->Item(2, 1).color);
  EXPECT_FLOAT_EQ(liquid.repelForce, 0.7f);
  EXPECT_FLOAT_EQ(liquid.foeForce, 1.3f);
  EXPECT_FLOAT_EQ(liquid.boundForce, 2.0f);
  EXPECT_EQ(liquid.foeRadius, (Engine::Vector2{1.6f, 2.4f}));
  EXPECT_FLOAT_EQ(liquid.SquaredBoundRadius(), 2 / (0.5f * 3.1415927f));
  EXPECT_FALSE(liquid.isCanBeColorized);

  Engine::Material* ground = liquid.groundMeshRend->GetMaterial();
  Engine::Color top;
  ASSERT_TRUE(Engine::Color::FromHex("#0F3B3A", top));
  EXPECT_EQ(ground->GetColor("_Color"), top);

  // The orthographic camera is the main one.
  EXPECT_TRUE(liquid.GetCameraControll()->cameraOrthographic->Object().ActiveSelf());
  EXPECT_FALSE(liquid.GetCameraControll()->cameraPerspective->Object().ActiveSelf());
  EXPECT_EQ(liquid.cam, liquid.GetCameraControll()->cameraOrthographic);

  // Loading again replaces the drops. The level start reset the names; without one they count on.
  liquid.LoadLevel();
  liquid.LoadLevel();
  world.Frames(1);
  ASSERT_EQ(world.Drops().size(), 2u);
  EXPECT_EQ(world.Drops()[0]->Object().Name(), "Drop2");
  // cameras, ground, liquid surface, painter, target, swipe stroke, symbols, cursor
  EXPECT_EQ(liquid.Object().ChildCount(), 8u + 2u);
}

TEST(BoundPassTest, OutsideTheCircleTheFullBoundForceInsideNothing) {
  PlayfieldWorld world;
  Level level;
  level.boundForce = 0.75f;
  level.drops = {DropInfo({0.1f, 0, 0}, 0, 0), DropInfo({0, -30, 0}, 1, 0)};
  world.Start(level);
  world.Frames(1);  // the late frame pushes; the next step integrates
  EXPECT_EQ(world.Drops()[0]->SelfRigidbody()->Velocity(), (Engine::Vector2{0, 0}));
  const Engine::Vector2 v = world.Drops()[1]->SelfRigidbody()->Velocity();
  EXPECT_FLOAT_EQ(v.x, 0);
  EXPECT_FLOAT_EQ(v.y, 0.75f);  // mass 1: velocity change is the impulse
}

// Between the pair pass and the bound pass somebody moves the field out of the circle, either
// one drop or the liquid's object (the drops' parent): the bound pass must push from where the
// drops are now, not from where the pair pass read them.
TEST(BoundPassTest, PushesFromWhereAMoveBetweenThePassesLeftTheDrops) {
  struct Case {
    const char* name;
    bool moveTheLiquid;
  };
  for (const Case& c : {Case{"one drop", false}, Case{"the liquid's object", true}}) {
    SCOPED_TRACE(c.name);
    PlayfieldWorld world;
    Level level;
    StaticForces(level);
    level.boundForce = 0.75f;
    level.drops = {DropInfo({0.1f, 0, 0}, 0, 0), DropInfo({-0.1f, 0, 0}, 1, 0)};
    world.Start(level);
    Engine::Subscription mover = Engine::Frames::EveryUpdate([&] {
      if (c.moveTheLiquid)
        world.Liquid().GetTransform().SetPosition({0, 30, 0});
      else
        world.Drops()[1]->Transf()->SetPosition({0, -30, 0});
    });
    world.Frames(1);
    mover.Dispose();
    // Mass 1: the velocity change is the impulse, nearly straight back towards the centre.
    EXPECT_NEAR(world.Drops()[1]->SelfRigidbody()->Velocity().y, c.moveTheLiquid ? -0.75f : 0.75f, 1e-3f);
    EXPECT_NEAR(world.Drops()[0]->SelfRigidbody()->Velocity().y, c.moveTheLiquid ? -0.75f : 0.f, 1e-3f);
  }
}

// The pair pass reads the drops' positions and bodies through a list it keeps between frames.
// Reordered in place (nothing moved, no body made or gone), the drop list must be read anew:
// two near drops of one colour and a far one of another, the far one swapped into the middle
// of the list, push as they do unswapped (read stale, the near pair would take the far drop's
// colour and push as foes).
TEST(PairPassGatherTest, ADropListReorderedInPlaceIsReadAnew) {
  auto velocitiesAfterSecondFrame = [](bool swap) {
    PlayfieldWorld world;
    Level level;
    level.boundForce = 0;
    level.drops = {DropInfo({0, 0, 0}, 0, 0), DropInfo({1.2f, 0, 0}, 0, 0), DropInfo({20, 0, 0}, 1, 0)};
    world.Start(level);
    world.Frames(2);  // the first frame of a level moves more than the drops
    const std::vector<Drop*> created = world.Drops();
    if (swap) {
      EXPECT_TRUE(world.Physics().PosesCurrent()) << "the step's positions are offered to the next pair pass";
      std::swap(world.Liquid().drops[1], world.Liquid().drops[2]);
    }
    world.Frames(1);
    std::vector<Engine::Vector2> velocities;
    for (Drop* drop : created) velocities.push_back(drop->SelfRigidbody()->Velocity());
    return velocities;
  };
  const auto unswapped = velocitiesAfterSecondFrame(false);
  EXPECT_NE(unswapped[0], (Engine::Vector2{0, 0})) << "the near pair pushes";
  EXPECT_EQ(velocitiesAfterSecondFrame(true), unswapped);
}

TEST(PausedBodiesTest, FrozenDropsKeepTheirPlace) {
  PlayfieldWorld world;
  Level level;
  level.drops = {DropInfo({0, -30, 0}, 1, 0)};
  world.Start(level);
  world.SetRunning(false);
  for (Drop* d : world.Drops()) EXPECT_FALSE(d->SelfRigidbody()->Simulated());
  world.Frames(10);
  EXPECT_EQ(world.PositionOf(0), (Vector3{0, -30, 0}));
}

// Two blobs 2 apart, colour 0 left and colour 1 right, and a colour-2 blob far above.
class GroupCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Level level;
    Square(level, -3, -1, 3, 0);
    Square(level, 1, -1, 3, 1);
    Square(level, -3, 6, 3, 2);
    StaticForces(level);
    world.Start(level);
    world.Frames(1);
  }
  bool PainterOn() const { return world.Liquid().painterFX->isActive; }
  PlayfieldWorld world;
};

TEST_F(GroupCheckTest, PainterShowsWhileTheDragFacesAnotherBlob) {
  world.Press({-1, 0, 0});
  EXPECT_FALSE(PainterOn());  // the press frame's check sees one colour only
  world.PointAt({2, 0, 0});
  world.Frames(35);
  EXPECT_FALSE(PainterOn());  // the next check is 0.6 s after the press
  world.Frames(1);
  EXPECT_TRUE(PainterOn());
  EXPECT_EQ(world.Liquid().NearGroupColors(), (std::vector<int>{0, 1}));
  // Towards the far blob: no drop of the start blob faces it.
  world.PointAt({-2, 7, 0});
  world.Frames(36);
  EXPECT_FALSE(PainterOn());
  world.PointAt({2, 0, 0});
  world.Frames(36);
  EXPECT_TRUE(PainterOn());
  world.Release({2, 0, 0});
  EXPECT_FALSE(PainterOn());
  EXPECT_EQ(world.Moves(), 1);
}

TEST(GroupCheckThirdColourTest, CrossingAThirdColourFailsTheCheck) {
  PlayfieldWorld world;
  Level level;
  Square(level, -6, -1, 3, 0);
  Square(level, -2, -1, 3, 2);
  Square(level, 2, -1, 3, 1);
  StaticForces(level);
  world.Start(level);
  world.Frames(1);
  world.Press({-5, 0, 0});
  world.PointAt({3, 0, 0});
  world.Frames(36);
  EXPECT_FALSE(world.Liquid().painterFX->isActive);
  EXPECT_EQ(world.Liquid().NearGroupColors(), (std::vector<int>{0, 2, 1}));
}

struct LastStepCase {
  const char* name;
  int colours;
  int moves;
  bool expected;
};

void PrintTo(const LastStepCase& c, std::ostream* out) { *out << c.name; }

class LastStepTest : public ::testing::TestWithParam<LastStepCase> {};

TEST_P(LastStepTest, TellsWhetherTheMoveWasMadeOnATwoColourField) {
  const LastStepCase& c = GetParam();
  PlayfieldWorld world;
  Level level;
  for (int k = 0; k < c.colours; ++k) Square(level, -8.0f + 6 * k, 0, 2, k);
  StaticForces(level);
  world.Start(level, c.moves);
  world.Frames(1);
  EXPECT_EQ(world.Liquid().IsTwoColorsInLevel(), c.colours == 2);
  world.Swipe({-7.5f, 0.5f, 0}, {-1.5f, 0.5f, 0});
  ASSERT_EQ(world.Moves(), 1);
  EXPECT_EQ(world.Liquid().IsWasLastMove(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, LastStepTest,
                         ::testing::Values(LastStepCase{"TwoColoursMovesLeft", 2, 5, false},
                                           LastStepCase{"TwoColoursLastMove", 2, 1, true},
                                           LastStepCase{"ThreeColours", 3, 5, false},
                                           LastStepCase{"ThreeColoursLastMove", 3, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A drop template made in code, with what the case needs.
Drop* MakeDrop(const nlohmann::json& components) {
  static int count = 0;
  Engine::Template t("drop-" + std::to_string(++count), nlohmann::json{{"name", "D"}, {"components", components}});
  return t.Instantiate()->GetComponent<Drop>();
}

TEST(DropTest, WithoutRenderersTheDropStillTakesItsColour) {
  PlayfieldWorld world;
  Drop* drop = MakeDrop(nlohmann::json::parse(R"([{"type":"Rigidbody2D"},{"type":"Drop"}])"));
  drop->Init(world.Liquid().settings.get(), 2, 1);
  EXPECT_EQ(drop->colour, 2);
  drop->Colorize(4, 2);
  EXPECT_EQ(drop->colour, 4);
  EXPECT_EQ(drop->colourSet, 2);
  EXPECT_EQ(drop->MeshRenderer(), nullptr);
}

TEST(DropTest, MeshDrawnDropTakesTheColoursMaterial) {
  PlayfieldWorld world;
  Drop* drop = MakeDrop(nlohmann::json::parse(R"([{"type":"MeshRenderer","mesh":"circle"},{"type":"Drop"}])"));
  drop->Init(world.Liquid().settings.get(), 1, 0);
  EXPECT_EQ(drop->MeshRenderer()->SharedMaterialPtr(), world.Liquid().settings->Item(0, 1).material);
}

int Butterflies() {
  int n = 0;
  Engine::SceneManager::Current().ForEachRoot(
      [&](Engine::SceneObject& o) { n += o.Name() == "Butterfly" && !o.IsDestroyPending(); });
  return n;
}

TEST(DropTest, ButterflyDensityOneReleasesOneTintedButterflyPerRecolouringForTwoAndAHalfSeconds) {
  PlayfieldWorld world;
  Drop* drop = MakeDrop(nlohmann::json::parse(
      R"([{"type":"Rigidbody2D"},{"type":"Drop","butterfly":"Prefabs/Butterfly","butterfliesDensity":1}])"));
  drop->GetTransform().SetPosition({2, 3, 0});
  drop->Init(world.Liquid().settings.get(), 0, 0);
  EXPECT_EQ(Butterflies(), 0);  // Init has no effects
  drop->Colorize(3, 1);
  drop->Colorize(2, 1);
  EXPECT_EQ(Butterflies(), 2);
  Engine::SceneObject* b = nullptr;
  Engine::SceneManager::Current().ForEachRoot([&](Engine::SceneObject& o) {
    if (o.Name() == "Butterfly") b = &o;
  });
  EXPECT_EQ(b->GetTransform().Position(), (Vector3{2, 3, -0.5f}));
  // The shared butterfly material shows the last colour.
  EXPECT_EQ(b->GetComponent<Engine::MeshRenderer>()->SharedMaterial()->MainColor(),
            world.Liquid().settings->Item(1, 2).color);
  world.Frames(150);
  EXPECT_EQ(Butterflies(), 2);
  world.Frames(2);
  EXPECT_EQ(Butterflies(), 0);
}

TEST(DropTest, ButterflyDensityZeroReleasesNone) {
  PlayfieldWorld world;
  Drop* drop = MakeDrop(nlohmann::json::parse(
      R"([{"type":"Rigidbody2D"},{"type":"Drop","butterfly":"Prefabs/Butterfly","butterfliesDensity":0}])"));
  drop->Init(world.Liquid().settings.get(), 0, 0);
  for (int k = 0; k < 20; ++k) drop->Colorize(k % 6, 0);
  EXPECT_EQ(Butterflies(), 0);
}

TEST(DropTest, ParticleEffectsTakeTheNewColourAndPlay) {
  PlayfieldWorld world;
  const char* json = R"({"name":"D","components":[{"type":"Rigidbody2D"},
      {"type":"Drop","effects":{"isParticleEffect":true,"particleEffects":["Fx"]}}],
      "children":[{"name":"Fx","components":[{"type":"ParticleSystem","playOnAwake":false}]}]})";
  Engine::Template t("fx-drop", nlohmann::json::parse(json));
  Drop* drop = t.Instantiate()->GetComponent<Drop>();
  Engine::ParticleSystem* fx = drop->effects.particleEffects.at(0);
  drop->Init(world.Liquid().settings.get(), 0, 0);
  EXPECT_FALSE(fx->IsPlaying());
  drop->Colorize(5, 2);
  EXPECT_TRUE(fx->IsPlaying());
  EXPECT_EQ(fx->startColor, world.Liquid().settings->Item(2, 5).color);
}

}  // namespace
