#pragma once

#include "platform/widgets/Component.h"

#include <vector>

namespace ks::common {
class Level;
}

namespace ks::maps {

/// The rows that tell a level's best result, without a parent: shots, score and medals if a medal was earned, then the
/// share that reinforcements destroyed if they were used. None for a level that has not been won.
std::vector<std::shared_ptr<Component>> resultRows(const common::Level& level, double maxWidth);

} // namespace ks::maps
