/*
 * Turns the linear fraction of a tween into its eased fraction, using a tweeny tween that runs
 * from 0 to 1. The constructor builds that tween once for the chosen easing. At then converts a
 * fraction to a step number and seeks straight to it, so a result depends on the fraction passed
 * and not on earlier calls. The two ends are answered without tweeny.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace Engine {

namespace {

// A template because each tweeny easing is an object of its own type, while the tween built from
// it has one common type. The step count has to fit tweeny's 16-bit durations (at most 65535).
template <class E>
tweeny::tween<float> Curve(E easing, std::int32_t steps) {
  return tweeny::from(0.f).to(1.f).during(steps).via(easing);
}

tweeny::tween<float> MakeCurve(Ease ease, std::int32_t steps) {
  using e = tweeny::easing;
  switch (ease) {
    case Ease::Linear:
      return Curve(e::linear, steps);
    case Ease::InSine:
      return Curve(e::sinusoidalIn, steps);
    case Ease::OutSine:
      return Curve(e::sinusoidalOut, steps);
    case Ease::InOutSine:
      return Curve(e::sinusoidalInOut, steps);
    case Ease::InQuad:
      return Curve(e::quadraticIn, steps);
    case Ease::OutQuad:
      return Curve(e::quadraticOut, steps);
    case Ease::InOutQuad:
      return Curve(e::quadraticInOut, steps);
    case Ease::InCubic:
      return Curve(e::cubicIn, steps);
    case Ease::OutCubic:
      return Curve(e::cubicOut, steps);
    case Ease::InOutCubic:
      return Curve(e::cubicInOut, steps);
    case Ease::InQuart:
      return Curve(e::quarticIn, steps);
    case Ease::OutQuart:
      return Curve(e::quarticOut, steps);
    case Ease::InOutQuart:
      return Curve(e::quarticInOut, steps);
    case Ease::InQuint:
      return Curve(e::quinticIn, steps);
    case Ease::OutQuint:
      return Curve(e::quinticOut, steps);
    case Ease::InOutQuint:
      return Curve(e::quinticInOut, steps);
    case Ease::InExpo:
      return Curve(e::exponentialIn, steps);
    case Ease::OutExpo:
      return Curve(e::exponentialOut, steps);
    case Ease::InOutExpo:
      return Curve(e::exponentialInOut, steps);
    case Ease::InCirc:
      return Curve(e::circularIn, steps);
    case Ease::OutCirc:
      return Curve(e::circularOut, steps);
    case Ease::InOutCirc:
      return Curve(e::circularInOut, steps);
    case Ease::InBack:
      return Curve(e::backIn, steps);
    case Ease::OutBack:
      return Curve(e::backOut, steps);
    case Ease::InOutBack:
      return Curve(e::backInOut, steps);
    case Ease::InElastic:
      return Curve(e::elasticIn, steps);
    case Ease::OutElastic:
      return Curve(e::elasticOut, steps);
    case Ease::InOutElastic:
      return Curve(e::elasticInOut, steps);
    case Ease::InBounce:
      return Curve(e::bounceIn, steps);
    case Ease::OutBounce:
      return Curve(e::bounceOut, steps);
    case Ease::InOutBounce:
      return Curve(e::bounceInOut, steps);
  }
  // Reached only by a value outside the enumerators, for instance one cast from an integer; it
  // gets the linear curve.
  return Curve(e::linear, steps);
}

}  // namespace

EaseCurve::EaseCurve(Ease ease) : _ease(ease), _curve(MakeCurve(ease, kSteps)) {}

float EaseCurve::At(float progress) {
  // Fractions outside 0..1 are clamped here, so the step passed to seek stays within 0..kSteps.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  // The integer type matters: tweeny's seek takes an integer as a step but a float as a fraction.
  // A progress of 0.25 seeks to step 15000 of 60000. The second argument suppresses tweeny's
  // callbacks.
  return _curve.seek(static_cast<std::int32_t>(std::lround(progress * kSteps)), true);
}

}  // namespace Engine
