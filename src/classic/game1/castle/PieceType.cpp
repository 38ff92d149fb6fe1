/*
 * Holds the table of pieces and looks them up by code, by index or at random. The table is built
 * at the first request and never changes, so castles can keep plain pointers to its entries.
 */
#include "classic/game1/castle/PieceType.h"

#include "classic/physics/shapes/Polygon.h"
#include "math/MathEx.h"

#include <algorithm>

namespace ks::classic::game1 {
namespace {

// The order is part of the contract: `randomType` picks by index, and other code counts on royalty
// starting at 18. A new row in the middle moves every later index.
std::vector<PieceType> makeTypes() {
    using enum PieceKind;
    using physics::Polygon;
    const auto wall = Polygon::createRectangle(18, 122);
    const auto shortWall = Polygon::createRectangle(18, 60);
    const auto longFloor = Polygon::createRectangle(202, 10);
    const auto floor = Polygon::createRectangle(94, 10);
    const auto shortFloor = Polygon::createRectangle(50, 10);
    // Each row gives code, outline, density, mass and kind. Outline points are measured from the
    // piece's position with y growing downwards, so "c_k" reaches from -35 at the top to 33 at its
    // feet. The materials of one shape share its outline and differ in weight: a full wall has
    // mass 50, 150 or 400, and a short one half of that.
    return {
        {"w_w", wall, 2, 50, WOOD},
        {"w_s", wall, 5, 150, STONE},
        {"w_i", wall, 10, 400, IRON},
        {"ws_w", shortWall, 2, 25, WOOD},
        {"ws_s", shortWall, 5, 75, STONE},
        {"ws_i", shortWall, 10, 200, IRON},
        {"fl_w", longFloor, 2, 50, WOOD},
        {"fl_s", longFloor, 5, 150, STONE},
        {"fl_i", longFloor, 10, 400, IRON},
        {"f_w", floor, 2, 25, WOOD},
        {"f_s", floor, 5, 75, STONE},
        {"f_i", floor, 10, 200, IRON},
        {"fs_w", shortFloor, 2, 12, WOOD},
        {"fs_s", shortFloor, 5, 37, STONE},
        {"fs_i", shortFloor, 10, 100, IRON},
        {"p_t", Polygon::createBlobConvexPoly(3, 48, math::MathEx::degToRad(30)), 2, 100, WOOD},
        {"p_s", {{5, 28}, {5, -13}, {0, -28}, {-5, -13}, {-5, 28}}, 2, 12, WOOD},
        {"p_c", {{8, 23}, {8, -14}, {3, -23}, {-3, -23}, {-8, -14}, {-8, 23}}, 5, 150, STONE},
        {"c_k", {{12, 33}, {23, -14}, {4, -35}, {-6, -35}, {-16, -14}, {-12, 33}}, 2, 25, MAN},
        {"c_q", {{16, 32}, {10, -14}, {2, -34}, {-6, -34}, {-13, -10}, {-17, 32}}, 2, 25, WOMAN},
        {"c_p", {{17, 32}, {17, 10}, {0, -35}, {-11, -11}, {-16, 32}}, 2, 25, WOMAN},
        {"c_n", {{11, 34}, {15, -10}, {4, -35}, {-4, -35}, {-19, -11}, {-14, 34}}, 2, 25, MAN},
        {"c_s", {{8, 32}, {11, -18}, {4, -34}, {-4, -34}, {-11, -19}, {-8, 32}}, 2, 25, MAN},
    };
}

} // namespace

std::span<const PieceType> PieceType::all() {
    static const std::vector<PieceType> TYPES = makeTypes();
    return TYPES;
}

const PieceType* PieceType::find(std::string_view code) {
    // The iterator stays good after the temporary span is gone, since the span merely views the
    // static list.
    const auto type = std::ranges::find(all(), code, &PieceType::code);
    return type == all().end() ? nullptr : &*type;
}

const PieceType& PieceType::randomType(int least, int greatest) {
    const size_t index = math::MathEx::randRangeInt(least, greatest);
    // A negative pick turns into a huge `size_t`, so this one test catches both ends.
    return all()[index < all().size() ? index : 0];
}

} // namespace ks::classic::game1
