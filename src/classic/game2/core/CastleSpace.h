#pragma once

#include "platform/core/Geometry.h"

#include <memory>
#include <span>

namespace ks::classic::physics {
class Space;
}

namespace ks::classic::game2 {

class GameContext;

/// The physics in which every castle stands, with static ground through the points. Each `step` of it runs 6, 6, 6
/// and 7 physics steps of 5 ms in turn, however long the frame took.
std::shared_ptr<physics::Space> createCastleSpace(const GameContext& context, std::span<const Point> ground);

} // namespace ks::classic::game2
