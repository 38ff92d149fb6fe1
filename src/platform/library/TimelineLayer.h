#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Value.h"

#include <memory>
#include <vector>

namespace ks::inline platform {

class DisplayObject;
class Library;

/// From a list of x, y, width and height.
Rectangle rectangleOf(const Value& list);

/// One child of a timeline: what it is, in which frames it is there, and how it moves.
class TimelineLayer {
public:
    explicit TimelineLayer(Value source);

    bool isPresent(int frame) const;

    /// A new child, posed for the frame.
    std::shared_ptr<DisplayObject> create(Library& library, int frame) const;

    /// Sets only what differs between the two frames, so the child keeps all else that code did to it.
    void move(DisplayObject& child, int fromFrame, int toFrame) const;

    using Setter = void (*)(DisplayObject&, double);

private:
    struct Span {
        int first;
        int last;
    };
    struct Track {
        double at(int frame) const;

        Setter set;
        int firstFrame;
        std::vector<double> samples;
    };

    std::shared_ptr<DisplayObject> createContent(Library& library) const;

    Value source;
    /// None means all frames.
    std::vector<Span> spans;
    std::vector<Track> tracks;
};

} // namespace ks::inline platform
