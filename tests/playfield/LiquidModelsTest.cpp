// The liquid models that drive themselves from their own object, and the two auxiliaries.

#include <gtest/gtest.h>

#include "PlayfieldWorld.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "playfield/Drop.h"
#include "playfield/LiquidAnchored.h"
#include "playfield/LiquidCompressible.h"
#include "playfield/LiquidGenarate.h"
#include "playfield/LiquidManager.h"
#include "playfield/LiquidRigid.h"
#include "playfield/LiquidUncompressable.h"
#include "playfield/Settings.h"

using Engine::Vector2;
using Engine::Vector3;

namespace {

// A model on an object of its own, sharing the game playfield's colour sets and drops.
template <class Model>
Model* MakeModel(PlayfieldWorld& world, std::initializer_list<Vector3> positions) {
  Engine::SceneObject* object = Engine::SceneObject::Create("Model");
  auto* model = object->AddComponent<Model>();
  // The model borrows its settings, drop template and camera from the game liquid before the first
  // AddDrop, so they are in place when the drops are added. No frame runs in this helper, so a
  // test can still change the model's fields before Start.
  model->settings = world.Liquid().settings;
  model->dropTemplate = world.Liquid().dropTemplate;
  model->cam = world.Liquid().cam;
  int colour = 0;
  // The first argument alternates 0, 1, 0, 1 in list order, and the tests rely on drops[k] being
  // the drop at the k-th position.
  for (const Vector3& p : positions) model->AddDrop(colour++ % 2, 0, p);
  return model;
}

class LiquidModelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Start(Tovik::Pigmora::Level{});  // an empty game field: only the model's drops move
  }
  PlayfieldWorld world;
};

TEST_F(LiquidModelsTest, AnchoredListsOnlyEarlierNeighboursOnce) {
  // Two pairs, 0.5 and 0.4 wide with a gap of 2.5 between them: a radius of 1 links drops within a
  // pair and never across.
  auto* model = MakeModel<LiquidAnchored>(world, {{0, 0, 0}, {0.5f, 0, 0}, {3, 0, 0}, {3.4f, 0, 0}});
  // Set before the first frame, because Start builds the lists with this radius.
  model->neighborRadius = 1;
  world.Frames(1);  // Start lists the neighbours
  const auto& d = model->drops;
  EXPECT_TRUE(d[0]->neighbors.empty());
  ASSERT_EQ(d[1]->neighbors.size(), 1u);
  EXPECT_EQ(d[1]->neighbors[0].Get(), d[0]);
  EXPECT_TRUE(d[2]->neighbors.empty());
  ASSERT_EQ(d[3]->neighbors.size(), 1u);
  // Only drop 0 lies within 1 of drop 1, so a list of 2 cannot be two different neighbours. A
  // repeated SetNeighbors lengthens the lists, and SetOneNeighbor brings this one back to a single
  // entry.
  model->SetNeighbors();
  EXPECT_EQ(d[1]->neighbors.size(), 2u);
  model->SetOneNeighbor();
  EXPECT_EQ(d[1]->neighbors.size(), 1u);
}

TEST_F(LiquidModelsTest, AnchoredPushesNeighboursApartAndStopsAtAVanishedOne) {
  auto* model = MakeModel<LiquidAnchored>(world, {{0, 0, 0}, {0.5f, 0, 0}, {3, 0, 0}, {3.5f, 0, 0}});
  model->neighborRadius = 1;
  // Without the pull to the centre, the sign of each velocity comes from the pair push alone.
  model->boundForce = 0;
  world.Frames(2);
  const auto& d = model->drops;
  EXPECT_LT(d[0]->SelfRigidbody()->Velocity().x, 0);
  EXPECT_GT(d[1]->SelfRigidbody()->Velocity().x, 0);
  // Drop 2 goes: drop 3's pass meets it gone and the whole pass stops there.
  Engine::SceneObject::DestroyImmediate(&d[2]->Object());
  // The list holds plain pointers, so the destroyed drop's entry has to go before the next frame.
  // The old drop 3 moves to index 2, while its own neighbour list still refers to the drop that is
  // gone.
  model->drops.erase(model->drops.begin() + 2);
  // Both velocities are cleared so that whatever the next frame leaves there comes from that
  // frame's pass.
  d[0]->SelfRigidbody()->SetVelocity({});
  model->drops[2]->SelfRigidbody()->SetVelocity({});
  world.Frames(1);
  EXPECT_LT(model->drops[0]->SelfRigidbody()->Velocity().x, 0);  // drop 1's pair still pushed
  EXPECT_EQ(model->drops[2]->SelfRigidbody()->Velocity(), (Vector2{0, 0}));
}

