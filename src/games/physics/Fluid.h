#pragma once

#include "games/physics/Body.h"

namespace ks::games::physics {

/// Buoys and drags `body` for a step of `seconds`, by as much of it as lies in the fluid shapes of `pool`.
void applyFluid(const Body& pool, Body& body, Point gravity, double seconds);

} // namespace ks::games::physics
