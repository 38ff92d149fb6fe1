/*
 * Plays a symbol's timeline. The timeline is shared by the symbol's instances, while each clip has
 * its own frame, children, scripts and volume. Playing means being a frame listener whose
 * `advance` picks the next frame. Later frame changes pass through `enter`, which arranges the
 * children and then runs stops, sounds and scripts in that order; `setUp` takes the same steps for
 * frame 1. Listeners and scripts may move the clip in the middle of this, so the code compares
 * `frame` again after calling them.
 */
#include "platform/library/MovieClip.h"

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/core/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/library/Library.h"
#include "platform/library/Timeline.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace ks::inline platform {
namespace {

// The values are the frames of a button's symbol, passed as they are to `gotoAndStop`.
enum ButtonFrame { UP = 1, OVER, DOWN };

const Timeline& blankTimeline() {
    static const Timeline blank;
    return blank;
}

void forEachClip(DisplayObject& root, void (*visit)(MovieClip&)) {
    if (auto* clip = dynamic_cast<MovieClip*>(&root))
        visit(*clip);
    if (const DisplayObjectContainer* container = root.asContainer())
        for (const std::shared_ptr<DisplayObject>& child : container->children())
            forEachClip(*child, visit);
}

} // namespace

// There is no library here; with no slots, `arrangeChildren` does not reach for one.
MovieClip::MovieClip() : timeline(blankTimeline()) {}

MovieClip::MovieClip(std::string_view symbol) : MovieClip(Library::main(), symbol) {}

// Holding the library keeps the timeline alive. `timeline` must stay declared before `slots`,
// which takes its size from it.
MovieClip::MovieClip(Library& source, std::string_view symbol)
    : library(shared(&source)), timeline(source.timeline(symbol)), slots(timeline.layers.size()) {}

MovieClip::~MovieClip() = default;

void MovieClip::setUp() {
    Sprite::setUp();
    if (timeline.mask)
        cutToMask();
    if (timeline.isButton)
        followMouse();
    // Starts before the scripts run, so a script on frame 1 can still stop the clip.
    if (std::ranges::count(timeline.stops, frame) == 0)
        play();
    // `enter(1)` would return at once, as the clip is already on frame 1, so its steps are taken
    // here.
    arrangeChildren();
    runScripts();
}

void MovieClip::tearDown() {
    stopAll(*this);
    Sprite::tearDown();
}

const std::string& MovieClip::symbol() const {
    return timeline.symbol;
}

void MovieClip::setFieldText(std::string_view path, std::string_view text) {
    child<TextField>(path)->setText(std::string(text));
}

int MovieClip::totalFrames() const {
    return timeline.frames;
}

const std::vector<FrameLabel>& MovieClip::labels() const {
    return timeline.labels;
}

int MovieClip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(timeline.labels, label, &FrameLabel::name);
    // Frames count from 1, which leaves 0 free to mean an unknown label.
    return found != timeline.labels.end() ? found->frame : 0;
}

std::string MovieClip::currentLabel() const {
    // Needs the labels sorted by frame. With labels on 1 and 10, frame 5 gives the first and frame
    // 12 the second.
    const auto next = std::ranges::upper_bound(timeline.labels, frame, {}, &FrameLabel::frame);
    return next != timeline.labels.begin() ? std::prev(next)->name : std::string();
}

void MovieClip::play() {
    // A clip of one frame does not start. The exchange keeps repeated calls from adding the
    // listener twice.
    if (timeline.frames > 1 && !std::exchange(playing, true))
        Runtime::current().addFrameListener({this, &MovieClip::advance}, Runtime::FrameStage::Animate);
}

void MovieClip::stop() {
    if (std::exchange(playing, false) && Runtime::exists())
        Runtime::current().removeFrameListener({this, &MovieClip::advance}, Runtime::FrameStage::Animate);
}

void MovieClip::gotoAndStop(int target) {
    // Stops first, so that a script on the target frame may start the clip again.
    stop();
    enter(target);
}

void MovieClip::gotoAndStop(std::string_view label) {
    if (const int target = frameOf(label))
        gotoAndStop(target);
}

void MovieClip::gotoAndPlay(int target) {
    // Plays first, so that a stop on the target frame still takes hold. If the clip is on that
    // frame already, nothing there runs and it plays on.
    play();
    enter(target);
}

void MovieClip::gotoAndPlay(std::string_view label) {
    if (const int target = frameOf(label))
        gotoAndPlay(target);
}

void MovieClip::stopAll(DisplayObject& root) {
    forEachClip(root, [](MovieClip& clip) { clip.stop(); });
}

void MovieClip::addFrameScript(int atFrame, const Callback<>& script) {
    scripts.push_back({atFrame, script});
}

Value& MovieClip::data() {
    // Copied, so that changes do not reach the symbol's other instances.
    if (attached.isNull())
        attached = timeline.data.isRecord() ? timeline.data.deepCopy() : Value::record();
    return attached;
}

void MovieClip::advance() {
    // Of 10 frames, 9 leads to 10, and 10 to 1.
    const int next = frame % timeline.frames + 1;
    // Looked up for the frame about to come, so playing goes straight to the jump's target without
    // entering that frame. A jump on the target itself is not followed.
    const auto jump = std::ranges::find(timeline.jumps, next, &Timeline::AtFrame<int>::frame);
    enter(jump != timeline.jumps.end() ? jump->what : next);
}

