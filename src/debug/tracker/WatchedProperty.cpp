/*
 * Reads one property at intervals and turns it into a line of text and, for numbers, a bar chart.
 * `update` adds up frame times until a reading is due, samples the chart even when hidden, and
 * touches the visible row only when shown.
 */
#include "debug/tracker/WatchedProperty.h"

#include "debug/console/ConsoleFormat.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

namespace ks::debug {
namespace {

constexpr double FONT_SIZE = 12;

} // namespace

// `row` is declared before `options`, so the colour is read from `given` before it is moved away.
WatchedProperty::WatchedProperty(const std::shared_ptr<const Watchable>& watched, std::string name, TrackOptions given)
    : row(make<TextField>(consoleFormat(FONT_SIZE, given.color))), object(watched), propertyName(std::move(name)),
      options(std::move(given)) {
    const auto first = watched->property(propertyName);
    if (!first)
        throw ArgumentError("Property '" + propertyName + "' does not exist on object " + watched->toString() + ".");
    row->setName(propertyName);
    row->setAutoSize(TextField::AutoSize::Left);
    row->setMouseEnabled(false);
    // The first value decides for good: a property that starts as null never gets a chart.
    if (options.chart && first->isNumber())
        chart = make<BarChart>(options.color, options.min, options.max);
}

bool WatchedProperty::update(Millis frameTime, bool shown, bool redraw) {
    sinceReading += frameTime;
    if (sinceReading < options.interval * MILLIS_PER_SECOND && !redraw)
        return false;
    // The excess is dropped: with frames of 40 ms and an interval of 0.5, readings come every 520
    // ms.
    sinceReading = 0;
    const auto watched = object.lock();
    value = watched ? watched->property(propertyName).value_or(Value()) : Value();
    if (chart)
        chart->addSample(value.numberOr(0));
    if (!shown)
        return false;

    if (chart)
        chart->showNewest(redraw);
    const double oldWidth = row->width();
    row->setText(label());
    return row->width() != oldWidth;
}

void WatchedProperty::removeFromPanel() const {
    row->removeFromParent();
    if (chart)
        chart->removeFromParent();
}

std::string WatchedProperty::label() const {
    std::string text = value.isNull() ? "null" : value.toText();
    // Without decimals the fraction is cut off, not rounded: 2.9 shows as 2 and -2.9 as -2.
    if (value.isNumber())
        text = options.decimals > 0 ? fixedText(value.toNumber(), options.decimals)
                                    : numberText(std::trunc(value.toNumber()));
    return options.prettyName.value_or(propertyName) + " " + text + options.suffix;
}

} // namespace ks::debug
