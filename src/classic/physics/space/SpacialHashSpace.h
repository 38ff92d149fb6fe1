#pragma once

#include "classic/physics/space/Space.h"

namespace ks::classic::physics {

/// A space that hashes the grid cells under each shape's box into buckets, and pairs the shapes of a bucket.
class SpacialHashSpace final : public Space {
public:
    SpacialHashSpace(int fps, int pps, std::optional<AABB> worldBoundary = {}, int numBuckets = 257,
                     double cellSize = 50, const Edition& edition = GAME2);

    void sync() override;

private:
    using Buckets = std::vector<std::vector<GeometricShape*>>;

    void broadPhase() override;
    void hashShapes(const IntrusiveList<GeometricShape>& shapes, Buckets& buckets);
    int64_t cellOf(double coordinate) const;

    /// Cells per world unit.
    double gridsize;
    Buckets activeBuckets;
    Buckets staticBuckets;
};

} // namespace ks::classic::physics
