// Easing curves: pure functions from linear progress t in [0,1] to eased progress.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    // The back curves overshoot: they leave [0,1] between the ends.
    BackIn,
    BackOut,
    BackInOut,
};

// Maps t (clamped to [0,1]) through the curve; 0 maps to exactly 0 and 1 to exactly 1.
double applyEase(Ease ease, double t);

} // namespace engine
