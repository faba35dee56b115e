// Where particles start and how velocity over lifetime moves them: a world-space system emits
// from where its object is (then leaves its particles behind when it moves); a radial velocity
// towards the orbital offset brings particles to that point within their lifetime. An idle
// system sits out the frames and steps again as soon as it plays or is given particles.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace {

TEST(ParticleMotionTest, WorldSpaceParticlesStartAtTheEmitterAndStayWhenItMoves) {
  Runtime runtime;
  SceneManager scenes(runtime);
  auto* o = SceneObject::Create("Emitter");
  o->GetTransform().SetPosition({5, -3, -0.6f});
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->simulationSpace = ParticleSystem::Space::World;
  ps->shape = ParticleSystem::Shape::Circle;
  ps->shapeRadius = 0.5f;
  ps->startSpeed = 0.f;
  ps->rateOverTime = 0;
  ps->Emit(20);
  for (const Particle& p : ps->Particles()) {
    EXPECT_LE(Vector2::Distance({p.position.x, p.position.y}, {5, -3}), 0.5f + 1e-5f);
    EXPECT_FLOAT_EQ(p.position.z, -0.6f);
  }
  o->GetTransform().SetPosition({0, 0, 0});
  runtime.RunFrame();
  for (const Particle& p : ps->Particles()) EXPECT_GT(p.position.x, 4.4f);
}

TEST(ParticleMotionTest, AnIdleSystemStepsAgainOnceItPlaysOrIsGivenParticles) {
  Runtime runtime;
  SceneManager scenes(runtime);
  auto makeIdle = [](const char* name) {
    auto* ps = SceneObject::Create(name)->AddComponent<ParticleSystem>();
    ps->Stop(true);  // it played on awake
    ps->looping = false;
    ps->duration = 0.3f;
    ps->rateOverTime = 0;
    ps->bursts = {{0.f, 4, 1, 0.01f}};
    ps->startLifetime = 1.f;
    return ps;
  };
  ParticleSystem* emitted = makeIdle("Emitted");
  ParticleSystem* played = makeIdle("Played");
  for (int i = 0; i < 5; ++i) runtime.RunFrame();
  EXPECT_EQ(played->ParticleCount(), 0);

  emitted->Emit(3);  // not playing: the particles still age and die
  played->Play();
  runtime.RunFrame();
  ASSERT_EQ(emitted->ParticleCount(), 3);
  EXPECT_FLOAT_EQ(emitted->Particles()[0].age, runtime.GetClock().DeltaTime());
  EXPECT_EQ(played->ParticleCount(), 4);
  for (int i = 0; i < 70; ++i) runtime.RunFrame();  // past the lifetime
  EXPECT_EQ(emitted->ParticleCount(), 0);
  EXPECT_FALSE(played->IsAlive());

  played->Play();  // again, after sitting out
  runtime.RunFrame();
  EXPECT_EQ(played->ParticleCount(), 4);
}

TEST(ParticleMotionTest, RadialVelocityBringsParticlesToTheOrbitalOffsetInTheirLifetime) {
  Runtime runtime;
  SceneManager scenes(runtime);
  auto* ps = SceneObject::Create("Stream")->AddComponent<ParticleSystem>();
  ps->simulationSpace = ParticleSystem::Space::Local;
  ps->rateOverTime = 0;
  ps->startSpeed = 0.f;
  ps->shape = ParticleSystem::Shape::Point;
  ps->startLifetime = 10.f;
  ps->velocityOverLifetime = true;
  ps->orbitalOffset = {3, 4, 0};  // 5 from the emitter
  const float lifetime = 0.5f;
  ps->radial = -5.f / lifetime;
  ps->Emit(1);
  const int frames = static_cast<int>(lifetime * 60) - 1;  // stop a frame short of the centre
  for (int i = 0; i < frames; ++i) runtime.RunFrame();
  const Vector3 p = ps->Particles().at(0).position;
  EXPECT_NEAR(p.x, 3.f * frames / 30.f, 1e-3f);
  EXPECT_NEAR(p.y, 4.f * frames / 30.f, 1e-3f);
}

}  // namespace
