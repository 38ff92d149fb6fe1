/*
 * Turns vectors through their polar form, writes them as text and draws them as lines, either on a
 * new sprite or on a given surface.
 */
#include "math/ClassicVec2D.h"

#include "math/MathEx.h"
#include "platform/core/Numbers.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"

#include <cmath>

namespace ks::math {

void KPS1BZ_Vec2D::rotate(Vec2D& v, double degrees) {
    const double length = v.length();
    // The length is kept: (3, 4) turned by 90 degrees becomes about (-4, 3). A zero vector stays
    // zero.
    const double direction = std::atan2(v.y, v.x) + MathEx::degToRad(degrees);
    v = {std::cos(direction) * length, std::sin(direction) * length};
}

std::string KPS1BZ_Vec2D::toString(Vec2D v) {
    return "(x:" + numberText(v.x) + ", y:" + numberText(v.y) + ")";
}

std::shared_ptr<Sprite> KPS1BZ_Vec2D::draw(Vec2D v, std::uint32_t colour, double thickness, Point position) {
    auto sprite = make<Sprite>();
    // The style must be set before the line is drawn.
    sprite->graphics().lineStyle(thickness, colour);
    Vec2D::draw(v, sprite->graphics());
    sprite->setPosition(position);
    return sprite;
}

void KPS2_Vec2D::draw(Vec2D v, Graphics& surface, double x, double y, std::uint32_t colour) {
    surface.lineStyle(1, colour);
    Vec2D::draw(v, surface, x, y);
}

} // namespace ks::math
