/*
 * Turns a list of values into segments of constant slope and plays them from the front of a queue,
 * adding to the property's present value on each update.
 */
#include "utils/time/PropertyModifier.h"

namespace ks::utils {

PropertyModifier::PropertyModifier(Property target, const std::vector<double>& values, double lifetimeMs)
    : property(std::move(target)) {
    if (values.empty())
        return;
    property.set(values.front());
    for (std::size_t i = 1; i < values.size(); ++i) {
        // Values 0, 10, 4 over 1000 ms give two segments of 500 ms, with slopes 0.02 and -0.012.
        const double length = lifetimeMs / static_cast<double>(values.size() - 1);
        d.push_back({.s = length > 0 ? (values[i] - values[i - 1]) / length : 0, .v = values[i], .t = length});
    }
}

PropertyModifier::PropertyModifier(double& field, const std::vector<double>& values, double lifetimeMs)
    : PropertyModifier({[&field] { return field; }, [&field](double value) { field = value; }}, values, lifetimeMs) {}

void PropertyModifier::update(double seconds) {
    if (d.empty())
        return;
    Segment& segment = d.front();
    const double step = seconds * 1000;
    const double value = property.get() + segment.s * step;
    segment.t -= step;
    // Multiplying by the slope makes the test work in both directions: falling to 4, a value of
    // 3.9 gives -0.1 * -0.012, above 0. A flat segment gives 0 and ends on time alone.
    const bool ends = segment.t <= 0 && (value - segment.v) * segment.s >= 0;
    property.set(ends ? segment.v : value);
    if (ends)
        d.pop_front();
}

std::vector<double> PropertyModifier::propertyData() const {
    std::vector<double> values;
    for (const Segment& segment : d)
        values.push_back(segment.v);
    return values;
}

} // namespace ks::utils
