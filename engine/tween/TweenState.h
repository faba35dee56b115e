#pragma once
// One running tween, as the runner keeps it (engine side; game code holds a TweenHandle).

#include <cstdint>
#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace Engine {

struct TweenState {
  // The object whose destruction ends the tween (its target's object, or SetLink).
  ObjectHandle link;
  bool linked = false;
  const SceneObject* linkKey = nullptr;

  float duration = 0;
  float delay = 0;
  int loops = 1;  // -1: without end
  LoopType loopType = LoopType::Restart;
  EaseCurve curve;

  std::function<void()> begin;       // takes the start value, once the delay is over
  std::function<void(float)> apply;  // writes the value at an eased fraction
  std::function<void()> onComplete;

  double elapsed = 0;  // seconds since the first advance, delay included
  std::int64_t createdInFrame = -1;
  bool started = false;
  bool finished = false;
};

}  // namespace Engine
