/*
 * Hands pairs of placed shapes to the collider and checks the contacts it writes into an arbiter:
 * their number, point, normal and depth. The helpers build shapes directly in world coordinates,
 * without bodies or a space. Depth is negative when shapes overlap, and the normal points from the
 * first shape towards the second.
 */
#include "Scene.h"
#include "classic/physics/shapes/Circle.h"
#include "classic/physics/shapes/Segment.h"

namespace ks::classic::physics {
namespace {

std::shared_ptr<GeometricShape> placed(std::shared_ptr<GeometricShape> shape, uint32_t id = 0) {
    shape->shapeID = id;
    // No shift and no turn, {1, 0} being the direction of an unrotated shape, so the offset given
    // to the shape is where it lies.
    shape->UpdateShape({}, {1, 0});
    return shape;
}

auto box(double x, double y, double width, double height, uint32_t id = 0) {
    return placed(std::make_shared<Polygon>(Polygon::createRectangle(width, height), Vector2D{x, y}), id);
}

auto disc(double x, double y, double radius) {
    return placed(std::make_shared<Circle>(radius, Vector2D{x, y}));
}

// The segment has a radius of 1, which counts in every depth: a disc of radius 5 whose centre is 4
// away gives 4 - 5 - 1 = -2.
auto line(Vector2D from, Vector2D to) {
    return placed(std::make_shared<Segment>(from, to, 1), 1);
}

const EnhancedCollision COLLIDER(GAME2.collisionSlop);

TEST(Collision, ABoxSunkIntoAWiderOneKeepsItsTwoContacts) {
    const auto upper = box(0, -9.5, 20, 20, 3);
    const auto lower = box(0, 10, 100, 20, 4);
    Arbiter arbiter;
    ASSERT_TRUE(COLLIDER.collide(*upper, *lower, arbiter));
    ASSERT_EQ(arbiter.contacts.size(), 2u);
    for (Contact& contact : arbiter.contacts) {
        EXPECT_EQ(contact.dist, -0.5);
        EXPECT_EQ(contact.n, (Vector2D{0, 1}));
        // A made-up impulse, to see whether it survives the next collide().
        contact.jnAcc = 7;
    }
    // A contact's hash is the shape's id times 256 plus the corner's index, so the same corner is
    // known again in the next step.
    EXPECT_EQ(arbiter.contacts[0].hash, 3u * 256 + 2);
    EXPECT_EQ(arbiter.contacts[1].hash, 3u * 256 + 1);

    upper->UpdateShape({1, 0}, {1, 0});
    ASSERT_TRUE(COLLIDER.collide(*upper, *lower, arbiter));
    ASSERT_EQ(arbiter.contacts.size(), 2u);
    EXPECT_EQ(arbiter.contacts[0].hash, 3u * 256 + 2);
    EXPECT_EQ(arbiter.contacts[1].hash, 3u * 256 + 1);
    EXPECT_EQ(arbiter.contacts[0].p, (Vector2D{11, 0.5}));
    // Both contacts were matched by hash and kept their 7, although the box moved by 1: 2 * 7
    // along {0, 1} is {0, 14}.
    EXPECT_EQ(arbiter.SumImpulses(), (Vector2D{0, 14}));
}

TEST(Collision, EachColliderFindsItsContacts) {
    const struct {
        const char* what;
        std::shared_ptr<GeometricShape> first, second;
        size_t contacts;
        // The point of contacts[0]. For two discs it lies halfway through the overlap: 5 - 2 / 2 =
        // 4 from the first centre.
        Vector2D newestPoint, normal;
        double depth;
    } cases[] = {
        {"corners of the second", box(0, 10, 100, 20), box(0, -9, 20, 20, 1), 2, {10, 1}, {0, -1}, -1},
        {"boxes just touching", box(0, -10, 20, 20), box(0, 10, 100, 20, 1), 2, {10, 0}, {0, 1}, 0},
        {"planks crossing", box(0, 0, 100, 4), box(0, 0, 4, 100), 0},
        {"two discs", disc(0, 0, 5), disc(8, 0, 5), 1, {4, 0}, {1, 0}, -2},
        {"discs on one centre", disc(2, 2, 5), disc(2, 2, 5), 1, {2, 2}, {0, 0}, -10},
        {"disc on a face", disc(0, -13, 5), box(0, 0, 20, 20), 1, {0, -9}, {0, 1}, -2},
        {"disc on a corner", disc(13, -14, 6), box(0, 0, 20, 20), 1, {9.7, -9.6}, {-0.6, 0.8}, -1},
        {"disc on a line", disc(5, -4, 5), line({0, 0}, {10, 0}), 1, {5, 0}, {0, 1}, -2},
        {"disc on a line's start", disc(-4, 0, 5), line({0, 0}, {10, 0}), 1, {0, 0}, {1, 0}, -2},
        {"disc on a line's end", disc(14, 0, 5), line({0, 0}, {10, 0}), 1, {10, 0}, {-1, 0}, -2},
        {"box on a line", line({-50, 0}, {50, 0}), box(0, -10.5, 20, 20), 2, {10, -0.5}, {0, -1}, -0.5},
        {"line's end in a box", line({0, -50}, {0, -9}), box(0, 0, 20, 20), 1, {0, -8}, {0, 1}, -2},
    };
    for (const auto& [what, first, second, contacts, point, normal, depth] : cases) {
        SCOPED_TRACE(what);
        Arbiter arbiter;
        EXPECT_TRUE(COLLIDER.collide(*first, *second, arbiter));
        ASSERT_EQ(arbiter.contacts.size(), contacts);
        // Crossing planks do collide, but neither has a corner inside the other, so there is no
        // contact to read.
        if (contacts == 0)
            continue;
        EXPECT_TRUE(near(arbiter.contacts[0].p, point));
        EXPECT_TRUE(near(arbiter.contacts[0].n, normal));
        EXPECT_NEAR(arbiter.contacts[0].dist, depth, 1e-6);
    }
}

// Discs whose distance equals the sum of their radii count as a miss, while boxes that just touch
// count as a hit in the test above. Two crossing segments give no collision at all.
TEST(Collision, NearMissesWriteNothing) {
    const std::shared_ptr<GeometricShape> cases[][2] = {
        {box(0, 0, 20, 20), box(20.01, 0, 20, 20)},     {disc(0, 0, 5), disc(10, 0, 5)},
        {disc(14, -14, 5), box(0, 0, 20, 20)},          {disc(15, -5, 5), line({0, 0}, {10, 0})},
        {line({-50, 0}, {50, 0}), box(0, -12, 20, 20)}, {line({0, 0}, {10, 0}), line({5, -5}, {5, 5})},
    };
    for (const auto& pair : cases) {
        Arbiter arbiter;
        EXPECT_FALSE(COLLIDER.collide(*pair[0], *pair[1], arbiter)) << &pair - cases;
        EXPECT_TRUE(arbiter.contacts.empty());
    }
}

} // namespace
} // namespace ks::classic::physics
