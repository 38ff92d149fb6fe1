/*
 * Builds boxes from opposite corners, and derives the inverse, scale and bounds of affine
 * transforms.
 */
#include "platform/core/Geometry.h"

#include <algorithm>

namespace ks::inline platform {

Rectangle Rectangle::between(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

Rectangle Rectangle::intersection(const Rectangle& other) const {
    const Point from{std::max(x, other.x), std::max(y, other.y)};
    const Point to{std::min(right(), other.right()), std::min(bottom(), other.bottom())};
    // Boxes that only touch give the zero rectangle: x ranges 0 to 10 and 10 to 20 put both ends
    // at 10.
    return from.x < to.x && from.y < to.y ? between(from, to) : Rectangle{};
}

Rectangle Rectangle::united(const Rectangle& other) const {
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

void extend(std::optional<Rectangle>& bounds, const std::optional<Rectangle>& more) {
    if (more)
        bounds = bounds ? bounds->united(*more) : *more;
}

Matrix Matrix::rotation(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::inverted() const {
    // A determinant that is zero, subnormal, infinite or NaN ends here, before the divisions
    // below.
    if (!isInvertible())
        return translation(-tx, -ty);
    const double det = determinant();
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

double Matrix::largestScale() const {
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

// Moves one corner and the two edge vectors, then shifts the corner by their negative parts. A 10
// by 20 box at the origin under {0, 1, -1, 0, 0, 0} has edges (0, 10) and (-20, 0), which gives x
// -20, y 0, width 20 and height 10.
Rectangle Matrix::transformBounds(const Rectangle& box) const {
    const Point corner = transform(box.topLeft());
    const Point across{a * box.width, b * box.width};
    const Point down{c * box.height, d * box.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

} // namespace ks::inline platform
