/*
 * Keeps a list of watched properties and shows them in one sprite, as text rows with the charts
 * stacked below. Once setUp has hooked the stage's events, each frame's update counts the frame,
 * arranges the panel if that is due, and then updates the entries. Two flags link the steps:
 * needsLayout asks for a new arrangement, and needsRedraw is passed on to the entries for one
 * round.
 */
#include "debug/DebugTracker.h"

#include "platform/core/Numbers.h"
#include "platform/display/Graphics.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"

#include <algorithm>

namespace ks::debug {
namespace {

constexpr double FOLDED_SIDE = 10;
constexpr int OPEN_KEY = 'D';
/// The console raises itself too; whoever hears last ends up on top.
constexpr ListenerOptions AFTER_THE_CONSOLE{.priority = -1};

} // namespace

void DebugTracker::setUp() {
    if (!stage)
        return;
    container = make<Sprite>();
    container->setName("debugTracker");
    container->setButtonMode(true);
    container->addEventListener(MouseEvent::CLICK, {this, &DebugTracker::toggle});
    stage->addEventListener(Event::ENTER_FRAME, {this, &DebugTracker::update});
    stage->addEventListener(KeyboardEvent::KEY_UP, {this, &DebugTracker::onKeyUp});
    stage->addEventListener(Event::ADDED, {container, &Sprite::bringToFront}, AFTER_THE_CONSOLE);
    // Needs the container made above, since it puts it on the stage or takes it off.
    setDeveloperMode(developer);
    minimize();
}

void DebugTracker::track(const std::shared_ptr<const Watchable>& object, std::string name, TrackOptions options) {
    if (!stage)
        return;
    watched.emplace_back(object, std::move(name), std::move(options));
    needsLayout = true;
}

void DebugTracker::stopTracking(const Watchable& object, std::string_view name) {
    const auto found = std::find_if(watched.begin(), watched.end(), [&](const WatchedProperty& entry) {
        return entry.watches(object) && entry.name() == name;
    });
    if (found == watched.end() || &object == this)
        return;
    // layOut only adds children, so a row left in the panel here would stay visible after its
    // entry is gone.
    found->removeFromPanel();
    watched.erase(found);
    needsLayout = true;
}

void DebugTracker::stopAllTracking() {
    // Every row goes, the tracker's own included; the next layOut adds those back from the entries
    // that are kept.
    for (const WatchedProperty& entry : watched)
        entry.removeFromPanel();
    std::erase_if(watched, [&](const WatchedProperty& entry) { return !entry.watches(*this); });
    needsLayout = true;
}

void DebugTracker::minimize() {
    if (!stage)
        return;
    unfolded = false;
    container->removeChildren();
    drawBackground(FOLDED_SIDE, FOLDED_SIDE);
}

void DebugTracker::maximize() {
    // Draws nothing itself: the next update sees the flags and does the work.
    if (!unfolded)
        unfolded = needsLayout = needsRedraw = true;
}

void DebugTracker::setDeveloperMode(bool on) {
    developer = on;
    if (!stage)
        return;
    if (!on)
        return container->removeFromParent();
    stage->addChild(container);
    // Switching the mode off and on again must not add the two rows a second time.
    if (std::any_of(watched.begin(), watched.end(), [&](const WatchedProperty& entry) { return entry.watches(*this); }))
        return;
    track(shared(this), "fps",
          {.prettyName = "FPS", .chart = true, .min = stage->frameRate() * 0.5, .color = 0xFFFF00, .interval = 1});
    track(shared(this), "mem", {.prettyName = "MEM", .suffix = "MB", .chart = true, .decimals = 2, .color = 0x00FFFF});
}

double DebugTracker::mem() {
    return static_cast<double>(Host::memoryInUse()) / BYTES_PER_MEGABYTE;
}

// Lets the tracker be watched like any other object, which is how its own two rows get their
// values.
std::optional<Value> DebugTracker::property(std::string_view name) const {
    if (name == "fps")
        return fps();
    return name == "mem" ? std::optional<Value>(mem()) : std::nullopt;
}

void DebugTracker::toggle() {
    unfolded ? minimize() : maximize();
}

void DebugTracker::onKeyUp(const KeyboardEvent& event) {
    if (developer && event.keyCode == OPEN_KEY && event.ctrlKey && event.shiftKey)
        toggle();
}

void DebugTracker::update() {
    counter.count();
    // While folded the flag stays set, so changes made meanwhile are laid out on unfolding.
    if (needsLayout && unfolded)
        layOut();
    // The |= calls update on each entry even when the flag is already set. An entry that returns
    // true gets its new layout in the next frame.
    for (WatchedProperty& entry : watched)
        needsLayout |= entry.update(counter.lastFrameTime(), unfolded, needsRedraw);
    needsRedraw = false;
}

void DebugTracker::layOut() {
    Point size;
    // Rows 80.2 and 95 wide, each 20 high, land at y 0 and 20 and give a size of 95 by 40.
    for (const WatchedProperty& entry : watched) {
        container->addChild(entry.row)->setY(size.y);
        size = {std::max(size.x, std::ceil(entry.row->width())), size.y + entry.row->height()};
    }
    // Drawn before the chart heights are added, so the background lies behind the rows only.
    drawBackground(size.x, size.y);
    for (const WatchedProperty& entry : watched) {
        if (!entry.chart)
            continue;
        container->addChild(entry.chart)->setY(size.y);
        needsRedraw |= entry.chart->resize(toInt32(size.x));
        size.y += entry.chart->height();
    }
    needsLayout = false;
}

void DebugTracker::drawBackground(double width, double height) const {
    Graphics& surface = container->graphics();
    surface.clear();
    surface.beginFill(0x000000, 0.8);
    surface.drawRect(0, 0, width, height);
    surface.endFill();
}

} // namespace ks::debug
