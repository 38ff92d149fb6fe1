#pragma once

#include "platform/render/StageRenderer.h"

namespace ks::inline platform {

/// A renderer with a GL context of its own that needs no display, for screenshots. A service of the `Runtime`.
class OffscreenRenderer {
public:
    /// Throws `Error` when there is no OpenGL ES 3.
    OffscreenRenderer();
    ~OffscreenRenderer();

    /// Makes the context current.
    StageRenderer& renderer();

private:
    void* display = nullptr;
    void* context = nullptr;
    std::unique_ptr<StageRenderer> drawer;
};

} // namespace ks::inline platform
