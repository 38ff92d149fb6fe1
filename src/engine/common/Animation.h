#pragma once

#include "engine/common/AnimationFrame.h"
#include "engine/common/Playhead.h"
#include "platform/core/Geometry.h"

#include <map>

namespace ks::inline platform {
class DisplayObject;
}

namespace ks::engine {

/// A cut-out figure's movement: it plays a list of frames and writes each pose into the display object bound to the
/// part's name. Poses are not blended. Owned by its renderer, which also owns the display objects.
class Animation : public Playhead {
public:
    explicit Animation(double fps = 12) : Playhead(fps) {}

    /// The same frames, timing and offset, at the start, unplaced and with no parts bound. Its rate is the whole part
    /// of this one's, so a rate below 1 throws `ArgumentError`.
    std::shared_ptr<Animation> clone() const;

    void fromXML(pugi::xml_node element);
    /// A negative duration means that of the frame rate.
    void addFrame(AnimationFramePtr frame, Seconds duration = -1) { addFrameAt(numFrames(), frame, duration); }
    void addFrameAt(int index, AnimationFramePtr frame, Seconds duration = -1);
    /// Null outside the frames.
    const AnimationFrame* getAnimationFrame(int index) const;

    /// Null stops posing the part.
    void setPartDisplayObject(std::string_view part, std::shared_ptr<DisplayObject> object);

    /// Also writes the poses if anything has changed, playing or not.
    void advanceTime(Seconds step) override;

    double x() const { return _origin.x; }
    double y() const { return _origin.y; }
    /// In radians.
    double rotation() const { return _rotation; }
    /// Added after the rotation, so it is not turned.
    Point offset() const { return _offset; }
    void setX(double x) { change(_origin.x, x); }
    void setY(double y) { change(_origin.y, y); }
    void setRotation(double radians) { change(_rotation, radians); }
    void setOffset(Point offset) { change(_offset, offset); }

protected:
    virtual void updatePartGraphics();

private:
    void frameChanged() override { _invalidated = true; }

    template <class T>
    void change(T& field, T value) {
        field = value;
        _invalidated = true;
    }

    std::vector<AnimationFramePtr> _frames;
    std::map<std::string, std::shared_ptr<DisplayObject>, std::less<>> _partObjects;
    Point _origin;
    Point _offset;
    double _rotation = 0;
    bool _invalidated = true;
};

using AnimationPtr = std::shared_ptr<Animation>;

} // namespace ks::engine
