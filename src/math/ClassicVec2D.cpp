#include "math/ClassicVec2D.h"

#include "math/MathEx.h"
#include "platform/core/Numbers.h"

#include <cmath>

namespace ks::math {

void KPS1BZ_Vec2D::rotate(Vec2D& v, double degrees) {
    const double length = v.length();
    const double direction = std::atan2(v.y, v.x) + MathEx::degToRad(degrees);
    v = {std::cos(direction) * length, std::sin(direction) * length};
}

std::string KPS1BZ_Vec2D::toString(Vec2D v) {
    return "(x:" + numberText(v.x) + ", y:" + numberText(v.y) + ")";
}

} // namespace ks::math
