#pragma once
// A kinematic liquid: it moves the drops' positions itself each frame, away from their
// crowd, towards it when fewer than `n` drops lie within `nearRadius` (away when more), and
// towards the origin. Drives itself from its own object: Init at start, then every frame the
// input rule and the moves.
//
// Template fields: those of Liquid, and "nearRadius", "farRadius", "n", "repelSpeed",
// "groupSpeed", "gravitySpeed".

#include <vector>

#include "playfield/Liquid.h"

class LiquidUncompressable : public Liquid {
 public:
  float nearRadius = 1.0f;
  float farRadius = 2.0f;  // kept with the asset; the moves do not use it
  int n = 6;
  float repelSpeed = 1.0f;
  float groupSpeed = 0.5f;
  float gravitySpeed = 1.0f;
  std::vector<Drop*> dropList;  // scratch of every query

  // Every drop (itself included) whose squared distance to `position` is below `sqrRadius`.
  std::vector<Drop*>& DropsNear(Engine::Vector3 position, float sqrRadius);
  Engine::Vector3 AveragePosition(const std::vector<Drop*>& group) const;
  void MoveDrops();

  void Start() override;
  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
};
