#pragma once
// Easing curves of the tweens, evaluated by tweeny, and how loops repeat.

#include <cstdint>
// tweeny uses uint16_t without including <cstdint>.
#include <tweeny/tweeny.h>

namespace Engine {

// Linear is the default: the easing a tween has when none is set (tweeny's own default).
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Restart: every loop runs from the start value again. Yoyo: every other loop runs back.
enum class LoopType { Restart, Yoyo };

// The eased fraction for a linear fraction of a tween (0 and 1 exactly at the ends; back and
// elastic curves leave 0..1 on the way).
class EaseCurve {
 public:
  explicit EaseCurve(Ease ease = Ease::Linear);
  Ease GetEase() const { return _ease; }
  float At(float progress);

 private:
  // tweeny durations are 16-bit: the curve spans a fixed number of steps, whatever the
  // tween's length in seconds.
  static constexpr std::int32_t kSteps = 60000;
  Ease _ease;
  tweeny::tween<float> _curve;
};

}  // namespace Engine
