#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Easing curves: map a tween's progress (0..1) to the share of the change applied.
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

// The curve value at progress t; t is clamped to 0..1, and every curve gives exactly 0 at 0 and
// 1 at 1 (Back and Elastic overshoot in between).
float evaluate(Ease ease, float t);

// "OutQuad", "easeOutQuad", "easeoutquad", "linear": case does not matter and the "ease" prefix
// is optional. Empty for an unknown name.
std::optional<Ease> easeFromName(std::string_view name);
// The canonical name ("OutQuad").
const char* easeName(Ease ease);

}  // namespace engine
