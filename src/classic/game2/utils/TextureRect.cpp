/*
 * Paints a box centred on the origin with a texture, and on request a bevelled edge over it. The
 * static `paint` does the drawing for sprites and loose shapes alike. A sprite keeps its texture
 * and tiling, so that `render` can draw it again after a change.
 */
#include "classic/game2/utils/TextureRect.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

constexpr Rgb INK = 0x33221A, SUNLIGHT = 0xFFF6D8, SHADE = 0x21142E;
constexpr double EDGE_WIDTH = 1.2;

// All boxes go into one fill, which is what lets an inner box cut a hole in an outer one.
void fill(Graphics& surface, Rgb colour, double alpha, std::initializer_list<Rectangle> boxes) {
    surface.beginFill(colour, alpha);
    for (const Rectangle& box : boxes)
        surface.drawRect(box);
    surface.endFill();
}

void paintEdge(Graphics& surface, const Rectangle& box) {
    // The sixth keeps the edge in proportion on small boxes: one 3 wide gets 0.5 instead of 1.2.
    const double edge = std::min({EDGE_WIDTH, box.width / 6, box.height / 6});
    const Rectangle face = box.inflated(-edge, -edge);
    // Lacks a strip at the right and bottom of the face. Cut out in place, it leaves those two
    // sides for the shade; moved by one edge, it leaves the left and top for the light.
    const Rectangle shortened{face.x, face.y, face.width - edge, face.height - edge};
    // A rectangle inside another is a hole in it.
    fill(surface, SUNLIGHT, 0.35, {face, shortened.translated({edge, edge})});
    fill(surface, SHADE, 0.3, {face, shortened});
    fill(surface, INK, 1, {box, face});
}

/// How much the texture is stretched along one side by starting `inset` into it.
double stretch(double scale, double inset) {
    // Keeps the texture's far edge in place: at scale 1 and inset 0.1, the remaining 0.9 is
    // stretched by 1 / 0.9 to fill the whole side. A scale no larger than the inset would divide
    // by zero or turn negative, so it is not stretched.
    return scale > inset ? scale / (scale - inset) : 1;
}

} // namespace

TextureRect::TextureRect(std::shared_ptr<BitmapData> texture, const Tiling& tiling, bool autoRender) {
    init(std::move(texture), tiling, autoRender);
}

void TextureRect::init(std::shared_ptr<BitmapData> texture, const Tiling& newTiling, bool autoRender) {
    // A null texture changes nothing, so an earlier picture and its tiling stay.
    if (!texture)
        return;
    bitmapFill = std::move(texture);
    tiling = newTiling;
    rendersAtOnce = autoRender;
    render();
}

void TextureRect::render() {
    // Clearing first makes a repeated render replace the picture instead of piling up on it.
    graphics().clear();
    if (bitmapFill)
        paint(graphics(), bitmapFill, tiling);
}

void TextureRect::tearDown() {
    bitmapFill.reset();
    Sprite::tearDown();
}

double TextureRect::textureWidth() const {
    return bitmapFill ? bitmapFill->width() : 0;
}

double TextureRect::textureHeight() const {
    return bitmapFill ? bitmapFill->height() : 0;
}

void TextureRect::setTexScaleX(double scale) {
    tiling.scaleX = scale;
    // With automatic rendering off, the new scale shows only after `render`.
    if (rendersAtOnce)
        render();
}

void TextureRect::setTexScaleY(double scale) {
    tiling.scaleY = scale;
    if (rendersAtOnce)
        render();
}

void TextureRect::paint(Graphics& surface, const std::shared_ptr<BitmapData>& texture, const Tiling& tiling) {
    const double width = texture->width() * tiling.scaleX, height = texture->height() * tiling.scaleY;
    const Rectangle box{-width / 2, -height / 2, width, height};
    // The order matters: the inset is taken off in the texture's own pixels, then the rest is
    // stretched from that corner, and last moved to the box's top-left.
    const Matrix placement = Matrix::translation(-tiling.inset * texture->width(), -tiling.inset * texture->height())
                                 .scale(stretch(tiling.scaleX, tiling.inset), stretch(tiling.scaleY, tiling.inset))
                                 .translate(box.x, box.y);
    surface.beginBitmapFill(texture, placement, tiling.repeat, true);
    surface.drawRect(box);
    surface.endFill();
    // Comes after the texture, which would otherwise cover it.
    if (tiling.edged)
        paintEdge(surface, box);
}

std::shared_ptr<Shape> TextureRect::getAsShape(const std::shared_ptr<BitmapData>& texture, const Tiling& tiling) {
    auto shape = make<Shape>();
    paint(shape->graphics(), texture, tiling);
    return shape;
}

} // namespace ks::classic::game2
