#pragma once

#include "maps/display/MapEntityRenderer.h"

namespace ks::maps {

/// Passes the pointer on to its `Node`. In the map editor it draws the node's links instead.
class NodeRenderer : public MapEntityRenderer {
public:
    using MapEntityRenderer::MapEntityRenderer;

    void activate() override;
    void deactivate() override;
    void render(engine::View& view) override;

protected:
    bool isEditing() const;
};

} // namespace ks::maps
