/*
 * Keeps a drop's logical colour and its look in step: a change stores the new indices, then
 * applies the matching Settings item to the sprite and the mesh. Init has to run before any
 * recolouring, since that lookup needs settings. Colorize also plays particles, may release a
 * butterfly and starts a routine that holds the previous colour in victim for a short time. The
 * _delayedVectim subscription owns that routine, and both a new recolouring and destruction
 * dispose of it.
 */
#include "playfield/Drop.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "playfield/ButterflyView.h"
#include "playfield/Settings.h"

namespace {
// A butterfly lives this long whatever happens to its drop.
constexpr float kButterflyLifetime = 2.5f;
// It starts this much nearer the camera than its drop.
constexpr float kButterflyLift = 0.5f;
}  // namespace

// A null drop gives a null handle, so Get returns null for it as well.
DropRef::DropRef(Drop* drop) : _drop(drop), _object(drop ? &drop->Object() : nullptr) {}

// Indices and settings are stored before UpdateColor reads them. The first painting passes false,
// so no particles or butterfly appear.
void Drop::Init(const Settings* settings_, int colour_, int colourSet_) {
  body = Object().GetComponent<Engine::Rigidbody2D>();
  sr = Object().GetComponent<Engine::SpriteRenderer>();
  colourSet = colourSet_;
  colour = colour_;
  settings = settings_;
  victim = -1;
  UpdateColor(false);
}

void Drop::Push(Engine::Vector2 force) {
  if (Engine::Rigidbody2D* rb = SelfRigidbody()) rb->AddForce(force, Engine::ForceMode2D::Impulse);
}

void Drop::Colorize(int index, int colorSetNum) {
  _delayedVectim.Dispose();  // victim keeps whatever it holds now
  // The old colour is passed on before it is overwritten below. With the default delay, going from
  // 2 to 5 sets victim to 2 after 0.04 s and back to -1 at about 0.065 s.
  _delayedVectim = Engine::Routines::Start(DelayedVectim(colour));
  colourSet = colorSetNum;
  colour = index;
  UpdateColor(true);
}

Engine::MeshRenderer* Drop::MeshRenderer() {
  if (!_meshRenderer) _meshRenderer = Object().GetComponentInChildren<Engine::MeshRenderer>(true);
  return _meshRenderer;
}

Engine::Transform* Drop::Transf() const {
  if (!_transform) _transform = &Object().GetTransform();
  return _transform;
}

Engine::Rigidbody2D* Drop::SelfRigidbody() {
  if (!body) body = Object().GetComponent<Engine::Rigidbody2D>();
  return body;
}

void Drop::UpdateColor(bool isNeedEffects) {
  const ItemInfo& item = settings->Item(colourSet, colour);
  if (sr) sr->color = item.color;
  if (Engine::MeshRenderer* mesh = MeshRenderer()) mesh->SetSharedMaterial(item.material);
  if (isNeedEffects) {
    EffectsStart();
    Butterfly();
  }
}

void Drop::EffectsStart() {
  if (!effects.isParticleEffect || effects.particleEffects.empty()) return;
  const Engine::Color color = settings->Item(colourSet, colour).color;
  for (Engine::ParticleSystem* system : effects.particleEffects) {
    system->startColor = color;
    system->Play();
  }
}

void Drop::Butterfly() {
  // A draw above the density ends the call, so a higher density releases more butterflies. The
  // draw precedes the template check, so a number is used up even when no butterfly is set.
  if (Engine::Frames::Rng().Value() > butterfliesDensity) return;
  if (!butterfly) return;
  const Engine::Color color = settings->Item(colourSet, colour).color;
  Engine::SceneObject* copy = butterfly->Instantiate(nullptr);
  Engine::Vector3 at = Transf()->Position();
  // Smaller z is nearer the camera: a drop at z = 0 releases its butterfly at z = -0.5.
  at.z -= kButterflyLift;
  copy->GetTransform().SetPosition(at);
  copy->GetTransform().SetRotation(0);
  if (auto* view = copy->GetComponent<ButterflyView>()) {
    if (view->mr && view->mr->SharedMaterial()) view->mr->SharedMaterial()->SetMainColor(color);
    for (Engine::ParticleSystem* system : view->effects) system->startColor = color;
  }
  // The copy has no parent and its own timer, so it outlives a drop that is destroyed first.
  Engine::SceneObject::Destroy(copy, kButterflyLifetime);
}

Engine::Routine Drop::DelayedVectim(int newVictim) {
  co_await Engine::WaitSeconds{waveDelay};
  victim = newVictim;
  co_await Engine::WaitSeconds{kVictimWindow};
  victim = -1;
  _delayedVectim = Engine::Subscription{};  // finished: nothing left to stop
}

// The routine writes to this drop's members, so it must not resume once the drop is gone.
void Drop::OnDestroy() { _delayedVectim.Dispose(); }

void Drop::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  butterfliesDensity = context.Float(fields, "butterfliesDensity", butterfliesDensity);
  waveDelay = context.Float(fields, "waveDelay", waveDelay);
  const std::string butterflyPath = context.String(fields, "butterfly", "");
  if (!butterflyPath.empty()) {
    butterfly = Engine::Resources::LoadTemplate(butterflyPath);
    if (!butterfly) context.Fail("butterfly", "no template '" + butterflyPath + "'");
  }
  if (auto it = fields.find("effects"); it != fields.end()) {
    if (!it->is_object()) context.Fail("effects", "must be an object");
    effects.isParticleEffect = context.Bool(*it, "isParticleEffect", false);
    if (auto list = it->find("particleEffects"); list != it->end()) {
      if (!list->is_array()) context.Fail("effects", "'particleEffects' must be an array of object paths");
      for (const auto& path : *list) {
        if (!path.is_string()) context.Fail("effects", "'particleEffects' must be an array of object paths");
        effects.particleEffects.push_back(
            context.ComponentAt<Engine::ParticleSystem>("effects", path.get<std::string>()));
      }
    }
  }
}
