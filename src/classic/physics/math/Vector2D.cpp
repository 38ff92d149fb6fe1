/*
 * Holds the vector operations that need text, degrees or an edition. Turning goes through radians
 * to a cosine and sine pair, which rotateByVector applies.
 */
#include "classic/physics/math/Vector2D.h"

#include "math/MathEx.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <numbers>

namespace ks::classic::physics {

std::optional<Vector2D> Vector2D::fromString(std::string_view text) {
    // Checked before splitting, so that "1:2:3" is refused rather than cut at its first colon.
    if (std::ranges::count(text, ':') != 1)
        return std::nullopt;
    const size_t colon = text.find(':');
    const Vector2D parsed{parseLeadingNumber(text.substr(0, colon)), parseLeadingNumber(text.substr(colon + 1))};
    if (std::isnan(parsed.x) || std::isnan(parsed.y))
        return std::nullopt;
    return parsed;
}

VertexList Vector2D::createVectorArray(int count) {
    // A negative count would turn into a huge unsigned size, so it gives an empty list instead.
    return VertexList(std::max(count, 0));
}

double Vector2D::getAngle() const {
    return std::atan2(y, x) * math::MathEx::RAD2DEG;
}

Vector2D Vector2D::rotate(double degrees, const Edition& edition) const {
    const double radians = edition.exactDegrees ? degrees * std::numbers::pi / 180 : degrees * math::MathEx::DEG2RAD;
    return rotateByVector(forAngle(radians));
}

Vector2D& Vector2D::rotateAbout(double degrees, Vector2D centre, const Edition& edition) {
    return *this = centre + (*this - centre).rotate(degrees, edition);
}

Vector2D& Vector2D::clampMax(double max) {
    const double length = magnitude();
    // With a max of 5, (6, 8) has length 10 and is halved to (3, 4). A zero vector skips the
    // division for a max of 0 or more.
    return length > max ? *this *= max / length : *this;
}

std::string Vector2D::toString(const Edition& edition) const {
    if (edition.compactVectorText)
        return numberText(x) + ":" + numberText(y);
    return "(x=" + numberText(x) + ", y=" + numberText(y) + ")";
}

} // namespace ks::classic::physics
