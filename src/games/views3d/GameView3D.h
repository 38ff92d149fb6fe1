#pragma once

#include "engine/views3d/GpuView.h"
#include "platform/sprites/Image.h"

#include <string_view>
#include <vector>

namespace ks::games {

/// The view of a castle, in a level and in the editor: a GPU view with a sky that stays behind whatever the camera
/// does.
class GameView3D : public engine::GpuView {
public:
    using GpuView::GpuView;

    /// Replaces the sky by tiles of a texture asset. An empty key, or an asset of another kind, gives no sky.
    void createSkyLayer(std::string_view assetKey);
    void removeSkyLayer();
    /// From left to right.
    const std::vector<std::shared_ptr<Image>>& skyLayer() const { return _skyLayer; }

    /// Draws the sky and the world as they are now.
    void drawToBitmpaData(BitmapData& bitmap) const;
    /// Knocks the camera aside and lets it spring back, unless it is moving already.
    void shakeCamera(double minX, double minY, double maxX, double maxY);

protected:
    void tearDown() override;

private:
    std::vector<std::shared_ptr<Image>> _skyLayer;
};

} // namespace ks::games
