/*
 * Turns the values wished for a display object into tracks, which a tween then reads and sets
 * without knowing the property behind them. `tracksFor` skips the values that are not given and
 * binds the others to the object's getters and setters, with helpers for those that need more than
 * one setter call or a conversion. The functions made here refer to the object without owning it,
 * so they must not be called after it is gone.
 */
#include "platform/tween/TweenTrack.h"

#include "platform/core/Numbers.h"
#include "platform/display/DisplayObject.h"
#include "platform/library/MovieClip.h"

namespace ks::inline platform {
namespace {

constexpr std::pair<const char*, double ColorTransform::*> COLOR_PARTS[] = {
    {"redMultiplier", &ColorTransform::redMultiplier},   {"greenMultiplier", &ColorTransform::greenMultiplier},
    {"blueMultiplier", &ColorTransform::blueMultiplier}, {"redOffset", &ColorTransform::redOffset},
    {"greenOffset", &ColorTransform::greenOffset},       {"blueOffset", &ColorTransform::blueOffset}};

TweenTrack colorTrack(DisplayObject& object, const char* name, double ColorTransform::*part, double to) {
    // Reads the whole transform afresh and changes one part, so that what the other colour tracks
    // have set in the same frame stays.
    const auto set = [&object, part](double value) {
        ColorTransform colors = object.colorTransform();
        colors.*part = value;
        object.setColorTransform(colors);
    };
    return {name, [&object, part] { return object.colorTransform().*part; }, set, to};
}

TweenTrack frameTrack(MovieClip& clip, double to) {
    // The tween gives fractions, which are rounded because a clip stands on whole frames.
    return {"frame", [&clip] { return clip.currentFrame(); },
            [&clip](double value) { clip.gotoAndStop(toInt32(roundHalfUp(value))); }, to};
}

// Named like the plain alpha track, so the two compete. A curve that swings below 0 hides the
// object too.
TweenTrack autoAlphaTrack(DisplayObject& object, double to) {
    const auto set = [&object](double value) {
        object.setAlpha(value);
        object.setVisible(value > 0);
    };
    return {"alpha", [&object] { return object.alpha(); }, set, to};
}

} // namespace

// Holds a reference to `number`, which must outlive the track.
TweenTrack TweenTrack::of(std::string name, double& number, double to) {
    return {std::move(name), [&number] { return number; }, [&number](double value) { number = value; }, to};
}

std::vector<TweenTrack> TweenValues::tracksFor(DisplayObject& object) const {
    std::vector<TweenTrack> tracks;
    const auto add = [&](const char* name, std::optional<double> to, double (DisplayObject::*get)() const,
                         void (DisplayObject::*set)(double), bool shortestTurn = false) {
        if (to)
            tracks.push_back({name, std::bind_front(get, &object), std::bind_front(set, &object), *to, shortestTurn});
    };
    add("x", x, &DisplayObject::x, &DisplayObject::setX);
    add("y", y, &DisplayObject::y, &DisplayObject::setY);
    // An axis's own value goes before the common one: `scale` 2 with `scaleY` 1 gives 2 across and
    // 1 down.
    add("scaleX", scaleX ? scaleX : scale, &DisplayObject::scaleX, &DisplayObject::setScaleX);
    add("scaleY", scaleY ? scaleY : scale, &DisplayObject::scaleY, &DisplayObject::setScaleY);
    add("width", width, &DisplayObject::width, &DisplayObject::setWidth);
    add("height", height, &DisplayObject::height, &DisplayObject::setHeight);
    add("rotation", rotation, &DisplayObject::rotation, &DisplayObject::setRotation);
    // Shares its name with the plain rotation, so a newer turn of either kind takes over from an
    // older one.
    add("rotation", shortRotation, &DisplayObject::rotation, &DisplayObject::setRotation, true);
    add("alpha", alpha, &DisplayObject::alpha, &DisplayObject::setAlpha);
    if (autoAlpha)
        tracks.push_back(autoAlphaTrack(object, *autoAlpha));
    // Throws `std::bad_cast` for an object that is no clip, before a tween has been made.
    if (frame)
        tracks.push_back(frameTrack(dynamic_cast<MovieClip&>(object), *frame));
    if (color)
        for (const auto& [name, part] : COLOR_PARTS)
            tracks.push_back(colorTrack(object, name, part, (*color).*part));
    return tracks;
}

} // namespace ks::inline platform
