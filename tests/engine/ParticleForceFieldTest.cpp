// Particle force fields through the real frame loop: a point attractor pulls particles towards
// its centre within its size and leaves those beyond it alone; a tube pulls along its axis
// between its start and its length; both turn and stretch with their object; fields act on
// systems in local space too, and only while enabled.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ParticleForceField.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace {

// Each test gets a runtime and scene manager of its own. The runtime is declared first because the
// scene manager is built from it, and members are made in declaration order and destroyed in
// reverse.
class ParticleForceFieldTest : public ::testing::Test {
 protected:
  Runtime runtime;
  SceneManager scenes{runtime};

  // A world-space system that emits nothing by itself.
  ParticleSystem* System(Vector3 at = {}) {
    auto* o = SceneObject::Create("Particles");
    o->GetTransform().SetPosition(at);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->simulationSpace = ParticleSystem::Space::World;
    ps->emissionEnabled = false;
    // Far longer than the one or two frames a test runs, so a placed particle cannot die before
    // its velocity is read.
    ps->startLifetime = 100.f;
    return ps;
  }

  // One resting particle at `at` (simulation space).
  static Particle& Place(ParticleSystem& ps, Vector3 at) {
    // Emission picks a position and velocity from the system's own settings, so both are
    // overwritten afterwards. The new particle is taken from the back of the list; use the
    // returned reference before the next Emit, which may grow that list.
    ps.Emit(1);
    Particle& p = ps.Particles().back();
    p.position = at;
    p.velocity = {};
    return p;
  }

  // The rotation is in degrees, counter-clockwise: -90 turns the object's up axis to world +x.
  // Ranges and forces are left for the test to set.
  ParticleForceField* Field(ParticleForceField::Shape shape, Vector3 at, float rotation = 0) {
    auto* o = SceneObject::Create("Field");
    o->GetTransform().SetPosition(at);
    o->GetTransform().SetRotation(rotation);
    auto* f = o->AddComponent<ParticleForceField>();
    f->shape = shape;
    return f;
  }
};

struct AttractorCase {
  const char* name;
  Vector3 particle;
  bool pulled;
};

// GoogleTest finds this overload by argument type and prints the case's name on failure instead of
// its raw bytes.
void PrintTo(const AttractorCase& c, std::ostream* out) { *out << c.name; }

class AttractorTest : public ParticleForceFieldTest, public ::testing::WithParamInterface<AttractorCase> {};

TEST_P(AttractorTest, PullsTowardsItsCentreWithinItsSizeOnly) {
  const AttractorCase& c = GetParam();
  ParticleForceField* aim = Field(ParticleForceField::Shape::Sphere, {1, 2, 0});
  // Measured from (1, 2): the particle at (2.5, 2) is 1.5 away and (2, 3) about 1.41, both inside,
  // while (3.1, 2) is 2.1 away and just misses.
  aim->endRange = 2.f;
  aim->gravity = 10.f;
  ParticleSystem* ps = System();
  Place(*ps, c.particle);
  runtime.RunFrame();
  const Particle& p = ps->Particles().at(0);
  const Vector2 v{p.velocity.x, p.velocity.y};
  if (!c.pulled) {
    // Compared exactly, since a resting particle beyond the range must not get even a tiny push.
    EXPECT_EQ(v, (Vector2{0, 0}));
    return;
  }
  // The dot product of two unit vectors is 1 only if they point the same way, so the strength of
  // the pull does not matter here. From (2.5, 2) the expected direction is (-1, 0).
  const Vector2 towards = (Vector2{1, 2} - Vector2{c.particle.x, c.particle.y}).Normalized();
  EXPECT_GT(v.Magnitude(), 0.f);
  EXPECT_NEAR(Vector2::Dot(v.Normalized(), towards), 1.f, 1e-4f);
}

