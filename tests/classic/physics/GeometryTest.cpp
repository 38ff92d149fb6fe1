/*
 * Checks vectors, bounding boxes, shapes and rays without stepping a space. Shapes built in local
 * coordinates are placed with UpdateShape before their world-side data is read. The ray tests tell
 * two failures apart: a shape that is not met gives -1, and one met at or past the ray's range
 * gives INFINITE. A Ray also gathers results from one shape to the next, so the order of calls
 * matters.
 */
#include "Scene.h"
#include "classic/physics/math/Ray.h"
#include "classic/physics/shapes/Circle.h"
#include "classic/physics/shapes/Segment.h"

namespace ks::classic::physics {
namespace {

TEST(Vector2D, ZeroDivisorsAreReplaced) {
    EXPECT_EQ(Vector2D{}.normalize(), Vector2D{});
    EXPECT_EQ((Vector2D{1, 0}.div(0)), (Vector2D{10000, 0}));
    // In doubles 3 * 0.2 lands one step above 0.6 while 3 / 5 gives 0.6 itself, so a change of
    // rounding shows here.
    EXPECT_EQ((Vector2D{3, 4}.normalize().x), std::nextafter(0.6, 1));
    EXPECT_TRUE(near(Vector2D{6, 8}.clampMax(5), {3, 4}));
    EXPECT_EQ(vector2D(math::Vec2D(3, -4.5)), (Vector2D{3, -4.5}));
}

TEST(Vector2D, EachEditionHasItsOwnDegreesAndText) {
    const Vector2D right{1, 0};
    // The default edition's quarter turn falls about 1.4e-6 radians short, and GAME1's is exact to
    // 1e-15.
    EXPECT_NEAR(right.rotate(90).x, 1.4e-6, 1e-7);
    EXPECT_TRUE(near(right.rotate(90, GAME1), {0, 1}, 1e-15));
    EXPECT_EQ((Vector2D{3, 4.5}.toString()), "(x=3, y=4.5)");
    EXPECT_EQ(Vector2D::fromString(Vector2D{3, 4.5}.toString(GAME1)), (Vector2D{3, 4.5}));
    for (const char* bad : {"", "3", "3:4:5", "x:4", "(x=3, y=4)"})
        EXPECT_FALSE(Vector2D::fromString(bad)) << bad;
}

TEST(AABB, EdgesOverlapAndTheTwoTestsDifferOnlyForNaN) {
    // The order is left, bottom, right, top with y growing downwards, so this box and corner share
    // just the point (10, 10).
    const AABB box{0, 10, 10, 0};
    const AABB corner{10, 20, 20, 10};
    const AABB apart{10.5, 20, 20, 10};
    const AABB unknown{NOT_A_NUMBER, NOT_A_NUMBER, NOT_A_NUMBER, NOT_A_NUMBER};
    EXPECT_TRUE(box.intersects(corner) && box.intersects2(corner));
    EXPECT_FALSE(box.intersects(apart) || box.intersects2(apart));
    // Comparisons with NaN are false: a test that looks for a gap finds none, and one that demands
    // overlap fails.
    EXPECT_TRUE(box.intersects(unknown));
    EXPECT_FALSE(box.intersects2(unknown));
}

TEST(Polygon, FollowsThePoseOfItsBody) {
    Polygon plank(Polygon::createRectangle(250, 16));
    EXPECT_EQ(plank.mass(), 40);
    // The second vector is the cosine and sine of the angle, here a quarter turn: corner (-125,
    // -8) turns to (8, -125) and moves to (108, -75).
    plank.UpdateShape({100, 50}, {0, 1});
    EXPECT_EQ(plank.tVerts(), (VertexList{{108, -75}, {92, -75}, {92, 175}, {108, 175}}));
    EXPECT_EQ(plank.aabb, (AABB{92, 175, 108, -75}));
    EXPECT_EQ(plank.tAxes()[0].n, (Vector2D{0, -1}));
    EXPECT_EQ(plank.tAxes()[0].d, 75);
    EXPECT_TRUE(plank.ContainsPoint({108, 175}));
    EXPECT_FALSE(plank.ContainsPoint({109, 0}));
}

TEST(Shapes, MassAndInertiaOfABody) {
    // A rectangle's inertia about its centre is m(w² + h²) / 12. The disc adds its offset squared,
    // 3² + 4² = 25, to r² / 2 = 50.
    const double plank = 40 * (250.0 * 250 + 16 * 16) / 12;
    const struct {
        std::shared_ptr<GeometricShape> shape;
        double mass, inertia;
    } cases[] = {
        {std::make_shared<Polygon>(Polygon::createRectangle(250, 16)), 40, plank},
        {std::make_shared<Polygon>(Polygon::createRectangle(250, 16), Vector2D{-75, 0}), 40, plank + 40 * 150 * 150},
        {std::make_shared<Circle>(10, Vector2D{3, 4}, Material::create(0, 0, 2)), 2 * M_PI, 2 * M_PI * (50 + 25)},
        {std::make_shared<Segment>(Vector2D{}, Vector2D{50, 0}, 2), 1, 1},
    };
    for (const auto& [shape, mass, inertia] : cases) {
        const auto body = Physics::createBodyShape(nullptr, shape->clone());
        EXPECT_NEAR(body->m, mass, 1e-9);
        EXPECT_NEAR(body->i, inertia, 1e-6);
    }
}

TEST(Ray, MeetsEachKindOfShape) {
    const Polygon plank(Polygon::createRectangle(250, 16));
    const Circle disc(10);
    Segment line({}, {10, 0}, 1);
    // This puts the line from (100, 50) to (110, 50). Its ends can be hit, but its thickness adds
    // nothing: a ray at x = 99.5 misses.
    line.UpdateShape({100, 50}, {1, 0});
    const struct {
        const GeometricShape& shape;
        Vector2D from, to;
        double distance;
        Vector2D normal;
    } cases[] = {
        {plank, {-200, 0}, {0, 0}, 75, {-1, 0}},
        {plank, {0, 0}, {1, 0}, -1},
        {plank, {-200, 20}, {0, 20}, -1},
        {plank, {-200, 0}, {0, -100}, -1},
        {disc, {-20, 0}, {0, 0}, 10, {-1, 0}},
        {disc, {-5, 0}, {0, 0}, -5, {-1, 0}},
        {disc, {5, 0}, {10, 0}, -1},
        {disc, {-20, 10}, {0, 10}, 20, {0, 1}},
        {line, {105, 0}, {105, 100}, 50, {0, -1}},
        {line, {100, 90}, {100, 0}, 40, {0, 1}},
        {line, {99.5, 0}, {99.5, 100}, -1},
        {line, {0, 50}, {10, 50}, -1},
        {line, {105, 100}, {105, 200}, -1},
    };
    for (const auto& [shape, from, to, distance, normal] : cases) {
        SCOPED_TRACE(from.toString() + to.toString());
        Ray ray(from, to);
        ray.returnNormal = true;
        EXPECT_NEAR(shape.IntersectRayDistance(ray), distance, 1e-9);
        EXPECT_TRUE(near(ray.closestIntersectNormal.value_or(Vector2D{}), normal));
    }
}

// The discs are entered at 20, 40 and 60, and the range is 60. The refused third disc clears
// lastIntersectResult but leaves lastIntersectShape on the second.
TEST(Ray, RejectsAHitAtItsRangeAndKeepsTheNearest) {
    const Circle far(10, {50, 0}), close(10, {30, 0}), beyond(10, {70, 0});
    Ray ray({}, {1, 0}, nullptr, 60);
    EXPECT_TRUE(ray.testShape(close));
    EXPECT_TRUE(ray.testShape(far));
    EXPECT_EQ(beyond.IntersectRayDistance(ray), INFINITE);
    EXPECT_FALSE(ray.lastIntersectResult);
    EXPECT_EQ(ray.lastIntersectShape, &far);
    EXPECT_EQ(ray.closestIntersectShape, &close);
    EXPECT_EQ(ray.closestIntersectPoint(), (Vector2D{20, 0}));
}

} // namespace
} // namespace ks::classic::physics
