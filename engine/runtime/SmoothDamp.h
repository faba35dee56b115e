#pragma once
// Critically damped smoothing towards a moving target (Unity's SmoothDamp): `velocity` is the
// caller's smoothing state, `smoothTime` roughly the time to reach the target. It never
// overshoots the target.

#include <limits>

#include "engine/runtime/Math.h"

namespace Engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = std::numeric_limits<float>::infinity());

// Signed angle in degrees from `from` to `to` in the plane, -180..180, counter-clockwise positive.
float SignedAngle(Vector2 from, Vector2 to);

}  // namespace Engine
