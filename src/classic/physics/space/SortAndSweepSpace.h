#pragma once

#include "classic/physics/space/Space.h"

namespace ks::classic::physics {

/// A space that keeps its shapes in order of their top edges and sweeps downwards.
class SortAndSweepSpace final : public Space {
public:
    SortAndSweepSpace(int fps, int pps, std::optional<AABB> worldBoundary = {}, const Edition& edition = GAME2);

    void sync() override;

private:
    void broadPhase() override;
    /// A stable insertion sort, which costs little because the order changes little from step to step.
    void Sort(IntrusiveList<GeometricShape>& shapes);
    /// Tests the shape against `first` and all that follow it, until one starts below the shape.
    void sweep(GeometricShape& shape, GeometricShape* first);
};

} // namespace ks::classic::physics
