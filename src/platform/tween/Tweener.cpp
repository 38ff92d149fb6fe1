/*
 * Moves the tracks of a list of tweens once a frame. `to` and `from` go through `animate`, which
 * appends a tween; `onFrame` then advances it, and `start` reads its origins once the delay is
 * over. Callbacks and setters may add or kill tweens in the middle of this, so ending one just
 * sets its `ended` flag, and `onFrame` erases the flagged ones after its loop. Tweens that move
 * the same property of one target settle it through `takeOver` and `yieldTo`.
 */
#include "platform/tween/Tweener.h"

#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace ks::inline platform {
namespace {

/// So that 0.1 s and 0.2 s end together with 0.3 s.
constexpr double TIME_TOLERANCE = 1e-6;

} // namespace

// `origins` is filled in the order of `tracks` and shares its indexes, so a track that is lost
// must keep its place.
struct Tweener::Tween {
    std::weak_ptr<Object> target;
    std::vector<TweenTrack> tracks;
    TweenOptions options;
    double duration;
    Millis created = now();
    int framesSeen = 0;
    /// Where each track starts, read when the delay is over.
    std::vector<double> origins;
    bool started = false;
    bool ended = false;

    bool moves(const Object* object) const { return !ended && target.lock().get() == object; }

    /// Since the end of the delay, in the tween's own unit.
    double elapsed() const {
        // Negative while the tween waits: 0.2 s after its creation, a delay of 0.5 s gives -0.3.
        return (options.useFrames ? framesSeen : (now() - created) / MILLIS_PER_SECOND) - options.delay;
    }

    // The duration is that of one run: 2 s with `repeat` 2 is over after 6 s.
    bool isOver() const {
        return options.repeat != TweenOptions::ENDLESS && elapsed() + TIME_TOLERANCE >= duration * (options.repeat + 1);
    }

    /// The share of the way; exactly 0 or 1 at the end.
    double progress() const {
        // The curve is passed over here, so the end is exact whatever it returns. With `yoyo` an
        // odd `repeat` ends where it began. A duration of 0 must not reach the division below.
        if (isOver() || duration <= 0)
            return options.yoyo && options.repeat % 2 == 1 ? 0 : 1;
        double run = 0;
        // With a duration of 2, 3.5 s is 1.75 runs: run 1 and share 0.75. As run 1 is odd, `yoyo`
        // makes the share 0.25.
        const double share = std::modf(std::max(elapsed(), 0.0) / duration, &run);
        return options.ease(options.yoyo && std::fmod(run, 2) == 1 ? 1 - share : share);
    }

    void yieldTo(const Tween& newer) {
        bool lostAny = false;
        for (TweenTrack& track : tracks) {
            if (!track.name.empty() && std::ranges::count(newer.tracks, track.name, &TweenTrack::name) > 0) {
                // Emptied rather than erased, because the track may be running further up the stack.
                track.name.clear();
                lostAny = true;
            }
        }
        // Assigned, not added, so this must not be called on a tween that has ended, or it could
        // come back to life; `takeOver` makes sure of that through `moves`. A tween that lost
        // nothing goes on, even one without tracks.
        ended = lostAny && std::ranges::all_of(tracks, [](const TweenTrack& track) { return track.name.empty(); });
    }
};

Tweener::Tweener(Ease::Curve defaultEase) : defaultEase(defaultEase) {}
Tweener::~Tweener() = default;

Tweener& Tweener::main() {
    return service<Tweener>();
}

void Tweener::setUp() {
    Runtime::current().addFrameListener({this, &Tweener::onFrame}, Runtime::FrameStage::Animate);
}

void Tweener::tearDown() {
    killAll();
}

void Tweener::to(TargetRef<DisplayObject> target, double duration, const TweenValues& values, TweenOptions options) {
    // Without a target the tracks stay empty, and `animate` throws the error.
    animate(target.object, duration, target.object ? values.tracksFor(*target.object) : std::vector<TweenTrack>{},
            std::move(options));
}

