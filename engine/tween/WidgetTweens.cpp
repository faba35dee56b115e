/*
 * Makes tweens of widget alpha, colour, slider value and anchored position, each from a getter and
 * a setter given to Make and linked to the widget's object. The widget is captured by reference,
 * and the link ends the tween when its object is destroyed.
 */
#include "engine/tween/Tween.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Engine::Tween {

using TweenFactory::Make;

TweenHandle Fade(UI::Graphic& g, float alpha, float seconds) {
  return Make(
      &g.Object(), seconds, alpha, [&g] { return g.Alpha(); }, [&g](float a) { g.SetAlpha(a); });
}

// The group's setter clamps to 0..1, so the overshoot of a back or elastic ease is cut off: an
// eased alpha of 1.1 is stored as 1.
TweenHandle Fade(UI::CanvasGroup& group, float alpha, float seconds) {
  return Make(
      &group.Object(), seconds, alpha, [&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); });
}

// Writes alpha too, so a Fade running on the same graphic competes with it, and the tween made
// last wins.
TweenHandle Color(UI::Graphic& g, const Engine::Color& to, float seconds) {
  return Make(
      &g.Object(), seconds, to, [&g] { return g.GetColor(); }, [&g](const Engine::Color& c) { g.SetColor(c); });
}

TweenHandle Value(UI::Slider& slider, float to, float seconds) {
  return Make(
      &slider.Object(), seconds, to, [&slider] { return slider.Value(); }, [&slider](float v) { slider.SetValue(v); });
}

TweenHandle AnchoredMove(UI::RectTransform& rect, Vector2 to, float seconds) {
  return Make(
      &rect.Object(), seconds, to, [&rect] { return rect.AnchoredPosition(); },
      [&rect](Vector2 p) { rect.SetAnchoredPosition(p); });
}

TweenHandle AnchoredMoveY(UI::RectTransform& rect, float to, float seconds) {
  return Make(
      &rect.Object(), seconds, to, [&rect] { return rect.AnchoredPosition().y; },
      [&rect](float y) {
        // Takes the current x on each write, so a change made to x meanwhile is kept.
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
      });
}

}  // namespace Engine::Tween
