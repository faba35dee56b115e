#pragma once
// The liquid the game plays: every pair of nearby drops pushes apart, harder and farther
// when their colours differ, and drops outside a circle around the centre are pushed back
// in, so drops of one colour gather into blobs with gaps between colours. The pair pass also
// carries the colour wave. The game controller calls InitAtGameStart at a level start,
// OnUpdate every frame and OnLateUpdate every late frame while the game runs.
//
// Template fields: those of Liquid, and "_cameraControll" (object path).

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/ImpulseBatch.h"
#include "playfield/Forces/DropBodies.h"
#include "playfield/Forces/PairPass.h"
#include "playfield/Liquid.h"

class CameraControll;

class LiquidCompressible : public Liquid {
 public:
  // After the level's drops are loaded: squared radii, bound circle, camera, then Init.
  void InitAtGameStart();
  // The pair pass, then the input rule.
  void OnUpdate();
  // The bound pass.
  void OnLateUpdate();

  // The grid pass by default; the literal pass is the reference it is checked against.
  void SetPairPass(PairPassKind kind) { _pairPassKind = kind; }
  PairPassKind GetPairPass() const { return _pairPassKind; }
  float SquaredBoundRadius() const { return _squaredBoundRadius; }
  CameraControll* GetCameraControll() const { return _cameraControll; }

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;

 private:
  void Repel();
  void Collaborate(const std::vector<Drop*>& group, Engine::Vector3 center, float force);

  CameraControll* _cameraControll = nullptr;
  Engine::Vector2 _repelRadiusPow{};
  Engine::Vector2 _foeRadiusPow{};
  float _squaredBoundRadius = -1;
  PairPassKind _pairPassKind = PairPassKind::Grid;
  PairPass _pairPass;
  DropPairData _pairData;
  // The drops' bodies, and the list the pair pass read its positions for.
  DropBodies _dropBodies;
  // The transforms' generation when the pair pass read its positions: while it and the drop
  // list stand, the bound pass reads the same positions from there instead of from every drop.
  std::uint64_t _gatheredGeneration = std::numeric_limits<std::uint64_t>::max();
  Engine::ImpulseBatch _impulses;
};
