/*
 * Checks that a contour maker used again and again gives the same contours as contoursOf, which
 * starts afresh. One maker goes through a list of paths under two matrices, and each result is
 * compared point by point, without tolerance.
 */
#include "platform/render/Outlines.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

using enum PathSegment::Verb;

void expectSame(std::span<const Contour> made, std::span<const Contour> fresh, int index) {
    // Stops here when the counts differ, as the loops below index both lists together.
    ASSERT_EQ(made.size(), fresh.size()) << "path " << index;
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].closed, fresh[i].closed) << "path " << index << ", contour " << i;
        ASSERT_EQ(made[i].points.size(), fresh[i].points.size()) << "path " << index << ", contour " << i;
        for (std::size_t j = 0; j < made[i].points.size(); ++j) {
            EXPECT_EQ(made[i].points[j].x, fresh[i].points[j].x) << "path " << index << ", point " << j;
            EXPECT_EQ(made[i].points[j].y, fresh[i].points[j].y) << "path " << index << ", point " << j;
        }
    }
}

TEST(ContourMaker, MakesWhatAFreshStartMakesWhateverItMadeBefore) {
    const Path square{{Move, {0, 0}}, {Line, {10, 0}}, {Line, {10, 10}}, {Line, {0, 10}}, {Line, {0, 0}}};
    const Path bulge{{Move, {0, 0}}, {Curve, {40, 0}, {20, 30}}, {Line, {0, 0}}};
    const Path threeParts{{Move, {0, 0}},  {Line, {5, 5}},   {Line, {0, 5}},   {Move, {20, 0}},  {Line, {30, 0}},
                          {Line, {30, 9}}, {Move, {50, 50}}, {Line, {60, 50}}, {Line, {60, 60}}, {Line, {50, 50}}};
    // A point of a path that repeats the one before, and a part too short to count.
    const Path ragged{{Move, {1, 1}}, {Line, {1, 1}}, {Line, {8, 1}}, {Line, {4, 7}}, {Move, {9, 9}}};
    // Long, short and empty paths alternate, so contours or points left over from the one before
    // would show. Some return later in other company.
    const Path paths[] = {threeParts, square, bulge, Path{}, ragged, threeParts, bulge, square};
    const Matrix matrices[] = {{}, Matrix::rotation(0.3).scale(2.5, 2.5).translate(7.25, -3.5)};

    // Shared by all 16 rounds on purpose; indices from 8 on belong to the second matrix.
    ContourMaker maker;
    int index = 0;
    for (const Matrix& matrix : matrices)
        for (const Path& path : paths)
            expectSame(maker.of(path, matrix), contoursOf(path, matrix), index++);
}

} // namespace
} // namespace ks::test