// The lambda's result becomes part of the test name, so case names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Points, AttractorTest,
                         ::testing::Values(AttractorCase{"right_inside", {2.5f, 2, 0}, true},
                                           AttractorCase{"below_inside", {1, 0.5f, 0}, true},
                                           AttractorCase{"diagonal_inside", {2, 3, 0}, true},
                                           AttractorCase{"just_beyond", {3.1f, 2, 0}, false},
                                           AttractorCase{"far_away", {-6, -4, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pull grows in proportion to the distance, like a spring: at 3 units it is three times that
// at 1 unit. Comparing the two as a ratio keeps the test free of the frame length and the gravity
// value.
TEST_F(ParticleForceFieldTest, AttractorPullsHarderFartherFromItsCentre) {
  ParticleForceField* aim = Field(ParticleForceField::Shape::Sphere, {0, 0, 0});
  aim->endRange = 4.f;
  aim->gravity = 8.f;
  ParticleSystem* ps = System();
  Place(*ps, {1, 0, 0});
  Place(*ps, {3, 0, 0});
  runtime.RunFrame();
  // Both particles sit on the +x side, so a pull to the centre gives negative x velocities; the
  // sign is flipped to get strengths.
  const float near = -ps->Particles()[0].velocity.x, far = -ps->Particles()[1].velocity.x;
  EXPECT_GT(near, 0.f);
  EXPECT_NEAR(far / near, 3.f, 1e-3f);
}

TEST_F(ParticleForceFieldTest, AttractorStretchesWithItsObjectsScale) {
  ParticleForceField* aim = Field(ParticleForceField::Shape::Sphere, {0, 0, 0});
  aim->endRange = 1.f;
  aim->gravity = 5.f;
  // With an end range of 1 the field now reaches 4 units up and down but still 1 sideways, so 3.5
  // along y is inside and 1.5 along x is outside.
  aim->GetTransform().SetLocalScale({1, 4, 1});
  ParticleSystem* ps = System();
  Place(*ps, {0, 3.5f, 0});  // inside along the stretched axis
  Place(*ps, {1.5f, 0, 0});  // beyond across it
  runtime.RunFrame();
  EXPECT_LT(ps->Particles()[0].velocity.y, 0.f);
  EXPECT_EQ(ps->Particles()[1].velocity.x, 0.f);
  // Squashed flat (a zero-length painter line scales its aim so), it holds nothing.
  aim->GetTransform().SetLocalScale({1, 0, 1});
  // The first frame left this particle moving down towards the centre. Without the reset that old
  // speed would be taken for a pull by the flattened field.
  ps->Particles()[0].velocity = {};
  // The exact centre is the hardest point for a zero scale: a division by it could give NaN, which
  // would fail the comparison with 0 below.
  Place(*ps, {0, 0, 0});
  Place(*ps, {0.5f, 0.5f, 0});
  runtime.RunFrame();
  for (const Particle& p : ps->Particles()) EXPECT_EQ(p.velocity.y, 0.f);
  EXPECT_FALSE(aim->Contains({0, 0}));
}

struct TubeCase {
  const char* name;
  Vector3 particle;
  bool pushed;
};

void PrintTo(const TubeCase& c, std::ostream* out) { *out << c.name; }

class TubeTest : public ParticleForceFieldTest, public ::testing::WithParamInterface<TubeCase> {};

// A single frame is run from rest, so the velocity read afterwards is what the tube added in that
// frame and nothing else.
TEST_P(TubeTest, PullsAlongItsAxisFromItsStartForItsLength) {
  const TubeCase& c = GetParam();
  // From (0, 1) along the object's up axis turned to point at +x: the tube covers x 0..5.
  ParticleForceField* tube = Field(ParticleForceField::Shape::Tube, {0, 1, 0}, -90.f);
  tube->length = 5.f;
  tube->endRange = 1.f;
  // Given in the field's own axes: local +y is the tube's axis, which the -90 degree turn lays
  // along world +x. The push must therefore show up in x and leave y alone.
  tube->direction = {0, 6};
  ParticleSystem* ps = System();
  Place(*ps, c.particle);
  runtime.RunFrame();
  const Particle& p = ps->Particles().at(0);
  if (!c.pushed) {
    EXPECT_EQ(p.velocity.x, 0.f);
    EXPECT_EQ(p.velocity.y, 0.f);
    return;
  }
  EXPECT_NEAR(p.velocity.x, 6.f * runtime.GetClock().DeltaTime(), 1e-5f);
  EXPECT_NEAR(p.velocity.y, 0.f, 1e-5f);
}

// Along the axis the limits are 0 and 5, so 4.9 is in while 5.5 and -0.5 are out. The last case is
// within the length, but 1.5 from the axis with a radius of 1.
INSTANTIATE_TEST_SUITE_P(Points, TubeTest,
                         ::testing::Values(TubeCase{"on_the_axis", {2, 1, 0}, true},
                                           TubeCase{"near_the_end", {4.9f, 1, 0}, true},
                                           TubeCase{"beyond_the_end", {5.5f, 1, 0}, false},
                                           TubeCase{"behind_the_start", {-0.5f, 1, 0}, false},
                                           TubeCase{"outside_the_radius", {2, 2.5f, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// In a tube, gravity pulls straight across to the axis and not to the field's origin. The
// particles start on opposite sides, so their x velocities must have opposite signs, while y stays
// 0 even 2 units up.
TEST_F(ParticleForceFieldTest, TubeDrawsParticlesBackToItsAxis) {
  ParticleForceField* tube = Field(ParticleForceField::Shape::Tube, {0, 0, 0});
  tube->length = 5.f;
  tube->endRange = 1.f;
  tube->gravity = 10.f;
  ParticleSystem* ps = System();
  Place(*ps, {0.5f, 2, 0});
  Place(*ps, {-0.5f, 3, 0});
  runtime.RunFrame();
  EXPECT_LT(ps->Particles()[0].velocity.x, 0.f);
  EXPECT_GT(ps->Particles()[1].velocity.x, 0.f);
  EXPECT_NEAR(ps->Particles()[0].velocity.y, 0.f, 1e-6f);
}

TEST_F(ParticleForceFieldTest, ActsOnLocalSpaceSystemsInWorldTerms) {
  // A system turned a quarter to the left: its local +x is the world's +y.
  ParticleSystem* ps = System({3, 0, 0});
  ps->simulationSpace = ParticleSystem::Space::Local;
  // The turn maps local (1, 0) to the world offset (0, 1); added to the emitter at (3, 0) this
  // gives (3, 1), the very centre of the field placed below.
  ps->GetTransform().SetRotation(90.f);
  Place(*ps, {1, 0, 0});  // world (3, 1)
  ParticleForceField* push = Field(ParticleForceField::Shape::Sphere, {3, 1, 0});
  push->endRange = 1.f;
  push->direction = {2, 0};  // world +x
  runtime.RunFrame();
  const Vector3 local = ps->Particles()[0].velocity;
  // World +x is local -y for this system.
  EXPECT_NEAR(local.x, 0.f, 1e-5f);
  // The world push (2, 0) turned back by 90 degrees is (0, -2) in the system's axes. A push added
  // without that conversion would appear in local x.
  EXPECT_NEAR(local.y, -2.f * runtime.GetClock().DeltaTime(), 1e-5f);
}

TEST_F(ParticleForceFieldTest, OnlyEnabledFieldsActAndOnlyOnSystemsThatTakeForces) {
  ParticleForceField* aim = Field(ParticleForceField::Shape::Sphere, {0, 0, 0});
  aim->endRange = 5.f;
  aim->gravity = 10.f;
  ParticleSystem* taking = System();
  ParticleSystem* deaf = System();
  deaf->externalForces = false;
  Place(*taking, {1, 0, 0});
  Place(*deaf, {1, 0, 0});
  // Deactivating the object switches its field off. The same particles then go through a frame
  // with the field off and one with it on, so only the activation can explain the change.
  aim->Object().SetActive(false);
  runtime.RunFrame();
  EXPECT_EQ(taking->Particles()[0].velocity.x, 0.f);
  aim->Object().SetActive(true);
  runtime.RunFrame();
  EXPECT_LT(taking->Particles()[0].velocity.x, 0.f);
  EXPECT_EQ(deaf->Particles()[0].velocity.x, 0.f);
}

TEST_F(ParticleForceFieldTest, DragSlowsParticlesInside) {
  ParticleForceField* field = Field(ParticleForceField::Shape::Sphere, {0, 0, 0});
  field->endRange = 5.f;
  field->drag = 3.f;
  ParticleSystem* ps = System();
  // Place leaves the particle at rest, and drag has no effect on a resting particle, so it is
  // given a speed here.
  Place(*ps, {1, 0, 0}).velocity = {4, 0, 0};
  runtime.RunFrame();
  // Drag removes the fraction drag times frame time of the speed: with a frame of 1/60 s that is
  // 3/60, and 4 becomes 3.8.
  EXPECT_NEAR(ps->Particles()[0].velocity.x, 4.f * (1.f - 3.f * runtime.GetClock().DeltaTime()), 1e-5f);
}

}  // namespace
