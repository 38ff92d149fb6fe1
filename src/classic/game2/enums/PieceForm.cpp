/*
 * Defines the shared shapes from which pieces are built: picture size, hit points and collision
 * outline. Coordinates are offsets from the body's centre with y growing downwards, so a door 100
 * high runs from -50 to 50. Shapes that are not convex are split into convex polygons that share
 * edges, so no gap opens between them. Several forms copy the outline of an earlier one, which
 * works because the objects of one source file are initialised from top to bottom. Static
 * initialisers in other source files must not read these outlines, as they may still be empty.
 */
#include "classic/game2/enums/PieceForm.h"

namespace ks::classic::game2::forms {

const PieceForm BLOCK{20, 100, 1, {}};
const PieceForm DOOR{40, 100, 150, {{{-20, -50}, {-20, 50}, {20, 50}, {20, -50}}}};
// Five polygons leave the opening free: at the foot it runs from x = -30 to 28, and its top is at
// y = -1.
const PieceForm ARCH{100,
                     40,
                     150,
                     {{{-50, -20}, {-50, 20}, {-30, 20}, {-30, 12}},
                      {{-50, -20}, {-30, 12}, {-15, -1}},
                      {{-50, -20}, {-15, -1}, {12, -1}, {50, -20}},
                      {{50, -20}, {12, -1}, {28, 12}},
                      {{50, -20}, {28, 12}, {28, 20}, {50, 20}}}};
const PieceForm CHEST{52, 43, 25, {{{-17, -20}, {-25, -10}, {-25, 21}, {25, 21}, {25, -10}, {17, -20}}}};
const PieceForm CHEST_SIDE{32, 43, 25, {{{-7, -22}, {-15, -12}, {-15, 22}, {15, 22}, {15, -12}, {7, -22}}}};
const PieceForm ROOF_LEFT{60, 60, 75, {{{20, -30}, {-30, 20}, {-30, 30}, {30, 30}, {30, -30}}}};
// ROOF_LEFT with x negated. Mirroring also reverses the direction of the corners, so they are
// listed in the opposite order to stay counterclockwise. The other left and right pairs, and the
// reversed gargoyles, follow the same rule.
const PieceForm ROOF_RIGHT{60, 60, 75, {{{-20, -30}, {-30, -30}, {-30, 30}, {30, 30}, {30, 20}}}};
const PieceForm ROOF_MIDDLE{100, 60, 150, {{{-50, -30}, {-50, 30}, {50, 30}, {50, -30}}}};
// One straight slope from (-50, 32) to (34, -47) stands for the steps.
const PieceForm STAIRS_LEFT{100, 95, 150, {{{50, -47}, {34, -47}, {-50, 32}, {-50, 47}, {50, 47}}}};
const PieceForm STAIRS_RIGHT{100, 95, 150, {{{-50, -47}, {-50, 47}, {50, 47}, {50, 32}, {-34, -47}}}};
const PieceForm PERCH_LEFT{
    47, 20, 50, {{{-23, -10}, {-23, -3}, {23, -3}, {23, -10}}, {{-6, -3}, {3, 10}, {23, 10}, {23, -3}}}};
const PieceForm PERCH_RIGHT{
    47, 20, 50, {{{-23, -10}, {-23, -3}, {23, -3}, {23, -10}}, {{-23, -3}, {-23, 10}, {-3, 10}, {6, -3}}}};
// The picture reaches up to y = -35 but the body starts at -14, so the top 21 units do not
// collide.
const PieceForm SKINNY_TOWER{45, 70, 150, {{{0, -14}, {-22, 35}, {22, 35}}}};
// Must stay below SKINNY_TOWER, whose outline it copies. Its width of 44 is exactly that of the
// outline, from -22 to 22.
const PieceForm NARROW_SKINNY_TOWER{44, 70, 150, SKINNY_TOWER.outline};
const PieceForm WIDE_TOWER{100, 70, 150, {{{0, -14}, {-48, 35}, {0, 35}}, {{0, -14}, {0, 35}, {48, 35}}}};
const PieceForm NARROW_WIDE_TOWER{96, 70, 150, WIDE_TOWER.outline};
// Two end caps 20 wide and a shaft 14 wide, which meet at y = -38 and y = 38.
const PieceForm COLUMN{20,
                       100,
                       125,
                       {{{-10, -50}, {-10, -40}, {-7, -38}, {7, -38}, {10, -40}, {10, -50}},
                        {{-7, -38}, {-7, 38}, {7, 38}, {7, -38}},
                        {{10, 50}, {10, 40}, {7, 38}, {-7, 38}, {-10, 40}, {-10, 50}}}};
// A head, a thin pole and a flared foot, joined at y = -27 and y = 26.
const PieceForm TORCH{20,
                      70,
                      UNBREAKABLE,
                      {{{-6, -35}, {-2, -27}, {2, -27}, {6, -35}},
                       {{-2, -27}, {-2, 26}, {2, 26}, {2, -27}},
                       {{-2, 26}, {-9, 35}, {9, 35}, {2, 26}}}};
const PieceForm SMALL_TORCH{20, 25, UNBREAKABLE, {{{-6, -12}, {-9, 12}, {9, 12}, {6, -12}}}};
const PieceForm SPEAR{10, 100, 150, {{{0, -50}, {-5, -34}, {-5, 50}, {5, 50}, {5, -34}}}};
const PieceForm SPIKE{10, 60, 25, {{{0, -30}, {-5, -12}, {-5, 30}, {5, 30}, {5, -12}}}};
const PieceForm RAMPART{10, 40, 25, {{{-5, -20}, {-5, 20}, {5, 20}, {5, -20}}}};
const PieceForm CRATE{20, 20, 25, {{{-10, -10}, {-10, 10}, {10, 10}, {10, -10}}}};
// The crate's shape with 1 hit point instead of 25.
const PieceForm POWDER_CRATE{20, 20, 1, CRATE.outline};
const PieceForm BARREL{
    30, 39, 25, {{{-10, -20}, {-15, -5}, {-15, 5}, {-10, 20}, {10, 20}, {15, 5}, {15, -5}, {10, -20}}}};
const PieceForm POWDER_BARREL{30, 39, 1, BARREL.outline};
// The body is a sliver at most 9 wide inside a picture 36 wide, so most of the picture does not
// collide.
const PieceForm FLAG_VERTICAL{36, 70, UNBREAKABLE, {{{0, -33}, {-4, 34}, {5, 34}}}};
const PieceForm FLAG_HORIZONTAL{72, 70, UNBREAKABLE, {{{0, -35}, {-6, 35}, {6, 35}}}};
const PieceForm GARGOYLE{25, 30, 50, {{{1, -16}, {-13, -8}, {-12, 15}, {8, 15}, {12, 11}, {12, 0}}}};
const PieceForm GARGOYLE_REVERSED{25, 30, 50, {{{-1, -16}, {-12, 0}, {-12, 11}, {-8, 15}, {12, 15}, {13, -8}}}};
const PieceForm DARK_GARGOYLE{25, 30, 50, {{{-8, -12}, {-10, 15}, {10, 15}, {10, 8}, {7, 0}, {-1, -12}}}};
const PieceForm DARK_GARGOYLE_REVERSED{25, 30, 50, {{{8, -12}, {1, -12}, {-7, 0}, {-10, 8}, {-10, 15}, {10, 15}}}};
const PieceForm LADDER{20, 80, 50, {{{-10, -40}, {-10, 40}, {10, 40}, {10, -40}}}};
const PieceForm WINDOW{20, 100, 1, {{{-10, -50}, {-10, 50}, {10, 50}, {10, -50}}}};
const PieceForm HEADSTONE{16, 22, UNBREAKABLE, {{{-4, -11}, {-8, -7}, {-8, 11}, {8, 11}, {8, -7}, {4, -11}}}};
const PieceForm TILE{40, 40, UNBREAKABLE, {{{-20, -20}, {-20, 20}, {20, 20}, {20, -20}}}};
// Each slope is the tile less one corner; here (-20, -20) is left out.
const PieceForm SLOPE_TOP_LEFT{40, 40, UNBREAKABLE, {{{20, -20}, {-20, 20}, {20, 20}}}};
const PieceForm SLOPE_TOP_RIGHT{40, 40, UNBREAKABLE, {{{-20, -20}, {-20, 20}, {20, 20}}}};
const PieceForm SLOPE_BOTTOM_LEFT{40, 40, UNBREAKABLE, {{{-20, -20}, {20, 20}, {20, -20}}}};
const PieceForm SLOPE_BOTTOM_RIGHT{40, 40, UNBREAKABLE, {{{-20, -20}, {-20, 20}, {20, -20}}}};

} // namespace ks::classic::game2::forms
