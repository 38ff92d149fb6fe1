#pragma once

#include "engine/dynamics/Bundle.h"
#include "maps/display/MapEntityRenderer.h"

namespace ks::inline platform {
class MouseEvent;
}

namespace ks::maps {

/// Makes the regions of an island's clip lead to their areas, labels them, and greys those that are locked. For a
/// region R the clip has the children R (the shape to click), R_map (its picture) and R_name (its label).
class MapIslandRenderer : public MapEntityRenderer {
public:
    using MapEntityRenderer::MapEntityRenderer;

    void activate() override;
    void deserialize(const engine::Bundle& bundle) override;

protected:
    void tearDown() override;

private:
    void setUpRegion(MovieClip& island, const std::string& name);
    void openRegion(MovieClip& region);
    std::string areaOf(const MouseEvent& event) const;

    void handleClick(MouseEvent& event);
    void handleRollOver(MouseEvent& event);
    void handleRollOut(MouseEvent& event);

    /// From the name of a region to that of its area.
    engine::Bundle buttonToMapArea;
};

} // namespace ks::maps
