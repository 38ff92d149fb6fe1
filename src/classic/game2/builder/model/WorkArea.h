#pragma once

#include "classic/game2/builder/controls/ZoomRange.h"
#include "classic/game2/enums/Landscape.h"
#include "classic/game2/utils/CameraSprite.h"
#include "classic/game2/utils/TextureTerrain.h"
#include "platform/library/MovieClip.h"

#include <memory>

namespace ks::classic::game2 {

class GameContext;
class ParallaxBackground;

/// The scene in which a castle is built: sky, scenery, live terrain, the world with its camera and grid, and the
/// weather. The builder screen owns it.
class WorkArea {
public:
    /// Its place on the screen.
    static constexpr Rectangle editingScreenArea{110, 0, 690, 510};
    static constexpr ZoomRange zoomRange{.minZoom = 0.625, .maxZoom = 1.5};
    /// World units.
    static constexpr double gridWidth = 5, gridHeight = 5;

    WorkArea(const GameContext& context, std::shared_ptr<MovieClip> holder);

    /// Shows the five layers; the heights are the terrain's own.
    void renderBackground(const Landscape& landscape);
    /// Brings the terrain and the scenery in line with the world's camera.
    void updateCamera();
    /// Once a frame.
    void render();

    /// Shows the lines if both flags ask for them.
    void renderGrid();
    void clearGrid() { grid->setVisible(false); }
    /// Cut towards zero: to the grid, or with snapping off to whole units.
    Point snapped(Point point) const;

    std::shared_ptr<BitmapData> takeThumbnail() const;

    const std::shared_ptr<CameraSprite> world;
    const std::shared_ptr<TextureTerrain> terrain;
    bool gridOn = true, showGrid = false;

private:
    void drawGrid();

    const GameContext& context;
    std::shared_ptr<MovieClip> holder;
    std::shared_ptr<Shape> grid;
    std::shared_ptr<DisplayObject> sky;
    std::shared_ptr<ParallaxBackground> parallax;
    std::shared_ptr<MovieClip> weather;
};

} // namespace ks::classic::game2
