/*
 * Shows log lines in a text box that scrolls to the newest one. Setting up registers trace as the
 * logger's callback; from there a line goes through output to append.
 */
#include "debug/classic/OnScreenTracer.h"

#include "platform/display/Graphics.h"

namespace ks::debug {
namespace {

constexpr double WIDTH = 500;
constexpr double LINE_HEIGHT = 20;
constexpr unsigned LINES = 20;

} // namespace

void OnScreenTracer::setUp() {
    Sprite::setUp();
    addChild(box)->setTextColor(options.colour);
    // Sets the box to 500 by 400, and must come before the background, which is drawn once from
    // the box's size.
    setMaxLines(LINES);
    box->setSelectable(options.interactive);
    box->setMouseEnabled(options.interactive);
    setMouseEnabled(options.interactive);
    if (options.background) {
        graphics().beginFill(0x111111, 0.5);
        graphics().drawRect(0, 0, box->width(), box->height());
        graphics().endFill();
    }
    log->tracer = {this, &OnScreenTracer::trace};
}

void OnScreenTracer::setMaxLines(unsigned lines) {
    box->setSize(WIDTH, lines * LINE_HEIGHT);
}

void OnScreenTracer::append(const std::string& line) {
    box->appendText(line + "\n");
    box->setScrollV(box->maxScrollV());
}

void OnScreenTracer::trace(const std::string& line) {
    // Raised on each line, since siblings added later would otherwise cover it.
    if (options.onTop)
        bringToFront();
    output(line);
}

} // namespace ks::debug
