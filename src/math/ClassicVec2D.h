#pragma once

#include "math/Vec2D.h"

#include <cstdint>
#include <memory>

namespace ks::inline platform {
class Sprite;
}

namespace ks::math {

/// The vector operations that classic game 1's expansion does differently from `Vec2D`.
struct KPS1BZ_Vec2D {
    /// Points from the first position to the second.
    static Vec2D vecBetweenPoints(Point p1, Point p2) { return Vec2D::vecBetweenPoints(p2, p1); }
    /// Turns through the polar form, which differs from `Vec2D::rotate` in the last bits.
    static void rotate(Vec2D& v, double degrees);
    static std::string toString(Vec2D v);
    /// A new sprite that shows `v` as a line from its origin.
    static std::shared_ptr<Sprite> draw(Vec2D v, std::uint32_t colour = 0xFF0000, double thickness = 1,
                                        Point position = {});
};

/// The base edition of classic game 1 also measures these two from the first position to the second.
struct KPS1_Vec2D : KPS1BZ_Vec2D {
    static Vec2D vecBetween(double x1, double y1, double x2, double y2) { return Vec2D::vecBetween(x2, y2, x1, y1); }
    static double angleBetween(Vec2D a, Vec2D b) { return Vec2D::angleBetween(b, a); }
};

/// Both editions of classic game 2 differ only in drawing.
struct KPS2_Vec2D {
    static void draw(Vec2D v, Graphics& surface, double x = 0, double y = 0, std::uint32_t colour = 0xFFFFFF);
};

} // namespace ks::math
