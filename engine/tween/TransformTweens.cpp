/*
 * Makes tweens of a transform's scale, position and rotation, and of free values, by handing Make
 * a getter and a setter. The getter runs once when the tween starts, the setter on each applied
 * frame. The lambdas hold the transform by reference, so it is the link to its object that ends
 * the tween when that object is destroyed.
 */
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenFactory.h"

namespace Engine::Tween {

using TweenFactory::Make;

TweenHandle Scale(Transform& t, Vector3 to, float seconds) {
  return Make(
      &t.Object(), seconds, to, [&t] { return t.LocalScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); });
}

TweenHandle Scale(Transform& t, float to, float seconds) { return Scale(t, Vector3{to, to, to}, seconds); }

TweenHandle LocalMove(Transform& t, Vector3 to, float seconds) {
  return Make(
      &t.Object(), seconds, to, [&t] { return t.LocalPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); });
}

TweenHandle LocalMoveX(Transform& t, float to, float seconds) {
  return Make(
      &t.Object(), seconds, to, [&t] { return t.LocalPosition().x; },
      [&t](float x) {
        // Reads the position afresh on each write, so tweens of the other axes running at the same
        // time keep their progress.
        Vector3 p = t.LocalPosition();
        p.x = x;
        t.SetLocalPosition(p);
      });
}

TweenHandle LocalMoveY(Transform& t, float to, float seconds) {
  return Make(
      &t.Object(), seconds, to, [&t] { return t.LocalPosition().y; },
      [&t](float y) {
        Vector3 p = t.LocalPosition();
        p.y = y;
        t.SetLocalPosition(p);
      });
}

TweenHandle Rotate(Transform& t, float degrees, float seconds) {
  return Make(
      &t.Object(), seconds, degrees, [&t] { return t.LocalRotation(); }, [&t](float d) { t.SetLocalRotation(d); });
}

TweenHandle Float(float from, float to, float seconds, std::function<void(float)> onUpdate) {
  // With no link, nothing but its own end or a kill stops this tween until SetLink is called.
  return Make(
      nullptr, seconds, to, [from] { return from; },
      [fn = std::move(onUpdate)](float v) {
        // Calling an empty std::function would throw, so a tween without a callback just runs out
        // its time.
        if (fn) fn(v);
      });
}

int Kill(const SceneObject& target, bool complete) {
  // Current throws when no runner exists; with none there is nothing to kill, so the answer is 0.
  if (!TweenRunner::HasCurrent()) return 0;
  return TweenRunner::Current().KillTweensOf(target, complete);
}

}  // namespace Engine::Tween
