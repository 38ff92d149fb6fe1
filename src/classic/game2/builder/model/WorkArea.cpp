/*
 * Stacks the scene inside one clipped holder, from back to front: sky, parallax, terrain, world,
 * weather. The world's camera leads, and `updateCamera` copies its view to the terrain and
 * parallax. `renderBackground` must run once before `updateCamera`, as the constructor leaves the
 * parallax null. Later calls replace sky, parallax and weather but keep the terrain and world
 * objects.
 */
#include "classic/game2/builder/model/WorkArea.h"

#include "classic/game2/builder/BuilderEdition.h"
#include "classic/game2/utils/ParallaxBackground.h"
#include "classic/game2/utils/Scenery.h"
#include "platform/display/BitmapData.h"

#include <cmath>

namespace ks::classic::game2 {
namespace {

constexpr Rectangle WORLD = KPS2Globals::worldArea;
constexpr int THUMBNAIL_WIDTH = 135, THUMBNAIL_HEIGHT = 90;
constexpr double HORIZON_ALPHA = 0.2;
/// No line is drawn thinner than a pixel, so the grid's hairlines are made faint instead.
constexpr double HAIRLINE_COVERAGE = 0.25;

} // namespace

WorkArea::WorkArea(const GameContext& context, std::shared_ptr<MovieClip> clip)
    : world(make<CameraSprite>(editingScreenArea.width, editingScreenArea.height)), terrain(make<TextureTerrain>()),
      context(context), holder(std::move(clip)), grid(make<Shape>()) {
    holder->setScrollRect(Rectangle{0, 0, editingScreenArea.width, editingScreenArea.height});

    holder->addChild(terrain)->init(EnvironmentMaterial::getTexture(context.library(), Landscape{}.terrain));
    terrain->setMinMaxHeight(KPS2Globals::terrainMinHeight, KPS2Globals::terrainMaxHeight);
    terrain->renderHorizonLine(1, 0xFFFFFF, HORIZON_ALPHA);

    holder->addChild(world)->cameraEdge = WORLD;
    world->lookAt({WORLD.left(), WORLD.bottom()}, zoomRange.minZoom);
    world->addChild(grid);
    // The lines are drawn once as a child of the world, so they follow its camera; afterwards only
    // their visibility changes.
    drawGrid();
    clearGrid();
}

void WorkArea::renderBackground(const Landscape& landscape) {
    destroyAndReset(sky);
    sky = Scenery::createSky(context, landscape);
    sky->setWidth(editingScreenArea.width);
    sky->setHeight(editingScreenArea.height);
    // Places 0 and 1 put sky and parallax behind the terrain, which was added earlier, while
    // `addChild` puts the weather in front.
    holder->addChildAt(sky, 0);

    destroyAndReset(parallax);
    // The width covers the widest view: 690 / 0.625 = 1104 world units.
    parallax = Scenery::createParallax(context, landscape, editingScreenArea.width / zoomRange.minZoom);
    holder->addChildAt(parallax, 1);

    destroyAndReset(weather);
    weather = Scenery::createWeather(context, landscape);
    if (weather)
        holder->addChild(weather);

    terrain->setTexture(EnvironmentMaterial::getTexture(context.library(), landscape.terrain));
    // Terrain and world share one tint, so the pieces match the ground.
    terrain->setColorTransform(ColorTransform::multiply(landscape.tint()));
    world->setColorTransform(terrain->colorTransform());
    // The new parallax has not followed the camera yet.
    updateCamera();
    render();
}

void WorkArea::updateCamera() {
    terrain->setMatrix(world->matrix());
    parallax->follow(*world);
}

void WorkArea::render() {
    terrain->render();
    // Where the edition does not tie weather to quality, its visibility and playback are left
    // alone.
    if (!weather || !BuilderEdition::of(context).weatherNeedsHighQuality)
        return;
    weather->setVisible(context.quality == GameQuality::High);
    if (weather->visible())
        weather->play();
    else
        weather->stop();
}

void WorkArea::drawGrid() {
    Graphics& lines = grid->graphics();
    lines.lineStyle(0, 0x000000, BuilderEdition::of(context).gridAlpha * HAIRLINE_COVERAGE);
    for (double x = 0; x < WORLD.width; x += gridWidth) {
        lines.moveTo(x, 0);
        lines.lineTo(x, WORLD.height);
    }
    for (double y = 0; y < WORLD.height; y += gridHeight) {
        lines.moveTo(0, y);
        lines.lineTo(WORLD.width, y);
    }
}

void WorkArea::renderGrid() {
    grid->setVisible(gridOn && showGrid);
}

Point WorkArea::snapped(Point point) const {
    const Point step = gridOn ? Point{gridWidth, gridHeight} : Point{1, 1};
    // With the grid on, 13 becomes 10 and -3 becomes 0; with it off, 13.7 becomes 13.
    return {std::trunc(point.x / step.x) * step.x, std::trunc(point.y / step.y) * step.y};
}

std::shared_ptr<BitmapData> WorkArea::takeThumbnail() const {
    // The scale comes from the width alone, 135 / 690. The scene's 510 units then take nearly 100
    // rows, of which the picture holds the top 90.
    const double scale = THUMBNAIL_WIDTH / editingScreenArea.width;
    auto picture = std::make_shared<BitmapData>(THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT, false);
    picture->draw(*holder, {.matrix = Matrix::scaling(scale, scale)});
    return picture;
}

} // namespace ks::classic::game2
