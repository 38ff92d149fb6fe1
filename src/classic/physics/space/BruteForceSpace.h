#pragma once

#include "classic/physics/space/Space.h"

namespace ks::classic::physics {

/// A space that tests the box of every active shape against every other box.
class BruteForceSpace final : public Space {
public:
    BruteForceSpace(int fps, int pps, std::optional<AABB> worldBoundary = {}, const Edition& edition = GAME2);

private:
    void broadPhase() override;
    /// Tests the shape against `first` and all that follow it.
    void pairWith(GeometricShape& shape, GeometricShape* first);
};

} // namespace ks::classic::physics
