/*
 * Runs the force laws on the designer's drops each frame and stores their parameters in the level.
 * Repel lets the pair pass push and recolour drops, CheckInput applies the user's edits, and
 * Collaborate applies the bound push to the list as edited. They share the inherited drop list and
 * two cached results, the squared radii and the squared bound radius, which must be refreshed when
 * the values behind them change.
 */
#include "designer/LiquidCompressibleDesigner.h"

#include "designer/ILevelAssetWriter.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/Log.h"
#include "playfield/Drop.h"
#include "playfield/Forces/ForceLaws.h"

namespace Tovik::Designer {

namespace {

// The pair pass acts on the designer's drops through this.
class DropListTarget : public IDropPairTarget {
 public:
  explicit DropListTarget(const std::vector<Drop*>& drops) : _drops(drops) {}
  void Push(int drop, Engine::Vector2 impulse) override { _drops[drop]->Push(impulse); }
  void Colorize(int drop, int colour, int colourSet) override { _drops[drop]->Colorize(colour, colourSet); }

 private:
  const std::vector<Drop*>& _drops;
};

}  // namespace

void LiquidCompressibleDesigner::Start() {
  // Init squares the radii again through OnLevelLoaded, but only if there is a level; without one,
  // this call supplies the values.
  SquareRadii();
  Init();
  Lifetime() += Engine::Frames::EveryUpdate([this] { Repel(); });
  Lifetime() += Engine::Frames::EveryUpdate([this] { CheckInput(); });
  Lifetime() += Engine::Frames::EveryUpdate([this] { Collaborate(drops, {0, 0, 0}, boundForce); });
}

// A repelRadius of (1.0, 1.5) gives (1.0, 2.25). Changed radii reach the pair pass only after this
// has run again.
void LiquidCompressibleDesigner::SquareRadii() {
  _repelRadiusPow = {repelRadius.x * repelRadius.x, repelRadius.y * repelRadius.y};
  _foeRadiusPow = {foeRadius.x * foeRadius.x, foeRadius.y * foeRadius.y};
}

void LiquidCompressibleDesigner::OnLevelLoaded() {
  SquareRadii();
  _squaredBoundRadius = -1;  // sized from the new drop count by the next bound pass
}

void LiquidCompressibleDesigner::RecalculateProperties() {
  SquareRadii();
  _squaredBoundRadius = ForceLaws::SquaredBoundRadius(static_cast<int>(drops.size()), density);
}

void LiquidCompressibleDesigner::SavePropertiesToLevelAsset() {
  if (!levelToSave) {
    Engine::Log::Info("<color=red>Set level to save in LiquidCompressibleDesigner field</color>");
    return;
  }
  levelToSave->density = density;
  levelToSave->repelForse = repelForce;
  levelToSave->foeForce = foeForce;
  levelToSave->boundForce = boundForce;
  levelToSave->repelRadius = repelRadius;
  levelToSave->foeRadius = foeRadius;
  levelToSave->dropShapeID = DropShapeID();
  if (assetWriter) assetWriter->WriteLevelAsset(*levelToSave);
}

void LiquidCompressibleDesigner::Repel() {
  const std::size_t count = drops.size();
  _pairData.Resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Drop* drop = drops[i];
    // Entry i describes drops[i], and the target sends results back by the same index, so the
    // order must match.
    _pairData.positions[i] = drop->Transf()->Position();
    _pairData.colours[i] = drop->colour;
    _pairData.colourSets[i] = drop->colourSet;
    _pairData.victims[i] = drop->victim;
  }
  DropListTarget target(drops);
  const PairLaws laws = PairLaws::From(_repelRadiusPow, repelForce, _foeRadiusPow, foeForce);
  _pairPass.Run(PairPassKind::Grid, _pairData, laws, isCanBeColorized, target);
}

void LiquidCompressibleDesigner::Collaborate(const std::vector<Drop*>& group, Engine::Vector3 center, float force) {
  // Zero or less marks an unsized circle; a positive radius stays until a load or
  // RecalculateProperties changes it.
  if (_squaredBoundRadius <= 0)
    _squaredBoundRadius = ForceLaws::SquaredBoundRadius(static_cast<int>(group.size()), density);
  for (Drop* drop : group) {
    Engine::Vector2 push;
    if (ForceLaws::BoundPush(drop->Transf()->Position(), center, _squaredBoundRadius, force, push)) drop->Push(push);
  }
}

}  // namespace Tovik::Designer
