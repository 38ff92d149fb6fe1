/*
 * Finds pairs by filing each shape under the grid cells that its box covers and comparing only
 * shapes in the same bucket. Moving and static shapes have separate tables of equal size, so one
 * index stands for the same cells in both. Each step empties and refills both tables.
 */
#include "classic/physics/space/SpacialHashSpace.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

namespace ks::classic::physics {
namespace {

constexpr uint32_t COLUMN_FACTOR = 2185031351;
constexpr uint32_t ROW_FACTOR = 4232417593;

uint32_t hashCell(int64_t column, int64_t row) {
    // The casts wrap negative cells into unsigned range, and the products wrap modulo 2^32, both
    // well defined.
    return static_cast<uint32_t>(column) * COLUMN_FACTOR ^ static_cast<uint32_t>(row) * ROW_FACTOR;
}

} // namespace

SpacialHashSpace::SpacialHashSpace(int fps, int pps, std::optional<AABB> worldBoundary, int numBuckets, double cellSize,
                                   const Edition& edition)
    : Space(fps, pps, worldBoundary, edition), gridsize(1 / cellSize) {
    // Written as a negation so that a NaN cell size is refused as well.
    if (numBuckets <= 0 || !(cellSize > 0))
        throw RangeError(
            fmt::format("A spatial hash cannot have {} buckets and cells of size {}", numBuckets, cellSize));
    activeBuckets.resize(numBuckets);
    staticBuckets.resize(numBuckets);
    broadphaseCounter.name += " Spacial Hash";
}

void SpacialHashSpace::sync() {
    hashShapes(restingShapes, staticBuckets);
}

int64_t SpacialHashSpace::cellOf(double coordinate) const {
    return toInt32(coordinate * gridsize);
}

void SpacialHashSpace::hashShapes(const IntrusiveList<GeometricShape>& shapes, Buckets& buckets) {
    for (auto& bucket : buckets)
        bucket.clear();
    broadphaseCounter.counter += static_cast<int>(buckets.size());

    for (GeometricShape& shape : shapes) {
        const AABB& box = shape.aabb;
        // With cells of 50, a box from 60 to 120 covers columns 1 and 2. The 64-bit counters can
        // step past the last 32-bit cell without overflow.
        for (int64_t column = cellOf(box.l), lastColumn = cellOf(box.r); column <= lastColumn; ++column) {
            for (int64_t row = cellOf(box.t), lastRow = cellOf(box.b); row <= lastRow; ++row) {
                buckets[hashCell(column, row) % buckets.size()].push_back(&shape);
                ++broadphaseCounter.counter;
            }
        }
    }
}

void SpacialHashSpace::broadPhase() {
    hashShapes(movingShapes, activeBuckets);
    hashShapes(restingShapes, staticBuckets);

    const auto offer = [this](GeometricShape& shape, GeometricShape& other) {
        // Distant cells can share a bucket, so the boxes are compared first. Shapes that share
        // several cells are offered more than once; for a touching pair `narrowPhase` answers the
        // repeat from its stamp.
        if (shape.aabb.intersects2(other.aabb))
            narrowPhase(shape, other);
    };
    for (size_t bucket = 0; bucket < activeBuckets.size(); ++bucket) {
        const auto& active = activeBuckets[bucket];
        for (size_t j = 0; j < active.size(); ++j) {
            for (size_t k = j + 1; k < active.size(); ++k) {
                ++broadphaseCounter.counter;
                offer(*active[j], *active[k]);
            }
            for (GeometricShape* resting : staticBuckets[bucket])
                offer(*active[j], *resting);
        }
    }
}

} // namespace ks::classic::physics
