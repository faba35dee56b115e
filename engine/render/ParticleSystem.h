#pragma once
// Particle systems: emission by rate and bursts, start values, gravity, size and colour over
// the particle's life, local or world simulation. Random values come from the run's seeded
// generator (Engine::Frames::Rng()), so a run is repeatable. Particles step in the late-frame
// stream of every frame whether or not the frame is rendered.
//
// Shapes emit in the xy plane: Point (random direction), Circle (from a disc of `shapeRadius`,
// outwards), Cone (from the object's position, along its up axis within `shapeAngle` degrees).
//
// Force fields (ParticleForceField, or any other ParticleForce) plug in through AddForce:
// every registered force is applied to every system whose `externalForces` is on, each step,
// before positions move.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/FrameStream.h"
#include "engine/runtime/Subscription.h"

namespace Engine {

class Random;

struct Particle {
  Vector3 position;  // simulation space
  Vector3 velocity;  // units per second, simulation space
  float age = 0;
  float lifetime = 1;
  float startSize = 1;
  Color startColor = Color::White();
  std::uint32_t seed = 0;
  float RemainingLifetime() const { return lifetime - age; }
  float NormalizedAge() const { return lifetime > 0 ? age / lifetime : 1.f; }
};

class ParticleSystem;

// A force on particles (a force field). Apply may change velocities (or positions) of the
// `count` particles; positions and velocities are in the system's simulation space
// (ParticleSystem::ToWorld / ToSimulation convert).
class ParticleForce {
 public:
  virtual ~ParticleForce() = default;
  virtual void Apply(ParticleSystem& system, Particle* particles, int count, float deltaTime) = 0;
};

class ParticleSystem : public Renderer {
 public:
  // Constant (min == max) or uniformly random between two constants.
  struct MinMax {
    float min = 1, max = 1;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}  // NOLINT
    MinMax(float a, float b) : min(a), max(b) {}
    float Sample(Random& rng) const;
    float Constant() const { return max; }
  };
  struct Burst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
  };
  enum class Space { Local, World };
  enum class Shape { Point, Circle, Cone };

  // Main module.
  float duration = 5.f;
  bool looping = true;
  bool playOnAwake = true;
  float startDelay = 0.f;
  MinMax startLifetime{5.f};
  MinMax startSpeed{5.f};
  MinMax startSize{1.f};
  Color startColor = Color::White();
  float gravityModifier = 0.f;
  Space simulationSpace = Space::Local;
  int maxParticles = 1000;
  float simulationSpeed = 1.f;
  // Emission.
  bool emissionEnabled = true;
  float rateOverTime = 10.f;
  std::vector<Burst> bursts;
  // Shape.
  Shape shape = Shape::Circle;
  float shapeRadius = 1.f;
  float shapeAngle = 25.f;
  // Size over lifetime: a multiplier going linearly from start to end.
  bool sizeOverLifetime = false;
  float sizeStart = 1.f, sizeEnd = 0.f;
  // Colour over lifetime: a multiplier going linearly from start to end (alpha fades).
  bool colorOverLifetime = false;
  Color colorStart = Color::White(), colorEnd{1, 1, 1, 0};
  // Velocity over lifetime: a velocity added to every particle's own, `linearVelocity` plus
  // `radial` units per second away from the point `orbitalOffset` (negative: towards it),
  // both in the system's local frame (turned into the world for world-space systems).
  bool velocityOverLifetime = false;
  Vector3 linearVelocity{};
  Vector3 orbitalOffset{};
  float radial = 0.f;
  // Force fields.
  bool externalForces = true;
  // Look: each particle is a square of its size; `sprite` (null: a soft round dot) tinted by
  // the particle's colour and the material's "_Color" when a material is set.
  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Material> material;
  BlendMode blend = BlendMode::Alpha;

  // The most particles reserved up front.
  static constexpr int kReservedParticles = 512;
  // World gravity the modifier scales (Unity's default physics gravity).
  static constexpr Vector2 kGravity{0.f, -9.81f};

  void Play();
  // Stops emitting; `clear` also removes the living particles.
  void Stop(bool clear = false);
  void Clear();
  // Emits `count` particles now (even when not playing).
  void Emit(int count);
  bool IsPlaying() const { return _playing; }
  bool IsEmitting() const { return _playing && _emitting; }
  // Playing, or particles still alive.
  bool IsAlive() const { return _playing || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  // Whoever changes the particles from outside may bring an idle system back: it steps again.
  std::vector<Particle>& Particles() {
    _idleSwitch.Set(false);
    return _particles;
  }
  const std::vector<Particle>& Particles() const { return _particles; }
  float Time() const { return _time; }

  // One step of `deltaTime` seconds (the host calls it every frame through the late stream).
  void Simulate(float deltaTime);

  // Simulation space <-> world.
  Vector3 ToWorld(Vector3 simulationPoint) const;
  Vector3 ToSimulation(Vector3 worldPoint) const;

  // Registers a force for every system; ends with the subscription.
  static Subscription AddForce(ParticleForce* force);

  void Render(RenderContext& context, const Camera& camera) override;
  bool DrawsNothing() const override { return _particles.empty(); }
  // Fields: "duration", "looping", "playOnAwake", "startDelay", "startLifetime", "startSpeed",
  // "startSize" (a number or [min, max]), "startColor", "gravityModifier",
  // "simulationSpace" ("local"/"world"), "maxParticles", "emission" (bool), "rateOverTime",
  // "bursts" ([{ "time", "count", "cycles", "interval" }]), "shape" ("point"/"circle"/"cone"),
  // "shapeRadius", "shapeAngle", "sizeOverLifetime" ([start, end]), "colorOverLifetime"
  // ([startColour, endColour]), "velocityOverLifetime" ({ "linear": [x, y, z], "orbitalOffset":
  // [x, y, z], "radial" }), "externalForces", "sprite", "material", "blend", "sortingOrder".
  // The particle store is reserved for up to `maxParticles` (at most 512) when the system
  // awakes, so emitting allocates nothing.
  void Load(const nlohmann::json& fields, TemplateContext& context) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EmitOne(Random& rng);
  void RunBursts(float from, float to);
  // An idle system (not playing, no particles: a drop's pop waiting for its wave) sits out the
  // late stream until it plays or gets particles.
  void UpdateIdle() { _idleSwitch.Set(!_playing && _particles.empty()); }

  std::vector<Particle> _particles;
  std::vector<int> _burstCyclesDone;
  bool _playing = false;
  bool _emitting = false;
  float _time = 0;
  float _delayLeft = 0;
  float _emitAccumulator = 0;
  Subscription _step;
  FrameStream::IdleSwitch _idleSwitch;
  std::vector<Vertex> _scratch;
};

}  // namespace Engine
