#pragma once
// The two laws that move the drops: the push between two nearby drops and the push back
// into the bound circle. Plain functions over positions, shared by every pass so that the
// literal and the accelerated pass compute bit for bit the same values.

#include "engine/runtime/Math.h"

// Squared radii and strength of one pair law (same colour or different colours).
struct PairLaw {
  float innerSqr = 0;
  float outerSqr = 0;
  float force = 0;
};

// Both pair laws of a level, with squared radii taken once per level start.
struct PairLaws {
  PairLaw same;  // drops of equal colour index
  PairLaw foe;   // drops of different colour indices

  static PairLaws From(Engine::Vector2 repelRadiusPow, float repelForce, Engine::Vector2 foeRadiusPow, float foeForce) {
    return {{repelRadiusPow.x, repelRadiusPow.y, repelForce}, {foeRadiusPow.x, foeRadiusPow.y, foeForce}};
  }
  const PairLaw& For(int colourA, int colourB) const { return colourA == colourB ? same : foe; }
  float LargestOuterSqr() const { return same.outerSqr > foe.outerSqr ? same.outerSqr : foe.outerSqr; }
};

namespace ForceLaws {

// The push on `a` from `b` (the partner gets the opposite). The full force at or inside the
// inner radius, falling linearly in the squared distance to nothing at the outer radius;
// nothing at or beyond it. Returns false when the pair exchanges nothing. With equal inner and
// outer radii the division gives an infinite ratio inside, which the clamp turns into the
// full force: a step.
inline bool PairPush(Engine::Vector3 a, Engine::Vector3 b, const PairLaw& law, Engine::Vector2& push) {
  const Engine::Vector3 v = a - b;
  const float dSqr = v.SqrMagnitude();
  if (!(dSqr < law.outerSqr)) return false;
  const float t = Engine::Mathf::Clamp01(1.0f - (dSqr - law.innerSqr) / (law.outerSqr - law.innerSqr));
  const Engine::Vector3 p = v.Normalized() * (law.force * t);
  push = {p.x, p.y};
  return true;
}

// The constant inward push on a drop outside the bound circle (squared radius), none inside.
inline bool BoundPush(Engine::Vector3 position, Engine::Vector3 center, float squaredRadius, float force,
                      Engine::Vector2& push) {
  const Engine::Vector3 v = position - center;
  if (!(v.SqrMagnitude() > squaredRadius)) return false;
  const Engine::Vector3 p = -v.Normalized() * force;
  push = {p.x, p.y};
  return true;
}

// Area of the bound circle is the drop count over the density.
inline float SquaredBoundRadius(int dropCount, float density) {
  return static_cast<float>(dropCount) / (density * 3.1415927f);
}

}  // namespace ForceLaws
