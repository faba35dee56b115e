#pragma once
// A liquid whose drops push only the neighbours they had when the level started: each drop
// lists the earlier drops within `neighborRadius` once, and every frame pushes them apart
// (harder between different colours) and passes colours to them. Drives itself from its own
// object: Init and the neighbour lists at start, then every frame input, pushes and bound.
//
// Template fields: those of Liquid, and "neighborRadius".

#include <vector>

#include "playfield/Liquid.h"

class LiquidAnchored : public Liquid {
 public:
  // The drop whose neighbours the D key reports.
  static constexpr int kReportedDrop = 150;

  float neighborRadius = 1.0f;

  // Every earlier drop closer than the neighbour radius joins the later drop's list.
  void SetNeighbors();
  // The same, emptying each list first.
  void SetOneNeighbor();
  // Mean position of the group.
  Engine::Vector3 GroupCenter(const std::vector<Drop*>& group) const;

  void Start() override;
  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;

 private:
  void Frame();
  void Repel();
  void Collaborate(const std::vector<Drop*>& group, Engine::Vector3 center, float force);
};
