#pragma once

#include "platform/display/Bitmap.h"

#include <deque>

namespace ks::debug {

/// A chart of the tracker: one bar for each sample, the newest on the right.
class BarChart : public Bitmap {
public:
    BarChart(Rgb colour, double min, double max);

    /// Tells whether the width changed, which leaves the chart empty.
    bool resize(int width);
    void addSample(double value);
    /// Widens the extent to the newest sample and shows it: by scrolling if that will do, else by drawing all again.
    void showNewest(bool redrawAll);

private:
    void drawBar(int column, double value) const;

    Rgb barColour;
    double min;
    double max;
    /// Newest first.
    std::deque<double> samples;
};

} // namespace ks::debug
