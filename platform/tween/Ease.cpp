// The easing curves.
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Maps linear progress to eased progress with one closed formula per curve, keeping no state.
// Progress at or beyond either end is answered before a curve is chosen, so the formulas only see
// values strictly between 0 and 1. The InOut curves switch formula at one half, where both halves
// meet at 0.5.
constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;

double cube(double value)
{
    return value * value * value;
}

} // namespace

double applyEase(Ease ease, double t)
{
    // The ends are pinned so a finished tween lands exactly on its end value whatever the curve.
    if (!(t > 0)) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    constexpr double pi = std::numbers::pi;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::QuadIn:
        return t * t;
    case Ease::QuadOut:
        return 1 - (1 - t) * (1 - t);
    case Ease::QuadInOut:
        return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    case Ease::CubicIn:
        return cube(t);
    case Ease::CubicOut:
        return 1 - cube(1 - t);
    case Ease::CubicInOut:
        return t < 0.5 ? 4 * cube(t) : 1 - cube(-2 * t + 2) / 2;
    case Ease::SineIn:
        return 1 - std::cos(t * pi / 2);
    case Ease::SineOut:
        return std::sin(t * pi / 2);
    case Ease::SineInOut:
        return -(std::cos(pi * t) - 1) / 2;
    case Ease::ExpoIn:
        // Near 0 this tends to 2^-10, about 0.001, not 0; the early return above hides that small
        // jump.
        return std::pow(2, 10 * t - 10);
    case Ease::ExpoOut:
        return 1 - std::pow(2, -10 * t);
    case Ease::ExpoInOut:
        return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    case Ease::BackIn:
        // Dips below 0 first: t = 0.5 gives about -0.088. BackOut mirrors it and gives about 1.088
        // there.
        return (kBackOvershoot + 1) * cube(t) - kBackOvershoot * t * t;
    case Ease::BackOut:
        return 1 + (kBackOvershoot + 1) * cube(t - 1) + kBackOvershoot * (t - 1) * (t - 1);
    case Ease::BackInOut:
        return t < 0.5
            ? (std::pow(2 * t, 2) * ((kBackInOutOvershoot + 1) * 2 * t - kBackInOutOvershoot)) / 2
            : (std::pow(2 * t - 2, 2) * ((kBackInOutOvershoot + 1) * (t * 2 - 2) + kBackInOutOvershoot) + 2) / 2;
    }
    return t;
}

} // namespace engine
