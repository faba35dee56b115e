/*
 * Runs the repulsion between drops and the push back into the bounding circle as two passes per
 * frame. InitAtGameStart has to come first, because the pair laws are built from the squared radii
 * it stores. OnUpdate copies positions and colours into flat arrays, runs the pair pass over them
 * and applies the gathered impulses. OnLateUpdate then pushes outlying drops towards the world
 * origin, reusing the copied positions if nothing has moved since.
 */
#include "playfield/LiquidCompressible.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/physics/ImpulseBatch.h"
#include "engine/runtime/FrameStats.h"
#include "engine/runtime/Prefetch.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "playfield/CameraControll.h"
#include "playfield/Drop.h"
#include "playfield/Forces/ForceLaws.h"

namespace {

// The pair pass acts on the playfield's drops through this: pushes gather per drop in a flat
// array (applied once per body after the pass), recolourings go to the drops at once.
class DropListTarget : public IDropPairTarget {
 public:
  DropListTarget(const std::vector<Drop*>& drops, Engine::ImpulseBatch& impulses)
      : _drops(drops), _impulses(impulses) {}
  void Push(int drop, Engine::Vector2 impulse) override { _impulses.Add(drop, impulse); }
  void Colorize(int drop, int colour, int colourSet) override { _drops[drop]->Colorize(colour, colourSet); }

 private:
  const std::vector<Drop*>& _drops;
  Engine::ImpulseBatch& _impulses;
};

}  // namespace

void LiquidCompressible::InitAtGameStart() {
  // Repel reads only these squares, so a radius changed later has no effect until this runs again.
  // The default repel radii 1 and 1.5 become 1 and 2.25.
  _repelRadiusPow = {repelRadius.x * repelRadius.x, repelRadius.y * repelRadius.y};
  _foeRadiusPow = {foeRadius.x * foeRadius.x, foeRadius.y * foeRadius.y};
  _squaredBoundRadius = ForceLaws::SquaredBoundRadius(static_cast<int>(drops.size()), density);
  if (!_cameraControll || !_cameraControll->CameraMain())
    throw std::logic_error("The playfield has no camera set-up with a main camera (_cameraControll)");
  _cameraControll->SetCamera();
  cam = _cameraControll->CameraMain();
  Init();
}

void LiquidCompressible::OnUpdate() {
  {
    Engine::FramePartScope forces(Engine::FramePart::Forces);
    // Runs ahead of CheckInput, so a recolouring made by this frame's input enters the pair data
    // on the next frame.
    Repel();
  }
  CheckInput();
}

void LiquidCompressible::OnLateUpdate() {
  Engine::FramePartScope forces(Engine::FramePart::Forces);
  Collaborate(drops, {0, 0, 0}, boundForce);
}

void LiquidCompressible::Repel() {
  const std::size_t count = drops.size();
  _pairData.Resize(count);
  _impulses.Begin(static_cast<int>(count));
  _dropBodies.Update(drops);
  const Engine::Vector3* poses = _dropBodies.CurrentPoses();
  for (std::size_t i = 0; i < count; ++i) {
    // The drops and their bodies lie scattered: ask for those of a few steps ahead.
    if (const std::size_t ahead = i + Engine::kPrefetchAhead; ahead < count) {
      Engine::Prefetch(&drops[ahead]->colour);
      _impulses.PrefetchBody(_dropBodies.Body(ahead));
    }
    const Drop* drop = drops[i];
    // Index i must mean the same drop in the impulse batch, the pair arrays and the drop list,
    // since the target is handed nothing but that index.
    _impulses.Take(static_cast<int>(i), _dropBodies.Body(i));
    _pairData.positions[i] = _dropBodies.Position(i, poses);
    _pairData.colours[i] = drop->colour;
    _pairData.colourSets[i] = drop->colourSet;
    _pairData.victims[i] = drop->victim;
  }
  // Stamped once the positions are read, so a later transform change makes the numbers differ and
  // Collaborate goes back to live positions.
  _gatheredGeneration = Engine::Transform::Generation();
  DropListTarget target(drops, _impulses);
  const PairLaws laws = PairLaws::From(_repelRadiusPow, repelForce, _foeRadiusPow, foeForce);
  _pairPass.Run(_pairPassKind, _pairData, laws, isCanBeColorized, target);
  _impulses.Apply();
}

void LiquidCompressible::Collaborate(const std::vector<Drop*>& group, Engine::Vector3 center, float force) {
  // Zero or less, such as the initial -1, means not yet computed. A positive value is kept even
  // when the drop count changes.
  if (_squaredBoundRadius <= 0)
    _squaredBoundRadius = ForceLaws::SquaredBoundRadius(static_cast<int>(group.size()), density);
  // The stored positions are indexed like the drop list, so the same list, an unchanged generation
  // and matching bodies are all required before they can stand in for live ones.
  const bool unmoved =
      &group == &drops && Engine::Transform::Generation() == _gatheredGeneration && _dropBodies.Matches(group);
  for (std::size_t i = 0; i < group.size(); ++i) {
    const Engine::Vector3 position = unmoved ? _pairData.positions[i] : group[i]->Transf()->Position();
    Engine::Vector2 push;
    if (ForceLaws::BoundPush(position, center, _squaredBoundRadius, force, push)) group[i]->Push(push);
  }
}

void LiquidCompressible::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  Liquid::Load(fields, context);
  // An absent or empty path leaves the pointer null, which InitAtGameStart answers with an
  // exception.
  if (auto path = context.String(fields, "_cameraControll", ""); !path.empty())
    _cameraControll = context.ComponentAt<CameraControll>("_cameraControll", path);
}
