/*
 * Emits, ages, moves and draws particles, kept either in the object's own frame or in world space.
 * While enabled, a late-update subscription calls Simulate: it emits by rate and bursts, drops
 * particles past their lifetime, lets gravity and the registered forces change velocities, then
 * moves what is left. Render reads the same list and draws a quad for each visible particle.
 * _playing lasts from Play until emission has ended and the last particle is gone, while _emitting
 * covers emission alone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderFields.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Engine {

namespace {
// One list shared by all systems, made on first use; forces act in the order they were added.
std::vector<ParticleForce*>& Forces() {
  static std::vector<ParticleForce*> forces;
  return forces;
}

// Without a current runtime the numbers come from one generator seeded with 1, which carries on
// from call to call.
Random& Rng() {
  static Random fallback(1);
  return Runtime::HasCurrent() ? Frames::Rng() : fallback;
}

// A soft round dot: opaque core, smooth edge.
const std::shared_ptr<Texture>& DotTexture() {
  static std::shared_ptr<Texture> texture = [] {
    constexpr int n = 64;
    std::vector<std::uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Pixel centres map to -1..1: column 0 gives -0.984 and column 63 gives 0.984, so the dot
        // is symmetric.
        const float dx = (static_cast<float>(x) + 0.5f) / n * 2.f - 1.f;
        const float dy = (static_cast<float>(y) + 0.5f) / n * 2.f - 1.f;
        const float d = std::sqrt(dx * dx + dy * dy);
        // 1 up to distance 0.6, 0 from distance 1 on; at 0.8 it is 0.5. The smoothstep below
        // rounds off both ends of this ramp.
        const float a = Mathf::Clamp01((1.f - d) / 0.4f);
        std::uint8_t* p = &px[(static_cast<std::size_t>(y) * n + x) * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<std::uint8_t>(std::lround(a * a * (3.f - 2.f * a) * 255.f));
      }
    return Texture::FromPixels(n, n, px.data());
  }();
  return texture;
}

Vector2 Rotate(Vector2 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// Equal ends draw no random number, so a fixed value leaves the generator's sequence where it was.
float ParticleSystem::MinMax::Sample(Random& rng) const { return min == max ? min : rng.Range(min, max); }

// The caller keeps the returned subscription; disposing of it takes the pointer out of the list
// again. A null force gets an empty subscription.
Subscription ParticleSystem::AddForce(ParticleForce* force) {
  if (!force) return {};
  Forces().push_back(force);
  return Subscription([force] {
    auto& f = Forces();
    f.erase(std::find(f.begin(), f.end(), force));
  });
}

void ParticleSystem::Awake() {
  _burstCyclesDone.assign(bursts.size(), 0);
  // Room is taken up front only up to kReservedParticles; a system with a higher maxParticles
  // grows its list as it emits.
  _particles.reserve(static_cast<std::size_t>(std::clamp(maxParticles, 0, kReservedParticles)));
}

void ParticleSystem::OnEnable() {
  // Without a current runtime nothing steps the system by itself, and Simulate has to be called
  // directly.
  if (Runtime::HasCurrent())
    _step = Runtime::Current().LateUpdateStream().Subscribe([this] { Simulate(Frames::DeltaTime()); }, _idleSwitch);
  if (playOnAwake) Play();
  UpdateIdle();
}

void ParticleSystem::OnDisable() {
  _step.Dispose();
  _idleSwitch = {};
  // Clearing also ends _playing, so enabling the object again starts from an empty system.
  Stop(true);
}

void ParticleSystem::Play() {
  // Play on a system that is still emitting does not restart it. One that has stopped emitting
  // restarts its clock, delay and bursts and keeps the particles still alive.
  if (_playing && _emitting) return;
  _playing = true;
  _emitting = true;
  _time = 0;
  _delayLeft = startDelay;
  _emitAccumulator = 0;
  _burstCyclesDone.assign(bursts.size(), 0);
  _idleSwitch.Set(false);
}

// Without `clear` the live particles play out, and Simulate ends _playing when the last one dies.
void ParticleSystem::Stop(bool clear) {
  _emitting = false;
  if (clear) Clear();
  if (_particles.empty()) _playing = false;
}

void ParticleSystem::Clear() { _particles.clear(); }

// Works whether or not the system is playing: Simulate goes on ageing particles as long as there
// are some. maxParticles still limits how many are added.
void ParticleSystem::Emit(int count) {
  Random& rng = Rng();
  for (int i = 0; i < count; ++i) EmitOne(rng);
  UpdateIdle();
}

// The matrix covers x and y only; z is just offset by the object's depth. ToSimulation undoes
// both.
Vector3 ParticleSystem::ToWorld(Vector3 p) const {
  if (simulationSpace == Space::World) return p;
  const Transform& t = GetTransform();
  const Vector2 w = WorldMatrix(t).Apply({p.x, p.y});
  return {w.x, w.y, t.Position().z + p.z};
}

Vector3 ParticleSystem::ToSimulation(Vector3 p) const {
  if (simulationSpace == Space::World) return p;
  const Transform& t = GetTransform();
  const Vector2 l = WorldMatrix(t).Inverse().Apply({p.x, p.y});
  return {l.x, l.y, p.z - t.Position().z};
}

void ParticleSystem::EmitOne(Random& rng) {
  // A full system drops the new particle before drawing any random numbers for it.
  if (static_cast<int>(_particles.size()) >= maxParticles) return;
  Vector2 dir, pos;
  switch (shape) {
    case Shape::Point: {
      const float a = rng.Range(0.f, 360.f) * Mathf::Deg2Rad;
      dir = {std::cos(a), std::sin(a)};
      break;
    }
    case Shape::Circle: {
      const float a = rng.Range(0.f, 360.f) * Mathf::Deg2Rad;
      // The square root spreads particles evenly over the area: a random value of 0.25 gives half
      // the radius, and that inner disc holds a quarter of the area.
      const float r = shapeRadius * std::sqrt(rng.Value());
      dir = {std::cos(a), std::sin(a)};
      // The start lies along the direction of flight, so particles move straight out from the
      // centre.
      pos = dir * r;
      break;
    }
    case Shape::Cone: {
      // 90 degrees is the object's up, and shapeAngle opens to each side of it: 25 gives
      // directions from 65 to 115 degrees.
      const float a = (90.f + rng.Range(-shapeAngle, shapeAngle)) * Mathf::Deg2Rad;
      dir = {std::cos(a), std::sin(a)};
      pos = {rng.Range(-shapeRadius, shapeRadius), 0.f};
      break;
    }
  }
  Particle p;
  const float speed = startSpeed.Sample(rng);
  // Keeps the lifetime above zero, so that age can be taken as a fraction of it.
  p.lifetime = std::max(1e-4f, startLifetime.Sample(rng));
  p.startSize = startSize.Sample(rng);
  p.startColor = startColor;
  p.seed = rng.Next();
  p.position = {pos.x, pos.y, 0};
  p.velocity = {dir.x * speed, dir.y * speed, 0};
  if (simulationSpace == Space::World) {
    // The shape lies in the object's frame; world-space particles start where it is now.
    const Transform& t = GetTransform();
    const Vector2 w = WorldMatrix(t).Apply(pos);
    p.position = {w.x, w.y, t.Position().z};
    // Velocity is turned but not scaled, so startSpeed stays in world units here. In local space
    // the object's scale stretches the motion when Render applies the matrix.
    const Vector2 v = Rotate({p.velocity.x, p.velocity.y}, GetTransform().Rotation());
    p.velocity = {v.x, v.y, 0};
  }
  _particles.push_back(p);
}

// Emits every burst cycle due by `to` that has not run yet. The counts in _burstCyclesDone, not
// the start of the interval, keep a cycle from running twice.
void ParticleSystem::RunBursts(float /*from*/, float to) {
  // The burst list can change length after Awake, for instance through Load; the counts then start
  // over to match it.
  if (_burstCyclesDone.size() != bursts.size()) _burstCyclesDone.assign(bursts.size(), 0);
  Random& rng = Rng();
  for (std::size_t b = 0; b < bursts.size(); ++b) {
    const Burst& burst = bursts[b];
    while (_burstCyclesDone[b] < std::max(1, burst.cycles)) {
      // With time 0.5, interval 0.2 and 3 cycles the bursts fall at 0.5, 0.7 and 0.9. A step
      // reaching 0.75 runs the first two, even if both became due within it.
      const float at = burst.time + static_cast<float>(_burstCyclesDone[b]) * burst.interval;
      if (at > to) break;
      for (int i = 0; i < burst.count; ++i) EmitOne(rng);
      ++_burstCyclesDone[b];
    }
  }
}

