/*
 * Steps a ParticleSystem by hand and paints its particles as canvas quads. Awake finds the system
 * and switches it off, OnEnable subscribes a late-frame step that simulates it, Paint draws
 * whatever particles exist at that moment, and OnDisable ends the step and stops the system. Awake
 * has to succeed first, since the step and Paint both dereference the pointer it stores.
 */
#include "ui/Effects/UiParticles.h"

#include <stdexcept>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/WidgetWalk.h"

namespace Tovik::Pigmora {

void UiParticles::Awake() {
  Graphic::Awake();
  _system = Object().GetComponent<Engine::ParticleSystem>();
  if (!_system) throw std::logic_error("UiParticles on \"" + Object().Path() + "\" needs a ParticleSystem beside it");
  // Drawn here only: the world pass would put the particles beneath the canvas.
  _system->SetEnabled(false);
}

void UiParticles::OnEnable() {
  if (Engine::Runtime::HasCurrent())
    _step = Engine::Frames::EveryLateUpdate([this] { _system->Simulate(Engine::Frames::DeltaTime()); });
}

void UiParticles::OnDisable() {
  _step.Dispose();
  // The pointer is still null when Awake threw for lack of a system.
  if (_system) _system->Stop(true);
}

void UiParticles::Paint(Engine::RenderContext& ctx, const Engine::UI::WidgetNode& node) {
  const Engine::Sprite* sprite = _system->sprite && _system->sprite->texture ? _system->sprite.get() : nullptr;
  if (!sprite || _system->Particles().empty()) return;
  const Engine::Color tint = DrawColor(node.alpha);
  if (tint.a <= 0) return;
  ctx.SetTransform(ctx.ScreenSpaceTransform() * node.toScreen);
  const float u0 = sprite->U0(), u1 = sprite->U1(), v0 = sprite->V0(), v1 = sprite->V1();
  // Same order as the corners below: the corner with low x and low y takes u0 and v1, so v runs
  // against y.
  const Engine::Vector2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  const Engine::ParticleSystem& s = *_system;
  for (const Engine::Particle& p : s.Particles()) {
    const float t = p.NormalizedAge();
    float size = p.startSize;
    // With startSize 10, sizeStart 1 and sizeEnd 0, a particle at half its age gets size 5, so its
    // quad reaches 2.5 to each side of its position.
    if (s.sizeOverLifetime) size *= Engine::Mathf::LerpUnclamped(s.sizeStart, s.sizeEnd, t);
    Engine::Color c = p.startColor * tint;
    if (s.colorOverLifetime) c = c * Engine::Color::Lerp(s.colorStart, s.colorEnd, t);
    if (c.a <= 0 || size <= 0) continue;
    const float h = size * 0.5f, x = p.position.x, y = p.position.y;
    const Engine::Vector2 corners[4] = {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}};
    const Engine::Color colors[4] = {c, c, c, c};
    ctx.DrawQuad(sprite->texture.get(), corners, uvs, colors, s.blend);
  }
}

}  // namespace Tovik::Pigmora
