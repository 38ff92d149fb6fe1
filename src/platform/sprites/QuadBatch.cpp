/*
 * Draws one texture once per quad, in list order, and measures the area the quads cover, placing
 * them alike for both.
 */
#include "platform/sprites/QuadBatch.h"

#include "platform/display/Painter.h"

namespace ks::inline platform {

void QuadBatch::setBlendFactors(std::string_view source, std::string_view destination) {
    // Tested first, so "destinationColor" with "one" gives Multiply, not Add.
    if (source == "destinationColor" || destination == "sourceColor")
        setBlendMode(BlendMode::Multiply);
    else if (destination == "one")
        setBlendMode(BlendMode::Add);
    else if (destination == "oneMinusSourceColor")
        setBlendMode(BlendMode::Screen);
    else
        setBlendMode(BlendMode::Normal);
}

Matrix QuadBatch::placementOf(const Quad& quad) const {
    // Centring comes first, so that scale and turn act about the middle: at scale 2, the top left
    // corner of a 100 by 50 texture goes to (-50, -25), then (-100, -50).
    return Matrix::translation(-texture.width() / 2, -texture.height() / 2)
        .scale(quad.scale, quad.scale)
        .rotate(quad.radians)
        .translate(quad.position.x, quad.position.y);
}

void QuadBatch::paint(Painter& painter) const {
    if (texture)
        for (const Quad& quad : quads)
            painter.drawTexture(texture, placementOf(quad), {quad.color, quad.alpha}, true);
}

std::optional<Rectangle> QuadBatch::contentBounds() const {
    // Stays empty without quads.
    std::optional<Rectangle> bounds;
    for (const Quad& quad : quads)
        extend(bounds, placementOf(quad).transformBounds({0, 0, texture.width(), texture.height()}));
    return bounds;
}

} // namespace ks::inline platform
