/*
 * Shows the frame rate and the memory in use as text and as a scrolling graph, laid over a
 * container. `setUp` builds both views, joins the container and listens to its frames, so `update`
 * runs on each of them. A click folds the overlay into a small square or unfolds it, and `textOn`
 * and `graphOn` remember which views to bring back.
 */
#include "debug/DebugSystemUtil.h"

#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/InputEvents.h"
#include "platform/host/Host.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace ks::debug {
namespace {

constexpr int WIDTH = 100;
constexpr int GRAPH_HEIGHT = 50;
constexpr double FOLDED_SIDE = 10;
constexpr Rgb FPS_COLOUR = 0x00FF00;
constexpr Rgb MEMORY_COLOUR = 0xFF0000;

} // namespace

DebugSystemUtil::DebugSystemUtil(DisplayObjectContainer* parent, bool startMaximized, double graphBelowText)
    : home(weak(parent)), startMaximized(startMaximized), graphBelowText(graphBelowText) {}

void DebugSystemUtil::setUp() {
    Sprite::setUp();
    setName("frameRateOverlay");
    graph = addChild(make<Bitmap>(std::make_shared<BitmapData>(WIDTH, GRAPH_HEIGHT, true, 0xFF000000)));
    graph->setName("graph");
    graph->setY(TEXT_HEIGHT);
    text = addChild(make<TextField>(TextFormat{.color = FPS_COLOUR}));
    text->setName("values_txt");
    text->setSize(WIDTH, TEXT_HEIGHT);
    text->setBackground(0x000000);
    text->setShrinkToFit(true);
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(MouseEvent::CLICK, {this, [this] { maximized() ? minimize() : maximize(); }});

    // The container holds the overlay as a child, so the overlay refers back to it only weakly; a
    // strong reference would keep both alive.
    if (const auto container = home.lock()) {
        container->addChild(shared(this));
        container->addEventListener(Event::ENTER_FRAME, {this, &DebugSystemUtil::update});
        // Both listeners lift the overlay again when something is added, so that later children do
        // not cover it.
        container->addEventListener(Event::ADDED, {this, &DebugSystemUtil::bringToFront});
        container->addEventListener(Event::ADDED_TO_STAGE, {this, &DebugSystemUtil::bringToFront});
    }
    if (!startMaximized)
        minimize();
}

void DebugSystemUtil::update() {
    // Frames on which the counter has nothing new to report leave the text, the peaks and the
    // graph as they are.
    if (!counter.count())
        return;
    // The frame rate takes the field's own colour, and only the memory needs a font tag. Six
    // padded digits keep leading zeros, without which a colour such as 00FF00 would be cut short.
    if (showText())
        text->setHtmlText(fmt::format(R"({}<br><font color="#{:06X}">{}</font>)", fpsStr(), MEMORY_COLOUR, memStr()));
    const double bytes = mem();
    // Peaks are raised before the divisions below, so no share exceeds 1. They are followed while
    // the graph is hidden too, so it returns with the right scale.
    fpsMax = std::max<double>(fpsMax, fps());
    memMax = std::max(memMax, bytes);
    if (showGraph()) {
        graph->bitmapData()->scroll(1, 0);
        plot(bytes / memMax, MEMORY_COLOUR);
        // Drawn last, so the frame rate covers the memory where both fall on one row.
        plot(fps() / fpsMax, FPS_COLOUR);
    }
}

// Column 0 is never drawn, so scrolling brings in black.
void DebugSystemUtil::plot(double share, Rgb colour) const {
    // Rows count downwards, so the share is turned over: a share of 1 lands on row 0, at the top,
    // and 0.5 on row 25.
    graph->bitmapData()->setPixel(1, toInt32(std::abs(share - 1) * GRAPH_HEIGHT), colour);
}

void DebugSystemUtil::minimize() {
    if (!maximized())
        return;
    text->setVisible(false);
    graph->setVisible(false);
    // With both views hidden, this square is what remains to be seen and clicked.
    graphics().beginFill(0x000000);
    graphics().drawRect(0, 0, FOLDED_SIDE, FOLDED_SIDE);
    graphics().endFill();
}

void DebugSystemUtil::maximize() {
    if (maximized())
        return;
    // Removes the square that `minimize` drew, which would otherwise stay behind the views.
    graphics().clear();
    text->setVisible(textOn);
    graph->setVisible(graphOn);
}

bool DebugSystemUtil::showText() const {
    return text->visible();
}

void DebugSystemUtil::setShowText(bool show) {
    text->setVisible(textOn = show);
    // Without the text, the graph moves up into its place.
    graph->setY(show ? graphBelowText : 0);
}

bool DebugSystemUtil::showGraph() const {
    return graph->visible();
}

void DebugSystemUtil::setShowGraph(bool show) {
    graph->setVisible(graphOn = show);
}

double DebugSystemUtil::mem() {
    return static_cast<double>(Host::memoryInUse());
}

std::string DebugSystemUtil::fpsStr() const {
    return "FPS " + std::to_string(fps());
}

std::string DebugSystemUtil::msStr() const {
    return "MS " + numberText(ms());
}

std::string DebugSystemUtil::memStr() {
    return "MEM " + fixedText(mem() / BYTES_PER_MEGABYTE, 3) + "MB";
}

} // namespace ks::debug