void MovieClip::enter(int target) {
    target = std::clamp(target, 1, timeline.frames);
    // The new frame is stored before anything is called, so listeners see it. Going to the current
    // frame does nothing.
    if (std::exchange(frame, target) == target)
        return;
    // A script or listener may drop the last other reference to this clip.
    const auto alive = shared(this);
    arrangeChildren();
    // Whoever heard a child come or go may have sent the clip elsewhere.
    if (frame == target)
        runScripts();
}

void MovieClip::arrangeChildren() {
    // `frame` is read again for each layer. If a listener moves the clip, the nested call arranges
    // all layers, and the rest of this loop then works for the new frame.
    for (size_t index = 0; index < slots.size(); ++index) {
        const TimelineLayer& layer = timeline.layers[index];
        Slot& slot = slots[index];
        if (!layer.isPresent(frame)) {
            // The slot is emptied before the removal is announced, so a nested call does not
            // remove the child twice. A child that code has moved to another parent is left there.
            if (const auto leaving = std::exchange(slot.child, nullptr); leaving && leaving->parent() == this) {
                stopAll(*leaving);
                removeChild(leaving);
            }
        } else if (slot.child) {
            layer.move(*slot.child, std::exchange(slot.posedFrame, frame), frame);
        } else {
            const std::shared_ptr<DisplayObject> arriving = layer.create(*library, frame);
            // Filled before the child is added, or a listener that moves the clip could make a
            // second one.
            slot = {arriving, frame};
            addChildAt(arriving, indexAbove(index));
            // The child's first frame may have started sounds before it had a parent to scale
            // them.
            if (heardVolume() != 1)
                refreshVolumes(*arriving);
        }
    }
}

/// Just above the nearest lower layer's child, which leaves on top whatever code has added there.
int MovieClip::indexAbove(size_t layer) const {
    while (layer-- > 0)
        if (const auto& below = slots[layer].child; below && below->parent() == this)
            return getChildIndex(below) + 1;
    return 0;
}

void MovieClip::runScripts() {
    // Once a script moves the clip, both loops end, as the new frame's scripts have run by then.
    // Stops come first, so a script can still call `play`, and the symbol's scripts run before the
    // instance's own.
    const int entered = frame;
    if (std::ranges::count(timeline.stops, entered) > 0)
        stop();
    for (const auto& [at, name] : timeline.sounds)
        if (at == entered)
            playSound(name);

    // A script may add scripts, so both lists are walked by index and each script is called as a copy.
    for (size_t index = 0; index < timeline.scripts.size() && frame == entered; ++index)
        if (timeline.scripts[index].frame == entered)
            Library::FrameScript(timeline.scripts[index].what)(*this);
    for (size_t index = 0; index < scripts.size() && frame == entered; ++index)
        if (scripts[index].frame == entered)
            Callback<>(scripts[index].callback)();
}

void MovieClip::playSound(std::string_view name) {
    // Forgets channels that no longer exist, so the list does not grow with each sound.
    std::erase_if(channels, [](const std::weak_ptr<SoundChannel>& channel) { return channel.expired(); });
    channels.push_back(library->sound(name)->play(0, 0, heardVolume()));
}

void MovieClip::setSoundVolume(double newVolume) {
    volume = newVolume;
    refreshVolumes(*this);
}

double MovieClip::heardVolume() const {
    // Volumes multiply up the tree: 0.5 inside a clip at 0.5 is heard at 0.25. Containers that are
    // not clips change nothing.
    double heard = volume;
    for (const DisplayObject* above = parent(); above; above = above->parent())
        if (const auto* clip = dynamic_cast<const MovieClip*>(above))
            heard *= clip->volume;
    return heard;
}

void MovieClip::refreshVolumes(DisplayObject& root) {
    // Inner clips are visited too, since their heard volume depends on this one.
    forEachClip(root, [](MovieClip& clip) {
        for (const std::weak_ptr<SoundChannel>& channel : clip.channels)
            if (const auto live = channel.lock())
                live->setVolume(clip.heardVolume());
    });
}

void MovieClip::cutToMask() {
    const auto window = make<Shape>();
    window->graphics().beginFill(0);
    window->graphics().drawRect(*timeline.mask);
    window->graphics().endFill();
    setMask(addChild(window));
}

void MovieClip::followMouse() {
    setButtonMode(true);
    setMouseChildren(false);
    const auto show = [this](EventType<MouseEvent> type, ButtonFrame look) {
        // `enter` limits the frame, so a button with only two frames shows its second while
        // pressed.
        addEventListener(type, {this, [this, look] { gotoAndStop(look); }});
    };
    show(MouseEvent::ROLL_OVER, OVER);
    show(MouseEvent::ROLL_OUT, UP);
    show(MouseEvent::MOUSE_DOWN, DOWN);
    // The pointer is still over the button after a release, so it returns to that look rather than
    // to `UP`.
    show(MouseEvent::MOUSE_UP, OVER);
    // A button that its own click takes away would otherwise come back still lit.
    addEventListener(Event::REMOVED_FROM_STAGE, {this, [this] { gotoAndStop(UP); }});
}

} // namespace ks::inline platform
