/*
 * Moves a number or a vector towards a goal as a damped spring, one time step per call. The caller
 * keeps the velocity between calls, and both versions stop on the goal once a step would pass it.
 * Also measures signed angles.
 */
#include "engine/runtime/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// The factor by which the spring's state decays over one step (a cheap exp(-omega dt)).
float Decay(float omega, float deltaTime) {
  const float x = omega * deltaTime;
  return 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float decay = Decay(omega, deltaTime);
  const float goal = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = std::clamp(current - target, -maxChange, maxChange);
  // With a speed limit the spring aims at a nearer point: from 0 to 10 with maxSpeed 2 and
  // smoothTime 1, change is -2 and target becomes 2. The real target stays in goal for the
  // overshoot test.
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  // From 0 to 10 at rest, smoothTime 1 and step 0.1: omega 2, decay about 0.819, temp -2, so out
  // is 10 - 12 * 0.819, about 0.17, and velocity about 3.28.
  float out = target + (change + temp) * decay;
  if ((goal - current > 0.f) == (out > goal)) {
    out = goal;
    // Gives zero, as out now equals goal; the check keeps a zero step from dividing 0 by 0 and
    // storing NaN.
    velocity = deltaTime > 0 ? (out - goal) / deltaTime : 0.f;
  }
  return out;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float decay = Decay(omega, deltaTime);
  const Vector3 goal = target;
  Vector3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float sqr = change.SqrMagnitude();
  // Scales the whole vector, so the limit shortens the step without turning it.
  if (sqr > maxChange * maxChange) change = change * (maxChange / std::sqrt(sqr));
  target = current - change;
  const Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  Vector3 out = target + (change + temp) * decay;
  // Past the goal: stop on it.
  const Vector3 toGoal = goal - current, beyond = out - goal;
  // A positive dot product means out lies beyond the goal as seen from current.
  if (toGoal.x * beyond.x + toGoal.y * beyond.y + toGoal.z * beyond.z > 0) {
    out = goal;
    velocity = {};
  }
  return out;
}

float SignedAngle(Vector2 from, Vector2 to) {
  const float cross = from.x * to.y - from.y * to.x;
  const float dot = from.x * to.x + from.y * to.y;
  // A zero vector has no direction; atan2 could still give 180 when dot is negative zero, as from
  // (0, 0) to (-1, -1).
  if (cross == 0 && dot == 0) return 0.f;
  return std::atan2(cross, dot) * Mathf::Rad2Deg;
}

}  // namespace Engine
