/*
 * Paints evenly spaced lines into one bitmap the size of the building area and shows it as a
 * single image. Activation makes that image and takes its corner from the area, so it has to come
 * before a view is entered, which stacks the image on top of the world layer. Each graphics update
 * then moves the image to the renderer's position and sets the bounds to match.
 */
#include "games/display3d/GridRenderer.h"

#include "common/Global.h"
#include "engine/views3d/GpuView.h"
#include "platform/core/Numbers.h"
#include "platform/display/BitmapData.h"

#include <algorithm>

namespace ks::games {

namespace {

constexpr Rectangle AREA = common::Global::DIZERO_BOUNDS;
constexpr int GRID_LAYER = -1;
constexpr std::uint32_t LINE_COLOUR = 0x22FFFFFF;

std::shared_ptr<BitmapData> drawGrid(double spacing) {
    auto picture = std::make_shared<BitmapData>(toInt32(AREA.width), toInt32(AREA.height), true, 0, 1);
    // Written this way round so that NaN is caught as well as 0 and negatives; the picture then
    // stays fully transparent.
    if (!(spacing > 0))
        return picture;
    // Lines that are closer than a pixel cover the same pixels as those a pixel apart.
    spacing = std::max(spacing, 1.0);
    // Only whole spacings count: a width of 100 at a spacing of 30 gives lines at 0, 30 and 60.
    for (int i = 0; i < toInt32(AREA.width / spacing); ++i)
        picture->fillRect({std::floor(i * spacing), 0, 1, AREA.height}, LINE_COLOUR);
    for (int i = 0; i < toInt32(AREA.height / spacing); ++i)
        picture->fillRect({0, std::floor(i * spacing), AREA.width, 1}, LINE_COLOUR);
    return picture;
}

} // namespace

GridRenderer::GridRenderer() {
    layer = GRID_LAYER;
    allowCulling = false;
}

void GridRenderer::activate() {
    if (isActive())
        return;
    if (!graphic)
        graphic = make<Image>(Texture(drawGrid(gridSize)));
    x = AREA.x;
    y = AREA.y;
    Renderer::activate();
}

void GridRenderer::tearDown() {
    destroyAndReset(graphic);
    Renderer::tearDown();
}

void GridRenderer::enterView(engine::View& view) {
    if (Sprite* world = engine::GpuView::worldLayerOf(view); world && graphic)
        view.stackOnTop(*world, graphic);
    Renderer::enterView(view);
}

void GridRenderer::exitView(engine::View& view) {
    // An image that has meanwhile gone to another parent is left there.
    if (graphic && graphic->parent() == engine::GpuView::worldLayerOf(view))
        graphic->removeFromParent();
    Renderer::exitView(view);
}

void GridRenderer::updateGraphics() {
    if (!graphic)
        return Renderer::updateGraphics();
    graphic->setPosition(x, y);
    bounds = {x, y, graphic->width(), graphic->height()};
}

} // namespace ks::games
