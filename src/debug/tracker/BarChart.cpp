/*
 * Keeps the latest samples and paints them as bars in a bitmap, which the constructor creates so
 * that the other methods can count on it. A sample must be added before `showNewest` is called, as
 * that reads the front of the queue.
 */
#include "debug/tracker/BarChart.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace ks::debug {
namespace {

constexpr int FIRST_WIDTH = 50;
constexpr int HEIGHT = 25;
constexpr std::uint32_t BACKGROUND = 0xCC000000;
constexpr std::uint32_t OPAQUE = 0xFF000000;

} // namespace

BarChart::BarChart(Rgb colour, double min, double max) : barColour(colour), min(min), max(max) {
    resize(FIRST_WIDTH);
}

bool BarChart::resize(int width) {
    if (width <= 0 || (bitmapData() && bitmapData()->width() == width))
        return false;
    setBitmapData(std::make_shared<BitmapData>(width, HEIGHT, true, BACKGROUND));
    return true;
}

void BarChart::addSample(double value) {
    samples.push_front(value);
    if (std::ssize(samples) > bitmapData()->width())
        samples.pop_back();
}

void BarChart::showNewest(bool redrawAll) {
    BitmapData& pixels = *bitmapData();
    const double newest = samples.front();
    const int lastColumn = pixels.width() - 2;
    if (!redrawAll && newest >= min && newest <= max) {
        // Column `lastColumn` + 1 is never drawn on, so scrolling brings an empty column under the
        // new bar. This needs a picture that already holds the earlier samples.
        pixels.scroll(-1, 0);
        return drawBar(lastColumn, newest);
    }
    min = std::min(min, newest);
    max = std::max(max, newest);
    pixels.fillRect(pixels.rect(), BACKGROUND);
    for (int age = 0; age < std::ssize(samples); ++age)
        drawBar(lastColumn - age, samples[age]);
}

void BarChart::drawBar(int column, double value) const {
    // The maximum starts at row 0, the middle at row 12, and the minimum draws nothing.
    const double drop = max == min ? 0 : std::abs(1 - (value - min) / (max - min));
    for (int row = toInt32(std::min(drop, 1.0) * (HEIGHT - 1)); row < HEIGHT - 1; ++row)
        bitmapData()->setPixel32(column, row, OPAQUE | barColour);
}

} // namespace ks::debug
