/*
 * Runs the 2D physics layer through whole frames and checks bodies, forces, ray and line casts,
 * the copying of poses back to transforms, and repeatability. Tests build small scenes from
 * circles that have a rigidbody and boxes that have none, then step the runtime and read the
 * results from bodies, transforms or the static query calls. Impulses and queries take effect at
 * once, whereas continuous forces, movement and pose copies need a frame. The determinism tests
 * build one world after another and compare the resulting floats bit by bit.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <vector>

#include <box2d/b2_timer.h>
#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ImpulseBatch.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A runtime with a scene and a physics world, as the host sets them up.
struct World {
  // The runtime must be declared first: the scene manager and the physics world are both built
  // from it, and reverse destruction takes them down before it.
  Runtime runtime;
  SceneManager scenes{runtime};
  PhysicsWorld physics{runtime};
  World() {
    // A scene is loaded before the constructor ends, so whatever a test creates afterwards is made
    // with a scene in place.
    scenes.RegisterScene("Main", nullptr);
    scenes.LoadScene("Main");
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }
};

// Makes a circle with a rigidbody, the kind that moves. The object is placed before its components
// are added, and the defaults suit tests that care only about the position.
SceneObject* Drop(Vector2 at, float radius = 0.5f, float mass = 1, const char* tag = "Ball") {
  SceneObject* o = SceneObject::Create("Drop");
  o->GetTransform().SetPosition(at);
  auto* body = o->AddComponent<Rigidbody2D>();
  body->SetMass(mass);
  auto* collider = o->AddComponent<CircleCollider2D>();
  collider->SetRadius(radius);
  collider->SetTag(tag);
  return o;
}

// Has a collider but no Rigidbody2D, so it stays where it is and its hits report a null rigidbody.
// It still counts as one body in the physics world.
SceneObject* Wall(Vector2 at, Vector2 size, const char* tag) {
  SceneObject* o = SceneObject::Create("Wall");
  o->GetTransform().SetPosition(at);
  auto* box = o->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetTag(tag);
  return o;
}

class PhysicsTest : public ::testing::Test {
 protected:
  World world;
};

TEST_F(PhysicsTest, ImpulseChangesVelocityAtOnceByImpulseOverMass) {
  // For mass 0.25 the impulse (3, -1.5) adds (12, -6), so the velocity goes from (1, 0) to (13,
  // -6). No frame is run, which proves that the change is immediate.
  for (float mass : {0.25f, 1.0f, 2.5f}) {
    SCOPED_TRACE(mass);
    auto* body = Drop({0, 0}, 0.5f, mass)->GetComponent<Rigidbody2D>();
    body->SetVelocity({1, 0});
    body->AddForce({3, -1.5f}, ForceMode2D::Impulse);
    EXPECT_FLOAT_EQ(body->Velocity().x, 1 + 3 / mass);
    EXPECT_FLOAT_EQ(body->Velocity().y, -1.5f / mass);
    // Removed at once and not at a later frame, because the next mass is tried with a new drop at
    // the same spot.
    SceneObject::DestroyImmediate(&body->Object());
  }
}

TEST_F(PhysicsTest, ContinuousForceActsOverOneStep) {
  auto* body = Drop({0, 0}, 0.5f, 2)->GetComponent<Rigidbody2D>();
  // With the default mode the force is kept for the next step: 6 on a mass of 2 gives an
  // acceleration of 3, and so a gain of 3 times kStep. A second frame must add nothing more.
  body->AddForce({6, 0});
  EXPECT_EQ(body->Velocity(), Vector2(0, 0));  // nothing until the step
  world.RunFrames(1);
  EXPECT_NEAR(body->Velocity().x, 6.0f / 2 * PhysicsWorld::kStep, 1e-6);
  world.RunFrames(1);  // applied for one step only
  EXPECT_NEAR(body->Velocity().x, 6.0f / 2 * PhysicsWorld::kStep, 1e-6);
}

TEST_F(PhysicsTest, BodyWithSimulationOffStaysPutAndKeepsItsVelocity) {
  SceneObject* drop = Drop({0, 0});
  auto* body = drop->GetComponent<Rigidbody2D>();
  body->SetVelocity({2, 1});
  world.RunFrames(1);
  body->SetSimulated(false);
  // Taken after one moving frame, so the body is frozen away from its start and with a velocity
  // that has already been in use.
  const Vector3 frozenAt = drop->GetTransform().Position();

  body->AddForce({50, 0}, ForceMode2D::Impulse);  // the game's pushes land on frozen drops too
  world.RunFrames(30);
  EXPECT_EQ(drop->GetTransform().Position(), frozenAt);
  // The impulse is dropped, not saved up: had it been applied or stored, the velocity here or the
  // single step after unfreezing would show the extra 50 per unit of mass.
  EXPECT_EQ(body->Velocity(), Vector2(2, 1));
  EXPECT_FALSE(Physics2D::OverlapPoint(frozenAt)) << "a frozen body takes part in no query";

  body->SetSimulated(true);
  world.RunFrames(1);
  EXPECT_NEAR(drop->GetTransform().Position().x, frozenAt.x + 2 * PhysicsWorld::kStep, 1e-5);
  EXPECT_NEAR(drop->GetTransform().Position().y, frozenAt.y + 1 * PhysicsWorld::kStep, 1e-5);
  EXPECT_EQ(Physics2D::OverlapPoint(drop->GetTransform().Position()), drop->GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, TransformFollowsBodyAndMovingTheTransformMovesTheBody) {
  SceneObject* field = SceneObject::Create("Field");
  field->GetTransform().SetPosition({10, 0, 0});
  SceneObject* drop = Drop({10, 0});
  drop->SetParent(field);
  // The parent stands at x 10, so the world place is (10, 0, -0.5). The offset lets the test tell
  // local from world coordinates, and the depth shows whether the write-back leaves z alone.
  drop->GetTransform().SetLocalPosition({0, 0, -0.5f});
  auto* body = drop->GetComponent<Rigidbody2D>();
  body->SetVelocity({3, 0});

  world.RunFrames(60);
  EXPECT_NEAR(drop->GetTransform().Position().x, 13, 1e-3);
  EXPECT_NEAR(drop->GetTransform().LocalPosition().x, 3, 1e-3);
  EXPECT_FLOAT_EQ(drop->GetTransform().Position().z, -0.5f) << "depth is the scene's, not the body's";

  // A transform changed between frames wins over the body's old place. The body is moved to (0, 5)
  // first and then steps from there with its velocity intact, hence 3 times kStep in x and not 0.
  drop->GetTransform().SetPosition({0, 5, 0});
  world.RunFrames(1);
  EXPECT_NEAR(body->Position().x, 3 * PhysicsWorld::kStep, 1e-4);
  EXPECT_NEAR(body->Position().y, 5, 1e-5);
  EXPECT_NEAR(drop->GetTransform().Position().x, body->Position().x, 1e-5);
}

TEST_F(PhysicsTest, GravityIsZeroUntilSetAndScalesPerBody) {
  auto* heavy = Drop({0, 0})->GetComponent<Rigidbody2D>();
  auto* light = Drop({5, 0})->GetComponent<Rigidbody2D>();
  light->SetGravityScale(0.5f);
  world.RunFrames(10);
  // Ten frames with no gravity set come first, so the speeds checked below come from a single step
  // of falling.
  EXPECT_EQ(heavy->Velocity(), Vector2(0, 0));

  Physics2D::SetGravity({0, -10});
  world.RunFrames(1);
  EXPECT_NEAR(heavy->Velocity().y, -10 * PhysicsWorld::kStep, 1e-5);
  EXPECT_NEAR(light->Velocity().y, -5 * PhysicsWorld::kStep, 1e-5);
}

TEST_F(PhysicsTest, LineCastReportsEveryColliderItCrossesNearestFirstWithItsTag) {
  SceneObject* a = Drop({2, 0}, 0.5f);
  SceneObject* wall = Wall({6, 0}, {1, 4}, "Wall");
  // Made after the wall but nearer to the start: the circle is entered at 4 - 0.4 = 3.6 and the
  // wall at 5.5. The expected order is therefore by distance and not by creation.
  SceneObject* b = Drop({4, 0.3f}, 0.5f);
  Drop({4, 3}, 0.5f);  // off the line

  auto hits = Physics2D::LinecastAll({0, 0}, {8, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].object, a);
  EXPECT_EQ(hits[0].tag, "Ball");
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4);
  // The fraction is the distance over the whole length of the line: 1.5 / 8 = 0.1875.
  EXPECT_NEAR(hits[0].fraction, 1.5f / 8, 1e-5);
  EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-4);
  EXPECT_NEAR(hits[0].normal.x, -1, 1e-4);
  EXPECT_EQ(hits[0].rigidbody, a->GetComponent<Rigidbody2D>());
  EXPECT_EQ(hits[1].object, b);
  EXPECT_EQ(hits[2].object, wall);
  EXPECT_EQ(hits[2].tag, "Wall");
  EXPECT_EQ(hits[2].rigidbody, nullptr);
  EXPECT_EQ(hits[2].collider, wall->GetComponent<Collider2D>());
  EXPECT_NEAR(hits[2].distance, 5.5f, 1e-4);

  // The line ends where it ends, in either direction.
  auto back = Physics2D::LinecastAll({5, 0}, {0, 0});
  // Going back from x 5, the line enters b at 4.4 and a at 2.5. The wall begins at 5.5, behind the
  // start, so it is not reported.
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].object, b);
  EXPECT_EQ(back[1].object, a);
  EXPECT_EQ(Physics2D::Linecast({0, 0}, {8, 0}).object, a);
}

TEST_F(PhysicsTest, RayOfLengthThreePointFiveStopsThere) {
  // Circles of radius 0.5 that the ray enters at 0.5, 2, 3.4, 4.1 and 9.5 along +x.
  SceneObject* near1 = Drop({1, 0});
  SceneObject* near2 = Drop({2.5f, 0});
  SceneObject* atEdge = Drop({3.8f, 0.3f});  // off-centre: entered at 3.4
  Drop({4.5f, -0.3f});                       // entered at 4.1: beyond the ray
  SceneObject* far = Drop({10, 0});

  std::vector<RaycastHit2D> hits;
  // The direction is deliberately not a unit vector. The length must still mean 3.5 world units;
  // multiplied by the direction it would reach 7 and also take in the circle entered at 4.1.
  ASSERT_EQ(Physics2D::RaycastAll({0, 0}, {2, 0}, 3.5f, hits), 3);
  EXPECT_EQ(hits[0].object, near1);
  EXPECT_EQ(hits[1].object, near2);
  EXPECT_EQ(hits[2].object, atEdge);
  for (const auto& h : hits) EXPECT_LE(h.distance, 3.5f);

  // Unlimited, the ray reaches everything ahead of it.
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 5u);
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).back().object, far);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).object, near1);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

TEST_F(PhysicsTest, PointCastsReportTheColliderUnderTheOrigin) {
  SceneObject* drop = Drop({0, 0}, 0.5f);
  SceneObject* wall = Wall({5, 0}, {2, 2}, "Wall");
  // A null expected object means that nothing may be hit. Each case goes through both the single
  // cast and the one that gathers all hits, and they must agree.
  struct Case {
    const char* name;
    Vector2 origin, direction;
    float length;
    SceneObject* expected;
  };
  const Case cases[] = {
      {"zero direction on a drop", {0.2f, 0.1f}, {0, 0}, PhysicsWorld::kInfinity, drop},
      {"zero length on a drop", {-0.3f, 0}, {1, 0}, 0, drop},
      {"zero direction on a box", {5.9f, -0.9f}, {0, 0}, PhysicsWorld::kInfinity, wall},
      {"zero direction over empty space", {2.5f, 0}, {0, 0}, PhysicsWorld::kInfinity, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hit = Physics2D::Raycast(c.origin, c.direction, c.length);
    EXPECT_EQ(hit.object, c.expected);
    const auto all = Physics2D::RaycastAll(c.origin, c.direction, c.length);
    ASSERT_EQ(all.size(), c.expected ? 1u : 0u);
    if (c.expected) {
      // With no surface crossed on the way, the hit is reported at the origin itself, at distance
      // 0.
      EXPECT_EQ(all[0].distance, 0);
      EXPECT_EQ(all[0].point, c.origin);
    }
  }
  // A line whose two ends coincide is treated as a point too, and finds the drop it lies in.
  EXPECT_EQ(Physics2D::LinecastAll({0.1f, 0.1f}, {0.1f, 0.1f}).size(), 1u);

  // A ray that starts inside a collider reports it first, at distance 0, and only once.
  auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 10);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object, drop);
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].object, wall);
  // The box is 2 wide and centred at 5, so its near side is at 4.
  EXPECT_NEAR(hits[1].distance, 4, 1e-4);
}

TEST_F(PhysicsTest, ColliderSizeFollowsTheObjectsScale) {
  SceneObject* drop = Drop({0, 0}, 0.5f);
  // The scale changes after the collider was made, and a frame is run before the cast. The radius
  // doubles from 0.5 to 1, so a ray from -5 meets the circle after 4 units and not 4.5.
  drop->GetTransform().SetLocalScale({2, 2, 1});
  world.RunFrames(1);
  EXPECT_NEAR(Physics2D::Raycast({-5, 0}, {1, 0}).distance, 4, 1e-4);
}

// The write-back keeps each bound transform's world position in a flat array; a pass reads it
// instead of the transform only while it is exactly what the transform gives: after any change
// of a transform, a re-parenting, or a body made or gone, it is not current until the next step.
TEST(PhysicsWriteBack, PositionsAreTheTransformsUntilAnythingMoves) {
  // An empty change is the baseline, checked only after the first frames. The flag marks the case
  // that destroys the middle drop, whose pointer must then leave the list.
  struct Case {
    const char* name;
    std::function<void(SceneObject& field, SceneObject& drop)> change;
    bool dropGone = false;
  };
  const Case cases[] = {
      {"nothing", nullptr},
      {"a drop moved",
       [](SceneObject&, SceneObject& drop) {
         drop.GetTransform().SetLocalPosition({1, 1, 0});
       }},
      {"the parent turned", [](SceneObject& field, SceneObject&) { field.GetTransform().SetLocalRotation(45); }},
      {"an unbound object moved",
       [](SceneObject&, SceneObject&) {
         SceneObject::Create("Marker")->GetTransform().SetPosition({3, 3, 0});
       }},
      {"a drop re-parented", [](SceneObject&, SceneObject& drop) { drop.SetParent(nullptr); }},
      {"a body made",
       [](SceneObject&, SceneObject&) {
         Drop({40, 0});
       }},
      {"a body gone", [](SceneObject&, SceneObject& drop) { SceneObject::DestroyImmediate(&drop); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    SceneObject* field = SceneObject::Create("Field");
    field->GetTransform().SetPosition({10, 2, 1});
    // The parent is moved, turned and scaled, so that a kept position in local terms, or one that
    // skips part of the parent's transform, cannot match by luck.
    field->GetTransform().SetLocalRotation(30);
    field->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 3; ++i) {
      SceneObject* drop = Drop({2.0f * static_cast<float>(i), 0});
      drop->SetParent(field);
      bodies.push_back(drop->GetComponent<Rigidbody2D>());
      bodies.back()->SetVelocity({0.7f, -0.3f * static_cast<float>(i)});
    }
    // Positions are compared exactly, because readers use the array in place of the transform. The
    // slot is asked for at each read and not remembered across changes to the set of bodies. A
    // failed ASSERT leaves only this lambda, not the test.
    auto expectTheTransforms = [&] {
      ASSERT_TRUE(w.physics.PosesCurrent());
      for (Rigidbody2D* body : bodies)
        EXPECT_EQ(w.physics.Poses()[PhysicsWorld::SlotOf(*body)], body->GetTransform().Position());
    };
    w.RunFrames(3);
    expectTheTransforms();
    if (!c.change) continue;
    c.change(*field, bodies[1]->Object());
    // The change has already destroyed this body, so its pointer is removed before the second
    // check would read through it.
    if (c.dropGone) bodies.erase(bodies.begin() + 1);
    // Asked before another frame runs: the change itself must make the array stale, or a pass in
    // between would read old positions.
    EXPECT_FALSE(w.physics.PosesCurrent());
    w.RunFrames(1);
    expectTheTransforms();
  }
}

// A body's transform under another body's transform: the parent's write-back, later in the same
// pass, may move the child after its position was kept, so the kept positions are never offered.
TEST(PhysicsWriteBack, ABodyUnderAMovingBodyIsReadFromItsTransform) {
  World w;
  SceneObject* carrier = Drop({0, 0});
  carrier->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  SceneObject* rider = Drop({0, 3});
  rider->SetParent(carrier);
  w.RunFrames(2);
  // Two frames have passed with no outside change, so only the link between the two bodies can be
  // the reason. Once that link is cut, a single frame makes the positions current again.
  EXPECT_FALSE(w.physics.PosesCurrent());
  rider->SetParent(nullptr);
  w.RunFrames(1);
  EXPECT_TRUE(w.physics.PosesCurrent());
}

TEST_F(PhysicsTest, DestroyedObjectTakesItsBodyAlong) {
  SceneObject* drop = Drop({0, 0});
  Wall({3, 0}, {1, 1}, "Wall");
  EXPECT_EQ(world.physics.BodyCount(), 2u);
  // Destroy is followed by a frame before the count is read, unlike the DestroyImmediate calls
  // elsewhere. The wall counts as a body too, so the count goes from 2 to 1.
  SceneObject::Destroy(drop);
  world.RunFrames(1);
  EXPECT_EQ(world.physics.BodyCount(), 1u);
  EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
}

TEST_F(PhysicsTest, InactiveObjectTakesPartInNothingUntilActivated) {
  SceneObject* drop = Drop({0, 0});
  drop->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  drop->SetActive(false);
  world.RunFrames(10);
  EXPECT_EQ(drop->GetTransform().Position(), Vector3(0, 0, 0));
  EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
  drop->SetActive(true);
  // Activation puts the body back into queries before any step has run. The move in the next frame
  // shows that it also kept the velocity set before it was switched off.
  EXPECT_TRUE(Physics2D::OverlapPoint({0, 0}));
  world.RunFrames(1);
  EXPECT_GT(drop->GetTransform().Position().x, 0);
}

TEST_F(PhysicsTest, TemplatesLoadBodiesAndCollidersInAnyOrder) {
  RegisterPhysicsComponents();
  const fs::path root = fs::path(PIGMORA_BINARY_DIR) / "test-assets" / "PhysicsTemplates";
  // Clears what an earlier run may have left, so the templates read below are the ones written
  // here.
  fs::remove_all(root);
  fs::create_directories(root / "Prefabs");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before it is loaded. The collider is listed ahead of the rigidbody on purpose, to test that
  // order.
  std::ofstream(root / "Prefabs" / "Drop.json") << R"({"name": "Drop", "position": [1, 2, 0], "components": [
      {"type": "CircleCollider2D", "radius": 0.25, "offset": [0.5, 0], "tag": "Ball"},
      {"type": "Rigidbody2D", "mass": 0.5, "linearDrag": 2, "gravityScale": 0, "simulated": false}]})";
  std::ofstream(root / "Prefabs" / "Bad.json") << R"({"components": [{"type": "BoxCollider2D", "size": [1]}]})";
  Resources::SetRoot(root);

  SceneObject* drop = Resources::LoadTemplate("Prefabs/Drop")->Instantiate();
  auto* body = drop->GetComponent<Rigidbody2D>();
  auto* collider = drop->GetComponent<CircleCollider2D>();
  EXPECT_FLOAT_EQ(body->Mass(), 0.5f);
  EXPECT_FLOAT_EQ(body->LinearDrag(), 2);
  EXPECT_FALSE(body->Simulated());
  EXPECT_EQ(collider->AttachedRigidbody(), body);
  // One body and not two: the collider joined the rigidbody's body although it was loaded first.
  EXPECT_EQ(world.physics.BodyCount(), 1u);
  // The template switches simulation off, and such a body is left out of queries, so it is turned
  // on before the cast. The circle's centre is at (1, 2) + (0.5, 0) = (1.5, 2).
  body->SetSimulated(true);
  const auto hit = Physics2D::Raycast({1.5f, 2}, {0, 0});
  EXPECT_EQ(hit.collider, collider);
  EXPECT_EQ(hit.tag, "Ball");
  body->AddForce({1, 0}, ForceMode2D::Impulse);
  EXPECT_FLOAT_EQ(body->Velocity().x, 2);

  // The size has one number where two are needed. The error must name both the file and the key,
  // so that whoever edits the template can find the mistake.
  try {
    Resources::LoadTemplate("Prefabs/Bad")->Instantiate();
    ADD_FAILURE() << "a malformed size must be refused";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("Bad.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("size"), std::string::npos) << e.what();
  }
  // The root is shared by the whole process, so it is set back for tests that run later.
  Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);
}

// 200 drops in a disc, each pulled to the centre every frame so that they crowd and collide.
std::vector<float> SimulatePacked(int bodies, int frames) {
  World w;
  Random random(7);
  std::vector<Rigidbody2D*> drops;
  for (int i = 0; i < bodies; ++i) {
    // The square root spreads the drops evenly over the disc's area: a draw of 0.25 gives radius
    // 2, and a quarter of the area lies within that. The angle is drawn before the radius;
    // swapping the two draws would change the layout and the fingerprint checked below.
    const float angle = random.Range(0.f, 2 * Mathf::PI), r = 4 * std::sqrt(random.Value());
    drops.push_back(Drop({r * std::cos(angle), r * std::sin(angle)}, 0.15f, 1)->GetComponent<Rigidbody2D>());
    drops.back()->SetLinearDrag(1);
  }
  // Declared after the world and the list, so the subscription ends before the things its callback
  // uses.
  SubscriptionSet pulls;
  pulls += Frames::EveryUpdate([&] {
    // With mass 1, a drop 4 units out gains 0.08 of speed towards the centre each frame, and less
    // the nearer it gets.
    for (auto* d : drops) d->AddForce(-d->Position() * 0.02f, ForceMode2D::Impulse);
  });
  w.RunFrames(frames);
  std::vector<float> state;
  for (auto* d : drops) {
    const Vector3 p = d->GetTransform().Position();
    // Five floats for each body. The position is read from the transform, so the write-back is
    // part of what gets compared.
    state.insert(state.end(), {p.x, p.y, d->Velocity().x, d->Velocity().y, d->Rotation()});
  }
  return state;
}

TEST(PhysicsDeterminism, SameStartSameEndBitForBit) {
  // Not the fixture: each run needs a runtime and world of its own, one after the other.
  const auto first = SimulatePacked(200, 600);
  const auto second = SimulatePacked(200, 600);
  ASSERT_EQ(first.size(), second.size());
  // Comparing bytes is stricter than comparing floats: it even tells 0 from -0. The sizes were
  // asserted first, so neither buffer is read past its end.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  const auto shorter = SimulatePacked(200, 10);
  EXPECT_NE(std::memcmp(first.data(), shorter.data(), first.size() * sizeof(float)), 0) << "the bodies must have moved";
}

// FNV-1a over the bytes of the state.
std::uint64_t Fingerprint(const std::vector<float>& state) {
  std::uint64_t h = 14695981039346656037ull;
  const auto* bytes = reinterpret_cast<const unsigned char*>(state.data());
  // Each byte is XORed in before the multiplication, which wraps modulo 2^64 as unsigned
  // arithmetic does. The slightest change in any float, or in the order of the floats, gives
  // another result.
  for (std::size_t i = 0; i < state.size() * sizeof(float); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  return h;
}

// Many impulses on a few bodies, some asleep, one frozen, one disabled: once through a batch
// and once one by one, in the same order, in two worlds made alike.
std::vector<float> PushedField(bool batched) {
  World w;
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 8; ++i) {
    // Neighbours are about 0.9 apart with radii of 0.5, so they overlap at the start and push each
    // other away. Masses run from 0.5 to 2.6, so equal impulses give unequal changes of speed.
    bodies.push_back(Drop({static_cast<float>(i) * 0.9f, 0.1f * static_cast<float>(i % 3)}, 0.5f, 0.5f + 0.3f * i)
                         ->GetComponent<Rigidbody2D>());
    bodies.back()->SetLinearDrag(2);
  }
  bodies[5]->SetSimulated(false);
  bodies[6]->Object().SetActive(false);
  w.RunFrames(200);  // long enough for the still ones to fall asleep
  // Lives outside the callback and is reused frame after frame, with Begin starting each new
  // round.
  ImpulseBatch batch;
  SubscriptionSet pushes;
  int frame = 0;
  pushes += Frames::EveryUpdate([&] {
    const int count = static_cast<int>(bodies.size());
    // Bursts now and then, so that bodies fall asleep between them and wake again; and a push
    // too small to keep two bodies from falling asleep, every frame.
    const bool burst = ++frame % 120 <= 3;
    // The order is Begin, a Take for each index, the Adds, then one Apply. Index 7 gets no body,
    // and the one-by-one path skips 7 to match. A burst covers frames 1 to 3, then 120 to 123 and
    // 240 to 243.
    if (batched) {
      batch.Begin(count);
      for (int i = 0; i < count; ++i) batch.Take(i, i == 7 ? nullptr : bodies[static_cast<std::size_t>(i)]);
    }
    for (int k = 0; k < (burst ? 40 : 2); ++k) {
      // Since 5 and 8 share no factor, the 40 pushes of a burst visit the eight indices in turn,
      // five times each: frame 1 starts 1, 6, 3, 0, 5, 2, 7, 4. Between bursts only bodies 3 and 4
      // are pushed.
      const int i = burst ? (k * 5 + frame) % count : 3 + k;
      const Vector2 impulse =
          burst ? Vector2{0.013f * static_cast<float>(k % 7) - 0.04f, 0.0071f * static_cast<float>(k % 5) - 0.01f}
                : Vector2{1e-4f, -5e-5f};
      if (batched)
        batch.Add(i, impulse);
      else if (i != 7)
        bodies[static_cast<std::size_t>(i)]->AddForce(impulse, ForceMode2D::Impulse);
    }
    // Applied within the same callback, so both paths have delivered their pushes by the time it
    // returns.
    if (batched) batch.Apply();
  });
  std::vector<float> trace;
  for (int f = 0; f < 300; ++f) {
    w.RunFrames(1);
    for (auto* b : bodies) {
      const Vector2 p = b->Position(), v = b->Velocity();
      // The awake flag is stored as a float beside the motion, so a body that falls asleep a frame
      // early in one world fails the comparison even if it lies still in both.
      trace.insert(trace.end(), {p.x, p.y, v.x, v.y, b->IsAwake() ? 1.f : 0.f});
    }
  }
  return trace;
}

TEST(PhysicsDeterminism, ABatchOfImpulsesMovesTheBodiesAsTheImpulsesOneByOne) {
  const auto single = PushedField(false);
  const auto batched = PushedField(true);
  ASSERT_EQ(single.size(), batched.size());
  EXPECT_EQ(std::memcmp(single.data(), batched.data(), single.size() * sizeof(float)), 0);
  // Simulated bodies slept and woke: the sleep clocks were part of what was compared.
  int asleep = 0;
  // There are five floats to a record and eight records to a frame, so i / 5 % 8 is the body: i =
  // 205 is record 41, body 1. Only bodies 0 to 4 count, which leaves out the frozen one, the
  // disabled one and the one never pushed.
  for (std::size_t i = 0; i < single.size(); i += 5)
    if ((i / 5) % 8 < 5) asleep += single[i + 4] == 0.f ? 1 : 0;
  // Guards the comparison above, which would say nothing about sleeping if no body had ever slept.
  EXPECT_GT(asleep, 0);
}

TEST(PhysicsDeterminism, TheGamesFreeProfilingTimersLeaveEveryResultAsBox2DsOwnGaveIt) {
  // The fingerprint of this run as it came out with Box2D's own profiling timers.
  EXPECT_EQ(Fingerprint(SimulatePacked(200, 600)), 10062612646150220207ull);
  // And the timers Box2D calls are the game's: they read nothing however long they run.
  const b2Timer timer;
  // Puts real simulation work between making the timer and reading it, so a timer that did measure
  // would show more than zero.
  SimulatePacked(50, 30);
  EXPECT_EQ(timer.GetMilliseconds(), 0.f);
}

}  // namespace
