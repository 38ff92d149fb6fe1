#pragma once

#include "engine/views/LayeredView.h"

namespace ks::engine {

/// Shows a world on the display list alone, as the world map does. From the bottom up its container holds
/// `displayListLayer` with the renderers' objects, `drawLayer` and `hudLayer`.
class DisplayObjectView : public LayeredView {
public:
    DisplayObjectView(double x, double y, double width, double height);

    void update(Millis dt) override;

    /// For drawing in world coordinates. It is cleared at the start of each render.
    const std::shared_ptr<Sprite> drawLayer;

protected:
    Sprite& overlay() const override { return *drawLayer; }
};

} // namespace ks::engine
