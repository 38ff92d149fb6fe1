#pragma once

#include "engine/display/DisplayObjectRenderer.h"

namespace ks::inline platform {
class MovieClip;
}

namespace ks::maps {

/// Shows a `MapEntity`, at its scale.
class MapEntityRenderer : public engine::DisplayObjectRenderer {
public:
    using DisplayObjectRenderer::DisplayObjectRenderer;

    void update(Millis dt, Millis step) override;

protected:
    /// Those of the display objects that have frames.
    std::vector<MovieClip*> clips() const;
};

} // namespace ks::maps
