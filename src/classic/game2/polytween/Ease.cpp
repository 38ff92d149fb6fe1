/*
 * Builds the easing functions by wrapping one-argument curves in templates. `in` stretches a curve
 * over `b`, `c` and `d`, `out` runs it backwards in both time and value, and `halves` joins two
 * finished functions at the midpoint. The linear and most exponential ones are written out
 * directly. Nothing here keeps state, and the duration has to be nonzero because the time is
 * divided by it.
 */
#include "classic/game2/polytween/Ease.h"

#include <cmath>
#include <numbers>

namespace ks::classic::game2::polytween {
namespace {

/// A family's shape: how much of the change is made at share `s` of the time, when easing in.
using Curve = double (*)(double s);

template <int EXPONENT>
double power(double s) {
    return std::pow(s, EXPONENT);
}

double sine(double s) {
    return 1 - std::cos(s * std::numbers::pi / 2);
}

// For `s` = 0.6 this is 1 - sqrt(0.64) = 0.2. The root needs `s` within -1 to 1; beyond that the
// result is NaN.
double circle(double s) {
    return 1 - std::sqrt(1 - s * s);
}

template <Curve CURVE>
double in(double t, double b, double c, double d) {
    return c * CURVE(t / d) + b;
}

// Squared, at a quarter of the time: 1 - 0.75 * 0.75 = 0.4375 of the change.
template <Curve CURVE>
double out(double t, double b, double c, double d) {
    return c * (1 - CURVE(1 - t / d)) + b;
}

/// Makes half of the change with each function, in half of the time.
template <EaseFunction FIRST, EaseFunction SECOND>
double halves(double t, double b, double c, double d) {
    // For `quadInOut` with `d` = 10 and `t` = 7, the second function gets time 4 and adds 0.64 of
    // its half, so 0.82 of the change is made. The exact middle belongs to the second function, at
    // its time 0.
    return t < d / 2 ? FIRST(2 * t, b, c / 2, d) : SECOND(2 * t - d, b + c / 2, c / 2, d);
}

double straight(double t, double b, double c, double d) {
    return c * t / d + b;
}

double exponentialIn(double t, double b, double c, double d) {
    // The power starts at 2^-10, about 0.00098, so taking off 0.001 brings the first values close
    // to `b`. Only the test for 0 makes the start exact.
    return t == 0 ? b : c * std::exp2(10 * (t / d - 1)) + b - 0.001 * c;
}

double exponentialOut(double t, double b, double c, double d) {
    // At the end 1 - 2^-10 times 1.001 is about 1.00002, so the test for `d` only removes a tiny
    // remainder.
    return t == d ? b + c : 1.001 * c * (1 - std::exp2(-10 * t / d)) + b;
}

double exponentialInOut(double t, double b, double c, double d) {
    if (t == 0)
        return b;
    if (t == d)
        return b + c;
    const double s = t / (d / 2);
    if (s < 1)
        return c / 2 * std::exp2(10 * (s - 1)) + b - 0.0005 * c;
    return c / 2 * 1.0005 * (2 - std::exp2(-10 * (s - 1))) + b;
}

} // namespace

// These are addresses of functions, hence constants, so they are set before any dynamic
// initialiser could read them.
const EaseFunction Ease::linear = straight;

const EaseFunction Ease::quadIn = in<power<2>>;
const EaseFunction Ease::quadOut = out<power<2>>;
const EaseFunction Ease::quadInOut = halves<in<power<2>>, out<power<2>>>;
const EaseFunction Ease::quadOutIn = halves<out<power<2>>, in<power<2>>>;

const EaseFunction Ease::cubicIn = in<power<3>>;
const EaseFunction Ease::cubicOut = out<power<3>>;
const EaseFunction Ease::cubicInOut = halves<in<power<3>>, out<power<3>>>;
const EaseFunction Ease::cubicOutIn = halves<out<power<3>>, in<power<3>>>;

const EaseFunction Ease::quartIn = in<power<4>>;
const EaseFunction Ease::quartOut = out<power<4>>;
const EaseFunction Ease::quartInOut = halves<in<power<4>>, out<power<4>>>;
const EaseFunction Ease::quartOutIn = halves<out<power<4>>, in<power<4>>>;

const EaseFunction Ease::quintIn = in<power<5>>;
const EaseFunction Ease::quintOut = out<power<5>>;
const EaseFunction Ease::quintInOut = halves<in<power<5>>, out<power<5>>>;
const EaseFunction Ease::quintOutIn = halves<out<power<5>>, in<power<5>>>;

const EaseFunction Ease::sineIn = in<sine>;
const EaseFunction Ease::sineOut = out<sine>;
const EaseFunction Ease::sineInOut = halves<in<sine>, out<sine>>;
const EaseFunction Ease::sineOutIn = halves<out<sine>, in<sine>>;

const EaseFunction Ease::circIn = in<circle>;
const EaseFunction Ease::circOut = out<circle>;
const EaseFunction Ease::circInOut = halves<in<circle>, out<circle>>;
const EaseFunction Ease::circOutIn = halves<out<circle>, in<circle>>;

const EaseFunction Ease::expoIn = exponentialIn;
const EaseFunction Ease::expoOut = exponentialOut;
const EaseFunction Ease::expoInOut = exponentialInOut;
// Its second half is `exponentialIn` over `c / 2`, so it ends at 0.9995 of the change.
const EaseFunction Ease::expoOutIn = halves<exponentialOut, exponentialIn>;

} // namespace ks::classic::game2::polytween
