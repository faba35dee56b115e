#pragma once
// A liquid held together by a continuous centring force: every physics step, each drop
// farther than 2 from the playfield's centre is pulled back with a force growing with the
// distance. Drives itself from its own object: Init at start (the input rule needs the
// controllers it looks up), the input rule every frame, the force every physics step.
//
// Template fields: those of Liquid, and "outterRadius".

#include "playfield/Liquid.h"

class LiquidRigid : public Liquid {
 public:
  // Drops farther than this (squared) from the centre are pulled back.
  static constexpr float kPullSqrDistance = 4.0f;

  float outterRadius = 0;  // kept with the asset; the force does not use it

  void OutForce();

  void Start() override;
  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
};
