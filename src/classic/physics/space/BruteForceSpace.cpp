/*
 * Finds candidate pairs by comparing boxes one by one, with no sorting or grid. Overlapping pairs
 * go on to narrowPhase; two resting shapes are not compared.
 */
#include "classic/physics/space/BruteForceSpace.h"

namespace ks::classic::physics {

BruteForceSpace::BruteForceSpace(int fps, int pps, std::optional<AABB> worldBoundary, const Edition& edition)
    : Space(fps, pps, worldBoundary, edition) {
    broadphaseCounter.name += " Brute Force";
}

void BruteForceSpace::broadPhase() {
    for (GeometricShape& shape : movingShapes) {
        // Starting after the shape itself meets each moving pair once: three moving shapes take 2
        // + 1 + 0 tests.
        pairWith(shape, shape.next);
        pairWith(shape, restingShapes.first());
    }
}

void BruteForceSpace::pairWith(GeometricShape& shape, GeometricShape* first) {
    const AABB box = shape.aabb;
    int tests = 0;
    for (GeometricShape* other = first; other; other = other->next, ++tests)
        if (box.intersects2(other->aabb))
            narrowPhase(shape, *other);
    broadphaseCounter.counter += tests;
}

} // namespace ks::classic::physics