TEST_F(LiquidModelsTest, RigidPullsOnlyDropsFartherThanTwoWithAForceGrowingWithDistance) {
  // The distances from the origin are 1.9, 3 and 6: one just inside the limit of 2, and two beyond
  // it with a ratio of exactly 2.
  auto* model = MakeModel<LiquidRigid>(world, {{1.9f, 0, 0}, {3, 0, 0}, {0, -6, 0}});
  model->boundForce = 1;
  world.Frames(2);
  const auto& d = model->drops;
  EXPECT_EQ(d[0]->SelfRigidbody()->Velocity(), (Vector2{0, 0}));
  EXPECT_LT(d[1]->SelfRigidbody()->Velocity().x, 0);
  // Twice as far, twice the pull.
  EXPECT_FLOAT_EQ(d[2]->SelfRigidbody()->Velocity().y, -2 * d[1]->SelfRigidbody()->Velocity().x);
}

TEST_F(LiquidModelsTest, UncompressableAloneOnlyFallsTowardsTheOrigin) {
  auto* model = MakeModel<LiquidUncompressable>(world, {{2, 0, 0}});
  world.Frames(1);
  const float dt = Engine::Frames::DeltaTime();
  // At distance 2 the drop covers 2 units per second, so a frame of 1/60 s takes it from 2 to
  // about 1.967.
  EXPECT_FLOAT_EQ(model->drops[0]->Transf()->Position().x, 2 - 2 * dt);
  // The drop has moved by now, but is still only about 0.03 from the first point; the second is
  // about 3 away, outside the radius of 1.
  EXPECT_EQ(model->DropsNear({2, 0, 0}, 1).size(), 1u);
  EXPECT_EQ(model->DropsNear({5, 0, 0}, 1).size(), 0u);
}

TEST_F(LiquidModelsTest, GeneratorScattersItsCopiesOverItsRectangle) {
  Engine::SceneObject* object = Engine::SceneObject::Create("Generator");
  auto* generator = object->AddComponent<LiquidGenarate>();
  // Count and size are set before the frame in which the generator makes its copies as its own
  // children.
  generator->_numLiquid = 12;
  generator->_width = 4;
  generator->_height = 2;
  generator->liquidTemplate =
      Engine::Resources::LoadTemplate("Prefabs/Backgrounds/Ground_Dawn");  // a copy that stays put
  world.Frames(1);
  ASSERT_EQ(object->ChildCount(), 12u);
  for (std::size_t k = 0; k < object->ChildCount(); ++k) {
    const Vector3 p = object->Child(k)->GetTransform().Position();
    // The rectangle is centred on the origin, so a width of 4 allows 2 to either side and a height
    // of 2 allows 1.
    EXPECT_LE(std::fabs(p.x), 2.0f);
    EXPECT_LE(std::fabs(p.y), 1.0f);
  }
}

TEST_F(LiquidModelsTest, RandomPhysicTurnsGravityKeepingItsStrength) {
  // Gravity is shared by the whole physics world, so the test sets the strength it compares with.
  Engine::Physics2D::SetGravity({0, -9.81f});
  auto* manager = Engine::SceneObject::Create("Manager")->AddComponent<LiquidManager>();
  manager->RandomPhysic();
  const Vector2 g = Engine::Physics2D::Gravity();
  EXPECT_NEAR(g.Magnitude(), 9.81f, 1e-4f);
  // Depth is dropped before normalising, so the length of the direction does not weaken gravity:
  // (0.3, 0.4) becomes (0.6, 0.8) and gives (5.886, 7.848).
  const Vector2 d = Vector2{manager->direction.x, manager->direction.y}.Normalized();
  EXPECT_NEAR(g.x, d.x * 9.81f, 1e-4f);
  EXPECT_LE(manager->direction.Magnitude(), 1.0f);
}

}  // namespace
