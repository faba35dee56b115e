// The swipe effects no game code drives, through the frame loop: the goo blob grows while the
// button is held and glides after the pointer while active, home when not; the stream aims its
// particles at its target and emits more the longer it is; the link sits between its ends,
// as long and as turned as its target.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "playfield/Effects/GooLink.h"
#include "playfield/Effects/GooTarget.h"
#include "playfield/Effects/StreamTarget.h"

using Engine::Input;
using Engine::Vector3;

namespace {

// The runtime and scene manager are members declared ahead of the camera pointer, so they exist
// when the constructor body creates the first scene object.
class AlternativeEffectsTest : public ::testing::Test {
 protected:
  AlternativeEffectsTest() {
    // Input is shared by the whole process, so it is reset before and after each test; otherwise a
    // button left held would carry over into the next one.
    Input::Current().Reset();
    auto* o = Engine::SceneObject::Create("Camera");
    o->GetTransform().SetPosition({0, 0, -10});
    camera = o->AddComponent<Engine::Camera>();
    camera->orthographicSize = 9.6f;
    // Tests merely queue pointer and button changes. This latches them in the Input phase of each
    // frame.
    _latch = runtime.Phase(Engine::FramePhase::Input).Subscribe([] { Input::Current().Latch(); });
  }
  ~AlternativeEffectsTest() override {
    _latch.Dispose();
    Input::Current().Reset();
  }
  // Takes a world position so tests can compare it directly with where an object ends up; the
  // camera turns it into the screen point that Input expects.
  void PointAt(Vector3 world) {
    const Vector3 s = camera->WorldToScreenPoint(world);
    Input::Current().QueuePointer({s.x, s.y});
  }

  Engine::Runtime runtime;
  Engine::SceneManager scenes{runtime};
  Engine::Camera* camera = nullptr;

