#pragma once

namespace ks::classic::game2::polytween {

/// Gives the value at time `t` of a motion that starts at `b` and changes by `c` over the duration `d`.
using EaseFunction = double (*)(double t, double b, double c, double d);

/// The particle engine's easing functions. Times outside the duration are not clamped.
struct Ease {
    static const EaseFunction linear;
    static const EaseFunction quadIn, quadOut, quadInOut, quadOutIn;
    static const EaseFunction cubicIn, cubicOut, cubicInOut, cubicOutIn;
    static const EaseFunction quartIn, quartOut, quartInOut, quartOutIn;
    static const EaseFunction quintIn, quintOut, quintInOut, quintOutIn;
    static const EaseFunction sineIn, sineOut, sineInOut, sineOutIn;
    /// These carry small corrections, so `expoIn` ends a thousandth short.
    static const EaseFunction expoIn, expoOut, expoInOut, expoOutIn;
    static const EaseFunction circIn, circOut, circInOut, circOutIn;
};

} // namespace ks::classic::game2::polytween