// The order matters: new particles are aged in the step that emits them, the dead go before the
// forces run, and positions move last, with the velocities of this step.
void ParticleSystem::Simulate(float deltaTime) {
  // Idle (every drop carries systems that wait for their wave): nothing to age or emit.
  if (!_playing && _particles.empty()) {
    UpdateIdle();
    return;
  }
  const float dt = deltaTime * simulationSpeed;
  if (_playing && _emitting) {
    float step = dt;
    // The delay takes its part of the step and the rest emits: a delay of 0.05 in a step of 0.08
    // leaves 0.03.
    if (_delayLeft > 0) {
      const float used = std::min(_delayLeft, step);
      _delayLeft -= used;
      step -= used;
    }
    // A step of zero length still passes once the delay is over, so bursts at time 0 can fire on
    // it.
    if (_delayLeft <= 0 && (step > 0 || dt == 0)) {
      const float from = _time;
      _time += step;
      if (emissionEnabled) {
        RunBursts(from, _time);
        // The fraction carries over between steps: at 10 per second and steps of 0.016 each step
        // adds 0.16, so the seventh emits one particle and leaves 0.12. A full system uses up its
        // share too and builds no backlog.
        _emitAccumulator += rateOverTime * step;
        Random& rng = Rng();
        while (_emitAccumulator >= 1.f) {
          EmitOne(rng);
          _emitAccumulator -= 1.f;
        }
      }
      if (_time >= duration) {
        // A looping system needs a positive duration, since taking away 0 would never bring the
        // time below it.
        if (looping && duration > 0) {
          while (_time >= duration) _time -= duration;
          // The new cycle counts its bursts afresh and runs those already due: with duration 1 and
          // time 1.25, a burst at 0 fires now and one at 0.5 waits.
          _burstCyclesDone.assign(bursts.size(), 0);
          if (emissionEnabled) RunBursts(0, _time);
        } else {
          // _playing stays set, so that the remaining particles live out their time.
          _emitting = false;
        }
      }
    }
  }
  // Age, drop the dead (order kept), accelerate.
  std::size_t keep = 0;
  const Vector2 g = kGravity * gravityModifier;
  for (std::size_t i = 0; i < _particles.size(); ++i) {
    Particle& p = _particles[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity.x += g.x * dt;
    p.velocity.y += g.y * dt;
    // Survivors slide down over the dead in one pass, and `keep` never passes `i`, so no particle
    // is overwritten before it is read.
    if (keep != i) _particles[keep] = p;
    ++keep;
  }
  _particles.resize(keep);
  // The forces get a pointer into the list and run while Forces() is being walked, so an Apply
  // must neither emit into this system nor add or remove forces.
  if (externalForces && !_particles.empty())
    for (ParticleForce* f : Forces()) f->Apply(*this, _particles.data(), static_cast<int>(_particles.size()), dt);
  // These speeds are added to the movement and not to p.velocity, so they do not build up from
  // step to step.
  if (velocityOverLifetime) {
    const bool world = simulationSpace == Space::World;
    // orbitalOffset is given in the object's frame, so a world-space system has to convert it; the
    // centre then follows the object.
    const Vector3 center = world ? ToWorld(orbitalOffset) : orbitalOffset;
    Vector3 linear = linearVelocity;
    if (world) {
      const Vector2 v = Rotate({linear.x, linear.y}, GetTransform().Rotation());
      linear = {v.x, v.y, linear.z};
    }
    for (Particle& p : _particles) {
      // A positive `radial` drives particles away from the centre, a negative one draws them in.
      const Vector3 outwards = (p.position - center).Normalized();
      p.position += (p.velocity + linear + outwards * radial) * dt;
    }
  } else {
    for (Particle& p : _particles) p.position += p.velocity * dt;
  }
  if (!_emitting && _particles.empty()) _playing = false;
  UpdateIdle();
}

void ParticleSystem::Render(RenderContext& ctx, const Camera& camera) {
  if (_particles.empty()) return;
  const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : DotTexture().get();
  const float u0 = sprite ? sprite->U0() : 0.f, u1 = sprite ? sprite->U1() : 1.f;
  const float v0 = sprite ? sprite->V0() : 0.f, v1 = sprite ? sprite->V1() : 1.f;
  const Color matColor = material ? material->MainColor() : Color::White();
  // A material brings its own blend mode; `blend` counts only without one.
  const BlendMode mode = material ? material->blend : blend;
  // World-space particles already hold world positions, so the object's matrix, depth and scale
  // must not be applied again.
  const Affine2 m = simulationSpace == Space::Local ? WorldMatrix(GetTransform()) : Affine2{};
  const float baseZ = simulationSpace == Space::Local ? GetTransform().Position().z : 0.f;
  const Vector3 scale = simulationSpace == Space::Local ? GetTransform().LossyScale() : Vector3{1, 1, 1};
  // Particles are drawn square, so the larger axis sets their size: a scale of (2, -3) gives 3.
  const float sizeScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
  // In the same order as the corners below; v1 goes with the larger y.
  const Vector2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  for (const Particle& p : _particles) {
    const float t = p.NormalizedAge();
    float size = p.startSize * sizeScale;
    if (sizeOverLifetime) size *= Mathf::LerpUnclamped(sizeStart, sizeEnd, t);
    Color c = p.startColor * matColor;
    if (colorOverLifetime) c = c * Color::Lerp(colorStart, colorEnd, t);
    if (c.a <= 0 || size <= 0) continue;
    const Vector2 w = m.Apply({p.position.x, p.position.y});
    const float z = baseZ + p.position.z;
    if (!camera.Sees(z)) continue;
    const Vector2 center = camera.WorldToTarget({w.x, w.y, z});
    // Sized in target pixels at the particle's own depth. The corners are never turned, so the
    // quad stays upright however the object is rotated.
    const float half = size * 0.5f * camera.PixelsPerUnitAt(z);
    const Vector2 corners[4] = {{center.x - half, center.y + half},
                                {center.x + half, center.y + half},
                                {center.x + half, center.y - half},
                                {center.x - half, center.y - half}};
    const Color colors[4] = {c, c, c, c};
    ctx.DrawQuadTarget(tex, corners, uvs, colors, mode);
  }
}

// Fields the template leaves out keep their present values, which are passed as the fallbacks.
void ParticleSystem::Load(const nlohmann::json& f, TemplateContext& ctx) {
  Renderer::Load(f, ctx);
  // Reads a plain number or a [min, max] pair. No value is returned after Fail, so it must not
  // return here.
  auto minMax = [&](const char* name, MinMax fallback) -> MinMax {
    auto it = f.find(name);
    if (it == f.end()) return fallback;
    if (it->is_number()) return MinMax(it->get<float>());
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
      return MinMax((*it)[0].get<float>(), (*it)[1].get<float>());
    ctx.Fail(name, "must be a number or [min, max]");
  };
  duration = ctx.Float(f, "duration", duration);
  looping = ctx.Bool(f, "looping", looping);
  playOnAwake = ctx.Bool(f, "playOnAwake", playOnAwake);
  startDelay = ctx.Float(f, "startDelay", startDelay);
  startLifetime = minMax("startLifetime", startLifetime);
  startSpeed = minMax("startSpeed", startSpeed);
  startSize = minMax("startSize", startSize);
  startColor = ReadColor(f, "startColor", startColor, ctx);
  gravityModifier = ctx.Float(f, "gravityModifier", gravityModifier);
  const std::string space = ctx.String(f, "simulationSpace", simulationSpace == Space::World ? "world" : "local");
  if (space != "local" && space != "world") ctx.Fail("simulationSpace", "must be \"local\" or \"world\"");
  simulationSpace = space == "world" ? Space::World : Space::Local;
  maxParticles = ctx.Int(f, "maxParticles", maxParticles);
  simulationSpeed = ctx.Float(f, "simulationSpeed", simulationSpeed);
  emissionEnabled = ctx.Bool(f, "emission", emissionEnabled);
  rateOverTime = ctx.Float(f, "rateOverTime", rateOverTime);
  if (auto it = f.find("bursts"); it != f.end()) {
    if (!it->is_array()) ctx.Fail("bursts", "must be an array");
    // A list in the template replaces the present bursts as a whole, and each new burst starts
    // from the defaults of Burst.
    bursts.clear();
    for (const auto& b : *it) {
      if (!b.is_object()) ctx.Fail("bursts", "every burst must be an object");
      Burst burst;
      burst.time = ctx.Float(b, "time", burst.time);
      burst.count = ctx.Int(b, "count", burst.count);
      burst.cycles = ctx.Int(b, "cycles", burst.cycles);
      burst.interval = ctx.Float(b, "interval", burst.interval);
      bursts.push_back(burst);
    }
  }
  const std::string s = ctx.String(f, "shape",
                                   shape == Shape::Point  ? "point"
                                   : shape == Shape::Cone ? "cone"
                                                          : "circle");
  if (s == "point")
    shape = Shape::Point;
  else if (s == "circle")
    shape = Shape::Circle;
  else if (s == "cone")
    shape = Shape::Cone;
  else
    ctx.Fail("shape", "must be \"point\", \"circle\" or \"cone\"");
  shapeRadius = ctx.Float(f, "shapeRadius", shapeRadius);
  shapeAngle = ctx.Float(f, "shapeAngle", shapeAngle);
  // Naming the field is what turns the effect on; [1, 0] shrinks particles to nothing over their
  // life. The colour and velocity effects below are switched on in the same way.
  if (auto it = f.find("sizeOverLifetime"); it != f.end()) {
    const Vector2 v = ReadVector2(f, "sizeOverLifetime", {sizeStart, sizeEnd}, ctx);
    sizeOverLifetime = true;
    sizeStart = v.x;
    sizeEnd = v.y;
  }
  if (auto it = f.find("colorOverLifetime"); it != f.end()) {
    // ParseColor writes straight into the members, so both ends are set by the time the check has
    // passed.
    if (!it->is_array() || it->size() != 2 || !ParseColor((*it)[0], colorStart) || !ParseColor((*it)[1], colorEnd))
      ctx.Fail("colorOverLifetime", "must be [startColour, endColour]");
    colorOverLifetime = true;
  }
  if (auto it = f.find("velocityOverLifetime"); it != f.end()) {
    if (!it->is_object()) ctx.Fail("velocityOverLifetime", "must be an object");
    velocityOverLifetime = true;
    // Read from the nested object and not from the component's own fields.
    linearVelocity = ReadVector3(*it, "linear", linearVelocity, ctx);
    orbitalOffset = ReadVector3(*it, "orbitalOffset", orbitalOffset, ctx);
    radial = ctx.Float(*it, "radial", radial);
  }
  externalForces = ctx.Bool(f, "externalForces", externalForces);
  sprite = ReadSprite(f, "sprite", sprite, ctx);
  material = ReadMaterial(f, "material", material, ctx);
  blend = ReadBlendMode(f, "blend", blend, ctx);
}

}  // namespace Engine