void Tweener::from(TargetRef<DisplayObject> target, double duration, const TweenValues& values, TweenOptions options) {
    to(target, duration, values, std::move(options));
    const std::shared_ptr<Tween> tween = tweens.back();
    // The present value becomes the goal and the given one is set: with x at 10, a wish of 50 sets
    // 50 and moves back to 10. As origins are read later, in `start`, the tween begins at 50, and
    // stands there during a delay.
    for (TweenTrack& track : tween->tracks)
        track.set(std::exchange(track.to, track.get()));
}

void Tweener::animate(TargetRef<Object> target, double duration, std::vector<TweenTrack> tracks, TweenOptions options) {
    if (!target.object)
        throw TypeError("A tween needs a target.");
    // Comes before the new tween is in the list, which would otherwise be ended with the rest.
    if (options.overwrite == Overwrite::All)
        killTweensOf(target.object);
    if (!options.ease)
        options.ease = defaultEase;
    const auto tween =
        std::make_shared<Tween>(Tween{weak(target.object), std::move(tracks), std::move(options), duration});
    tweens.push_back(tween);
    // Taking over at once keeps an older tween from completing in the frame before this one first moves.
    if (tween->options.delay <= 0)
        takeOver(*tween);
}

bool Tweener::isTweening(TargetRef<const Object> target) const {
    return target.object && std::ranges::any_of(tweens, [&](const auto& tween) { return tween->moves(target.object); });
}

void Tweener::killTweensOf(TargetRef<const Object> target) {
    for (const auto& tween : tweens)
        tween->ended |= tween->moves(target.object);
}

void Tweener::killAll() {
    for (const auto& tween : tweens)
        tween->ended = true;
}

// The list may be reallocated while a callback adds to it, but the tweens themselves stay put,
// because the list holds pointers.
void Tweener::onFrame() {
    // Callbacks may add tweens; those wait for the next frame.
    for (size_t index = 0, count = tweens.size(); index < count; ++index)
        Runtime::current().guarded([&] { advance(*tweens[index]); });
    std::erase_if(tweens, [](const auto& tween) { return tween->ended; });
}

void Tweener::advance(Tween& tween) {
    // Held to the end of the call, so that the target outlives the setters and callbacks even if
    // one of them drops the last other pointer to it.
    const std::shared_ptr<Object> target = tween.target.lock();
    tween.ended |= !target || target->isDestroyed();
    // Counted before the time is read, so the first frame a tween sees is frame 1.
    ++tween.framesSeen;
    if (tween.ended || tween.elapsed() + TIME_TOLERANCE < 0)
        return;
    if (!tween.started)
        start(tween);

    const double progress = tween.progress();
    // `ended` is looked at again before each track, since a setter may kill the tween. At progress
    // 1 `std::lerp` gives exactly `to`.
    for (size_t index = 0; index < tween.tracks.size() && !tween.ended; ++index)
        if (const TweenTrack& track = tween.tracks[index]; !track.name.empty())
            track.set(std::lerp(tween.origins[index], track.to, progress));
    if (!tween.ended)
        tween.options.onUpdate();
    if (!tween.ended && tween.isOver()) {
        // Set first, so that in `onComplete` the tween no longer counts as running and a new one
        // for the target does not have to take over from it.
        tween.ended = true;
        tween.options.onComplete();
    }
}

void Tweener::start(Tween& tween) {
    tween.started = true;
    // Older tweens give way before the origins are read, and `onStart` comes after both.
    takeOver(tween);
    for (TweenTrack& track : tween.tracks) {
        const double origin = tween.origins.emplace_back(track.get());
        // The remainder lies within -180 to 180: from 350 to 10 it is 20, so the goal becomes 370.
        if (track.shortestTurn)
            track.to = origin + std::remainder(track.to - origin, 360);
    }
    tween.options.onStart();
}

void Tweener::takeOver(const Tween& tween) {
    if (tween.options.overwrite == Overwrite::None)
        return;
    const Object* target = tween.target.lock().get();
    bool older = true;
    // The list is in order of creation, so those before `tween` are older. They yield once their
    // delay is over, started or not; a younger one yields only if it has started, as it will
    // otherwise take over itself when it does.
    for (const auto& other : tweens) {
        if (other.get() == &tween)
            older = false;
        else if (other->moves(target) && (other->started || (older && other->elapsed() >= 0)))
            other->yieldTo(tween);
    }
}

} // namespace ks::inline platform
