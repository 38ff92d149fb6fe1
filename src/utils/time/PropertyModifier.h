#pragma once

#include <deque>
#include <functional>
#include <vector>

namespace ks::utils {

/// Moves one number through a list of values in equal steps of time, along straight lines. Owned by whoever owns the
/// number, which must outlive it.
class PropertyModifier {
public:
    struct Property {
        std::function<double()> get;
        std::function<void(double)> set;
    };

    struct Segment {
        double s; ///< Slope, in units a millisecond.
        double v; ///< The value at its end.
        double t; ///< Milliseconds left.
    };

    /// Sets the property to the first value at once.
    PropertyModifier(Property property, const std::vector<double>& values, double lifetimeMs);
    PropertyModifier(double& field, const std::vector<double>& values, double lifetimeMs);

    /// At most one segment ends in a call, and time left over is not carried into the next.
    void update(double seconds);

    /// The segments that are left, the current one first.
    const std::deque<Segment>& data() const { return d; }
    std::vector<double> propertyData() const;

private:
    Property property;
    std::deque<Segment> d;
};

} // namespace ks::utils
