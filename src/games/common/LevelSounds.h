#pragma once

#include "engine/dynamics/Entity.h"
#include "games/common/Records.h"
#include "platform/core/Time.h"
#include "sound/SoundOptions.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

/// Sound records: bundles with a "name" and any of the sound engine's options. One without a name is ignored.
namespace ks::engine {
class PrototypeManager;
}

namespace ks::games {

sound::SoundOptions soundOptionsOf(const Bundle& record);
void loopSound(const Bundle& record);
void fadeOutSound(const Bundle& record, Seconds time);

/// The numbered variants that a record with "minIndex" and "maxIndex" names, from `first` to `last`.
struct SoundVariants {
    int first = -1;
    int last = -1;
};
std::optional<SoundVariants> variantsOf(const Bundle& record);

/// The most variants that `soundNamesOf` names. Shipped records have up to six; a castle from outside may give any
/// range, which would otherwise be a name for every number in it.
constexpr std::size_t MOST_VARIANTS_NAMED = 32;
/// The names that a record can start: its name, or each of its numbered variants, up to `MOST_VARIANTS_NAMED` of them.
std::vector<std::string> soundNamesOf(const Bundle& record);
/// Reads every sound that the prototypes of these entities can start, so that no first start reads the data file
/// in the middle of play. A prototype names sounds in lists of records under keys that end in "Sounds" or are
/// "sounds", at any depth; a record with a "classname" (an effect, a piece, a projectile) brings in that prototype.
/// The level's code brings in those of the entities and records that it names, such as the player's projectiles.
void prepareSounds(const engine::PrototypeManager& prototypes, std::span<const engine::EntityPtr> entities,
                   const Bundle* code);

/// The loops that many blocks hold at once, such as the crackle of fire. Each plays once, until its last holder lets
/// go. A service of the runtime.
class SharedLoops {
public:
    /// A loop that is still fading out after its last holder let go comes back, rather than dying away unheard.
    void hold(const Bundle& record);
    void release(const std::string& name);
    void stopAll();

private:
    std::map<std::string, int> activeSounds;
    /// Let go of, and perhaps still fading out.
    std::set<std::string> released;
};

} // namespace ks::games
