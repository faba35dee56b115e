// The painter line through the frame loop: it turns to the pointer's target, its tube keeps a
// length of 5 for lines up to 10 units and stretches beyond, its aim sits on the target with a
// pull and a size growing with the length; switching it off hides it at once and its
// materials keep their colour until the next switch-on.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/ParticleForceField.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "playfield/LinesTarget.h"

using Engine::ParticleForceField;
using Engine::Vector3;

namespace {

class LinesTargetTest : public ::testing::Test {
 protected:
  LinesTargetTest() {
    Engine::SceneObject* object = Engine::SceneObject::Create("Painter");
    object->GetTransform().SetPosition({1, -2, -0.6f});
    line = object->AddComponent<LinesTarget>();
    line->aim = Engine::SceneObject::Create("Aim", object)->AddComponent<ParticleForceField>();
    line->tube = Engine::SceneObject::Create("Tube", object)->AddComponent<ParticleForceField>();
    line->tube->shape = ParticleForceField::Shape::Tube;
    target = &Engine::SceneObject::Create("Target")->GetTransform();
    line->target = target;
    line->mats = {material};
  }

  // The line on, its end `offset` from its start, one frame on.
  void Aim(Vector3 offset) {
    line->Activate(true, {1, 0.5f, 0, 1});
    target->SetPosition(line->GetTransform().Position() + offset);
    runtime.RunFrame();
  }

  Engine::Runtime runtime;
  Engine::SceneManager scenes{runtime};
  std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>();
  LinesTarget* line = nullptr;
  Engine::Transform* target = nullptr;
};

struct LengthCase {
  float distance;
  float tubeLength;
};

void PrintTo(const LengthCase& c, std::ostream* out) { *out << "distance " << c.distance << ": tube " << c.tubeLength; }

class TubeLengthTest : public LinesTargetTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(TubeLengthTest, FiveUpToTenUnitsThenStretched) {
  Aim({GetParam().distance, 0, 0});
  EXPECT_FLOAT_EQ(line->tube->length, GetParam().tubeLength);
  EXPECT_FLOAT_EQ(line->tube->direction.y, GetParam().distance * line->tubeForcePerUnit);
}

INSTANTIATE_TEST_SUITE_P(Lengths, TubeLengthTest,
                         ::testing::Values(LengthCase{0.f, 5.f}, LengthCase{3.f, 5.f}, LengthCase{9.5f, 5.f},
                                           LengthCase{10.f, 5.f}, LengthCase{12.f, 6.f}, LengthCase{30.f, 15.f}));

struct AngleCase {
  Vector3 offset;
  float degrees;
};

void PrintTo(const AngleCase& c, std::ostream* out) {
  *out << "towards (" << c.offset.x << ", " << c.offset.y << "): " << c.degrees << " degrees";
}

class LineAngleTest : public LinesTargetTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(LineAngleTest, TurnsFromUpTowardsTheTarget) {
  Aim(GetParam().offset);
  float rotation = line->GetTransform().Rotation();
  if (GetParam().degrees == 180.f && rotation < 0) rotation = -rotation;  // -180 is the same turn
  EXPECT_NEAR(rotation, GetParam().degrees, 1e-3f);
  // The turned up axis points at the target.
  const float r = rotation * Engine::Mathf::Deg2Rad;
  const Engine::Vector2 up{-std::sin(r), std::cos(r)};
  const Engine::Vector2 towards = Engine::Vector2{GetParam().offset.x, GetParam().offset.y}.Normalized();
  EXPECT_NEAR(Engine::Vector2::Dot(up, towards), 1.f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Directions, LineAngleTest,
                         ::testing::Values(AngleCase{{0, 4, 0}, 0.f}, AngleCase{{4, 0, 0}, -90.f},
                                           AngleCase{{-3, 3, 0}, 45.f}, AngleCase{{-2, 0, 0}, 90.f},
                                           AngleCase{{0, -2, 0}, 180.f}, AngleCase{{2, -2, 0}, -135.f}));

TEST_F(LinesTargetTest, TheAimSitsOnTheTargetAndGrowsWithTheLength) {
  Aim({6, 8, 0});  // 10 units
  EXPECT_NEAR(line->aim->GetTransform().Position().x, target->Position().x, 1e-4f);
  EXPECT_NEAR(line->aim->GetTransform().Position().y, target->Position().y, 1e-4f);
  EXPECT_FLOAT_EQ(line->aim->gravity, 10 * line->aimForcePerUnit);
  EXPECT_FLOAT_EQ(line->aim->GetTransform().LocalScale().y, 10 * line->aimSizePerUnit);
  EXPECT_FLOAT_EQ(line->aim->GetTransform().LocalScale().x, 1.f);
  // The distance is measured in the plane: depth does not count.
  target->SetPosition(line->GetTransform().Position() + Vector3{0, 2, 5});
  runtime.RunFrame();
  EXPECT_FLOAT_EQ(line->aim->gravity, 2 * line->aimForcePerUnit);
}

TEST_F(LinesTargetTest, OffHidesAtOnceAndTheColourWaitsForTheNextOn) {
  Aim({0, 3, 0});
  EXPECT_TRUE(line->Object().ActiveSelf());
  EXPECT_EQ(material->MainColor(), (Engine::Color{1, 0.5f, 0, 1}));
  line->Activate(false, {0, 0, 0, 0});
  EXPECT_FALSE(line->isActive);
  EXPECT_FALSE(line->Object().ActiveSelf());
  EXPECT_EQ(material->MainColor(), (Engine::Color{1, 0.5f, 0, 1}));
  // While off, the line follows nothing.
  target->SetPosition(line->GetTransform().Position() + Vector3{5, 0, 0});
  runtime.RunFrame();
  EXPECT_NEAR(line->GetTransform().Rotation(), 0.f, 1e-4f);
  line->Activate(true, {0, 0, 1, 1});
  EXPECT_EQ(material->MainColor(), (Engine::Color{0, 0, 1, 1}));
}

}  // namespace
