/*
 * Computes the tween curves as plain functions without state. The ease-in formulas are the base:
 * `reversed` turns one into its ease-out, and `thereAndReversed` joins half of each.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace ks::inline platform::Ease {
namespace {

/// Gives an overshoot of a tenth of the way.
constexpr double BACK_PULL = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;
// The way left halves this many times over the run, so 1/1024 would remain at the end; the curves
// that use it therefore return 1 outright there.
constexpr double HALVINGS = 10;

double reversed(Curve in, double t) {
    return 1 - in(1 - t);
}

// With `quadIn`, 0.25 gives 0.125 and 0.75 gives 0.875.
double thereAndReversed(Curve in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

double linear(double t) {
    return t;
}

double quadIn(double t) {
    return t * t;
}

double quadOut(double t) {
    return reversed(quadIn, t);
}

double quadInOut(double t) {
    return thereAndReversed(quadIn, t);
}

double cubicIn(double t) {
    return t * t * t;
}

double cubicOut(double t) {
    return reversed(cubicIn, t);
}

double expoOut(double t) {
    return t >= 1 ? 1 : 1 - std::exp2(-HALVINGS * t);
}

double sineInOut(double t) {
    return (1 - std::cos(std::numbers::pi * t)) / 2;
}

// Negative at first: at 0.5 it is about -0.088.
double backIn(double t) {
    return t * t * (t + BACK_PULL * (t - 1));
}

double backOut(double t) {
    return reversed(backIn, t);
}

double backInOut(double t) {
    return thereAndReversed(backIn, t);
}

double elasticOut(double t) {
    return t >= 1 ? 1 : 1 - std::exp2(-HALVINGS * t) * std::cos(2 * std::numbers::pi * t / ELASTIC_PERIOD);
}

} // namespace ks::inline platform::Ease
