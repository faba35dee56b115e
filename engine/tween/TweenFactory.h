#pragma once
// Engine side of the tween makers: a tween from a value read at the start to `to`.

#include <memory>
#include <utility>

#include "engine/runtime/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenState.h"

namespace Engine::TweenFactory {

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

// Exactly `from` and `to` at the ends (a plain lerp can miss `to` by a rounding).
template <class T>
T At(const T& from, const T& to, float t) {
  if (t == 0) return from;
  if (t == 1) return to;
  return Lerp(from, to, t);
}

// `get()` reads the value when the tween starts; `set(value)` writes it each frame.
template <class T, class Get, class Set>
TweenHandle Make(const SceneObject* link, float seconds, T to, Get get, Set set) {
  auto state = std::make_shared<TweenState>();
  state->duration = seconds > 0 ? seconds : 0;
  if (link) {
    state->link = ObjectHandle(link);
    state->linked = true;
    state->linkKey = link;
  }
  struct Range {
    T from, to;
  };
  auto range = std::make_shared<Range>(Range{to, to});
  state->begin = [range, get] { range->from = get(); };
  state->apply = [range, set](float t) { set(At(range->from, range->to, t)); };
  return TweenHandle(TweenRunner::Current().Add(std::move(state)));
}

}  // namespace Engine::TweenFactory
