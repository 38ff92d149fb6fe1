#pragma once

/// The curves of tweens. Each maps the share of the time that has passed, 0 to 1, to the share of the way.
namespace ks::inline platform::Ease {

using Curve = double (*)(double);

double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double expoOut(double t);
double sineInOut(double t);
/// These overshoot.
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double elasticOut(double t);

} // namespace ks::inline platform::Ease
