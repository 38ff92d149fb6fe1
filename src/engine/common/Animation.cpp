/*
 * Plays frames on the `Playhead` clock and writes the current pose into the bound display objects.
 * Setters, frame changes and new bindings only raise `_invalidated`; the next `advanceTime` clears
 * it and writes the whole pose once.
 */
#include "engine/common/Animation.h"

#include "math/MathEx.h"
#include "platform/display/DisplayObject.h"

#include <pugixml.hpp>

namespace ks::engine {

std::shared_ptr<Animation> Animation::clone() const {
    auto copy = std::make_shared<Animation>(std::trunc(fps()));
    copy->loop = loop;
    copy->setOffset(_offset);
    // The copy holds the same frame pointers, so the constant records are shared, not duplicated.
    for (int i = 0; i < numFrames(); ++i)
        copy->addFrame(_frames[i], getFrameDuration(i));
    return copy;
}

void Animation::fromXML(pugi::xml_node element) {
    for (const auto& frame : readAnimationFrames(element))
        addFrame(frame);
}

void Animation::addFrameAt(int index, AnimationFramePtr frame, Seconds duration) {
    // The duration goes in at the same index as the frame, to keep the two lists aligned. `index`
    // must lie between 0 and the number of frames.
    insertFrameTime(index, duration);
    _frames.insert(_frames.begin() + index, std::move(frame));
    _invalidated = true;
}

const AnimationFrame* Animation::getAnimationFrame(int index) const {
    return index >= 0 && index < numFrames() ? _frames[index].get() : nullptr;
}

void Animation::setPartDisplayObject(std::string_view part, std::shared_ptr<DisplayObject> object) {
    _partObjects[std::string(part)] = std::move(object);
    _invalidated = true;
}

void Animation::advanceTime(Seconds step) {
    Playhead::advanceTime(step);
    // The base has moved first, so a frame change it signals is posed in this same call. The flag
    // is cleared before posing, so a change raised meanwhile waits for the next call.
    if (std::exchange(_invalidated, false))
        updatePartGraphics();
}

void Animation::updatePartGraphics() {
    const AnimationFrame* frame = getAnimationFrame(currentFrame());
    if (!frame)
        return;
    // Turns about the origin, then moves: at half a turn with the origin at (100, 50) and no
    // offset, a part at (10, 0) lands on (90, 50).
    const Matrix placing = Matrix::rotation(_rotation).translate(_offset.x + _origin.x, _offset.y + _origin.y);
    // A bound object whose part is not in this frame keeps its last pose.
    for (const AnimationPart& part : frame->parts) {
        const auto bound = _partObjects.find(part.name);
        if (bound == _partObjects.end() || !bound->second)
            continue;
        DisplayObject& object = *bound->second;
        object.setPosition(placing.transform({part.x, part.y}));
        // The figure's angle is in radians and the part's in degrees, so they are summed in
        // radians and converted back.
        object.setRotation(toDegrees(_rotation + math::MathEx::degToRad(part.rotation)));
        object.setScale(part.scaleX, part.scaleY);
        object.setAlpha(part.alpha);
        object.setVisible(part.visible);
    }
}

} // namespace ks::engine
