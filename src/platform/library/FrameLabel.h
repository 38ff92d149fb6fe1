#pragma once

#include <string>

namespace ks::inline platform {

/// A name for a frame of a clip.
struct FrameLabel {
    std::string name;
    int frame;
};

} // namespace ks::inline platform
