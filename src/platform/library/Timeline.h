#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Value.h"
#include "platform/library/FrameLabel.h"
#include "platform/library/TimelineLayer.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ks::inline platform {

class MovieClip;

/// What all instances of a symbol have in common. Owned by the library.
struct Timeline {
    template <class What>
    struct AtFrame {
        int frame;
        What what;
    };

    /// From the form that tools/bake/clips.py writes.
    static Timeline parse(std::string_view symbol, const Value& source);
    static Timeline ofPicture(std::string_view picture);

    std::string symbol;
    int frames = 1;
    /// In the order of their frames.
    std::vector<FrameLabel> labels;
    /// From the bottom up.
    std::vector<TimelineLayer> layers;

    std::vector<int> stops;
    std::vector<AtFrame<int>> jumps;
    std::vector<AtFrame<std::string>> sounds;
    std::vector<AtFrame<std::function<void(MovieClip&)>>> scripts;

    std::optional<Rectangle> mask;
    bool isButton = false;
    Value data;
};

} // namespace ks::inline platform
