#pragma once
// Tweens of scene objects and widgets, from their value when the tween starts to a target
// over some seconds of frame time:
//
//   Engine::Tween::Scale(star, 1.f, 1.f).SetEase(Engine::Ease::OutElastic);
//   Engine::Tween::Fade(background, 0.f, 0.5f);
//   Engine::Tween::LocalMoveY(coins, 200.f, 1.5f).OnComplete([this] { Hide(); });
//   Engine::Tween::Rotate(light, -360.f, 3.f).SetLoops(-1);
//
// Each ends when its target's object is destroyed. Several tweens of one value may run at
// once: the one made last writes last.

#include <functional>

#include "engine/runtime/Math.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class SceneObject;
class Transform;
namespace UI {
class Graphic;
class CanvasGroup;
class Slider;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace Engine::Tween {

// Local scale; the float form scales all three axes.
TweenHandle Scale(Transform& target, Vector3 to, float seconds);
TweenHandle Scale(Transform& target, float to, float seconds);
TweenHandle LocalMove(Transform& target, Vector3 to, float seconds);
TweenHandle LocalMoveX(Transform& target, float to, float seconds);
TweenHandle LocalMoveY(Transform& target, float to, float seconds);
// Local z rotation in degrees, the long way if need be: -360 from 0 is one full turn.
TweenHandle Rotate(Transform& target, float degrees, float seconds);

// Alpha of an image or text, or of a whole canvas group.
TweenHandle Fade(UI::Graphic& target, float alpha, float seconds);
TweenHandle Fade(UI::CanvasGroup& target, float alpha, float seconds);
// Colour of an image or text, alpha included.
TweenHandle Color(UI::Graphic& target, const Engine::Color& to, float seconds);
// A slider's value, continuous.
TweenHandle Value(UI::Slider& target, float to, float seconds);
TweenHandle AnchoredMove(UI::RectTransform& target, Vector2 to, float seconds);
TweenHandle AnchoredMoveY(UI::RectTransform& target, float to, float seconds);

// Any value: `onUpdate` gets each frame's value from `from` to `to`. Link it to an object
// with SetLink when the callback uses one.
TweenHandle Float(float from, float to, float seconds, std::function<void(float)> onUpdate);

// Ends every tween of `target`'s object; with `complete`, finite ones end at their targets
// and call OnComplete. Returns how many ended.
int Kill(const SceneObject& target, bool complete = false);

}  // namespace Engine::Tween