 private:
  Engine::Subscription _latch;
};

TEST_F(AlternativeEffectsTest, GooGrowsWhileHeldAndFollowsThePointerWhileActive) {
  auto* home = Engine::SceneObject::Create("Goo");
  home->GetTransform().SetPosition({-2, 0, 0});
  auto* emitter = Engine::SceneObject::Create("Drips", home)->AddComponent<Engine::ParticleSystem>();
  auto* blob = Engine::SceneObject::Create("Blob", home);
  // The target is not a child of the home object, so its position is its own and can move away
  // from home.
  auto* target = Engine::SceneObject::Create("Target");
  auto* goo = home->AddComponent<GooTarget>();
  goo->target = &target->GetTransform();
  goo->goo = &blob->GetTransform();
  goo->psEmiters = {emitter};
  auto material = std::make_shared<Engine::Material>();
  goo->mats = {material};
  goo->Awake();  // takes the camera and stops the emitters, as a template copy would
  EXPECT_EQ(goo->cam, camera);
  EXPECT_FALSE(emitter->emissionEnabled);

  goo->Activate(true, {0, 1, 0, 1});
  EXPECT_TRUE(emitter->emissionEnabled);
  EXPECT_EQ(material->MainColor(), (Engine::Color{0, 1, 0, 1}));
  PointAt({4, 3, 0});
  Input::Current().QueueMouseButton(0, true);
  for (int i = 0; i < 10; ++i) runtime.RunFrame();  // 1/6 s at 4 a second: 2/3 grown
  EXPECT_NEAR(goo->gooScale, 10 * 4.f / 60, 1e-4f);
  EXPECT_FLOAT_EQ(blob->GetTransform().LocalScale().x, goo->gooScale);
  // Thirty frames at 4 a second would add up to 2, so the exact 1 shows that the growth is capped.
  for (int i = 0; i < 20; ++i) runtime.RunFrame();
  EXPECT_EQ(goo->gooScale, 1.f);
  // The target glides and does not jump, hence the tolerance after half a second of frames.
  EXPECT_NEAR(target->GetTransform().Position().x, 4.f, 0.1f);
  EXPECT_NEAR(target->GetTransform().Position().y, 3.f, 0.1f);

  Input::Current().QueueMouseButton(0, false);
  goo->Activate(false, {0, 0, 0, 0});
  EXPECT_FALSE(emitter->emissionEnabled);
  // With the button up and the goo inactive, the scale shrinks to exactly 0 and the target returns
  // to home's position at x = -2.
  for (int i = 0; i < 60; ++i) runtime.RunFrame();
  EXPECT_EQ(goo->gooScale, 0.f);
  EXPECT_NEAR(target->GetTransform().Position().x, -2.f, 0.1f);
  EXPECT_NEAR(target->GetTransform().Position().y, 0.f, 0.1f);
}

TEST_F(AlternativeEffectsTest, StreamAimsAtItsTargetAndEmitsByLength) {
  auto* o = Engine::SceneObject::Create("Stream");
  o->GetTransform().SetPosition({1, 1, 0});
  auto* ps = o->AddComponent<Engine::ParticleSystem>();
  auto* target = Engine::SceneObject::Create("Target", o);
  auto* stream = o->AddComponent<StreamTarget>();
  stream->mainPS = ps;
  // The target is a child of the stream, so its local position is the offset to aim along,
  // whatever the stream's own position.
  stream->target = &target->GetTransform();
  stream->lifeTime = 0.5f;
  stream->Awake();
  EXPECT_FLOAT_EQ(ps->startLifetime.Constant(), 0.5f);
  // Off as authored by default: nothing follows the target.
  target->GetTransform().SetLocalPosition({3, 4, 0});
  runtime.RunFrame();
  EXPECT_EQ(ps->radial, 0.f);
  stream->isActive = true;
  runtime.RunFrame();
  EXPECT_EQ(ps->orbitalOffset, (Vector3{3, 4, 0}));
  // The offset (3, 4) is 5 long and a particle lives 0.5 s, so covering it takes a speed of 10;
  // the sign is negative.
  EXPECT_FLOAT_EQ(ps->radial, -5.f / 0.5f);
  // Two particles a second for each unit of length: 5 units give 10.
  EXPECT_FLOAT_EQ(ps->rateOverTime, 5.f * 2.f);
  // An offset 0.5 long would give a rate of 1, which is below the minimum of 2.
  target->GetTransform().SetLocalPosition({0.3f, 0.4f, 0});
  runtime.RunFrame();
  EXPECT_FLOAT_EQ(ps->rateOverTime, 2.f);  // the least emission
  stream->Activate(false, {1, 1, 1, 1});   // does nothing
  EXPECT_TRUE(stream->isActive);
}

TEST_F(AlternativeEffectsTest, LinkSitsBetweenItsEndsAsLongAndTurnedAsItsTarget) {
  auto* src = Engine::SceneObject::Create("Src");
  auto* dst = Engine::SceneObject::Create("Dst");
  src->GetTransform().SetPosition({-1, 2, 0});
  dst->GetTransform().SetPosition({3, 0, 0});
  auto* target = Engine::SceneObject::Create("Target", dst);
  // The offset of 2 straight down sets the link's length and turn. The ends themselves are about
  // 4.5 apart, so using their distance by mistake would fail the checks below.
  target->GetTransform().SetLocalPosition({0, -2, 0});
  auto* link = Engine::SceneObject::Create("Link")->AddComponent<GooLink>();
  link->src = &src->GetTransform();
  link->dst = &dst->GetTransform();
  link->target = &target->GetTransform();
  link->linkMat = std::make_shared<Engine::Material>();
  runtime.RunFrame();
  // Halfway between (-1, 2) and (3, 0).
  EXPECT_EQ(link->GetTransform().Position(), (Vector3{1, 1, 0}));
  EXPECT_FLOAT_EQ(link->GetTransform().LocalScale().x, 2.f);
  EXPECT_FLOAT_EQ(link->linkMat->GetFloat("_Length"), 2.f);
  EXPECT_NEAR(link->GetTransform().Rotation(), -90.f, 1e-4f);
  // The source turns the same way as the link and the destination the opposite way, half a turn
  // apart.
  EXPECT_NEAR(src->GetTransform().Rotation(), -90.f, 1e-4f);
  EXPECT_NEAR(dst->GetTransform().Rotation(), 90.f, 1e-4f);
}

}  // namespace
