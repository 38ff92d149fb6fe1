#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ks::common {
class Level;
class MapData;
} // namespace ks::common

/// The shell's bookkeeping of campaign levels. `area` is the one that a level was entered from, or null.
namespace ks::shell {

/// Null, with an error logged, when there is no such level.
std::shared_ptr<common::Level> levelToPlay(std::string_view name);

/// Brings rank, achievements, unlocked areas and the scoreboard up to date with the level's record.
void recordCompletion(const common::Level& level, const common::MapData* area);

/// The cutscene that is due now that the level's group is complete; empty if none is.
std::string dueOutro(const common::Level& level, const common::MapData* area);

/// "0007_snow_3".
std::string analyticsIdOf(const common::Level& level);

} // namespace ks::shell
