#pragma once
// The designer playfield with the game's force laws: the pair pass that packs drops of one
// colour into blobs and carries the colour wave, and the bound pass that holds them inside
// a circle, exactly as the game's liquid (LiquidCompressible) runs them. It drives itself:
// from its start, every frame, the pair pass, the input rule and the bound pass, in that order.
//
// Template fields: those of LiquidDesigner.

#include <vector>

#include "designer/LiquidDesigner.h"
#include "playfield/Forces/DropPairData.h"
#include "playfield/Forces/PairPass.h"

namespace Tovik::Designer {

class LiquidCompressibleDesigner : public LiquidDesigner {
 public:
  // Squares the radii again and sizes the bound circle from the drop count now, for use after
  // the force parameters or the number of drops changed.
  void RecalculateProperties();
  // Writes the force parameters and the drop shape into `levelToSave` (and its file); the
  // drops are saved by SaveLevel.
  void SavePropertiesToLevelAsset();

  float SquaredBoundRadius() const { return _squaredBoundRadius; }
  Engine::Vector2 RepelRadiusPow() const { return _repelRadiusPow; }
  Engine::Vector2 FoeRadiusPow() const { return _foeRadiusPow; }

  void Start() override;

 protected:
  // A newly loaded level plays with its own radii and bound circle, as in the game.
  void OnLevelLoaded() override;

 private:
  void SquareRadii();
  void Repel();
  void Collaborate(const std::vector<Drop*>& group, Engine::Vector3 center, float force);

  Engine::Vector2 _repelRadiusPow{};
  Engine::Vector2 _foeRadiusPow{};
  float _squaredBoundRadius = -1;
  PairPass _pairPass;
  DropPairData _pairData;
};

}  // namespace Tovik::Designer
