#pragma once

#include "debug/tracker/BarChart.h"
#include "debug/tracker/Watchable.h"
#include "platform/core/Time.h"
#include "platform/text/TextField.h"

#include <memory>
#include <optional>
#include <string>

namespace ks::debug {

struct TrackOptions {
    /// Shown in place of the property's name.
    std::optional<std::string> prettyName;
    std::string suffix;
    /// Only a number gets a chart. Its extent starts as `min` to `max`, and widens.
    bool chart = false;
    double min = 0;
    double max = 0;
    int decimals = 0;
    Rgb color = 0xFFFFFF;
    /// Between two readings.
    Seconds interval = 0.5;
};

/// One row of the `DebugTracker`, which owns it. The object is held weakly, and reads as null once it is gone.
class WatchedProperty {
public:
    /// Throws `ArgumentError` when the object has no such property.
    WatchedProperty(const std::shared_ptr<const Watchable>& object, std::string name, TrackOptions options);

    bool watches(const Watchable& other) const { return object.lock().get() == &other; }
    const std::string& name() const { return propertyName; }

    /// Takes a reading if one is due or `redraw` is set, and tells whether that changed the row's width.
    bool update(Millis frameTime, bool shown, bool redraw);
    void removeFromPanel() const;

    std::shared_ptr<TextField> row;
    /// May be null.
    std::shared_ptr<BarChart> chart;

private:
    std::string label() const;

    std::weak_ptr<const Watchable> object;
    std::string propertyName;
    TrackOptions options;
    Millis sinceReading = 0;
    Value value;
};

} // namespace ks::debug
