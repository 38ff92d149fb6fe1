#pragma once

#include "engine/dynamics/ISerializable.h"
#include "platform/core/Object.h"
#include "utils/DigitCryptor.h"

#include <string>

namespace ks::common {

/// The player's nobility, which grows with the medals of the whole campaign. `Global` holds the one instance.
/// Every lookup by level holds the level within 0 to `MAX_LEVEL`.
class Rank : public Object, public engine::ISerializable {
public:
    static constexpr int MAX_LEVEL = 15;

    void reset() { setLevel(0); }
    /// Takes the level from the medals of all map areas, and says whether it rose.
    bool calc();

    int level() const { return int(heldLevel.value()); }
    void setLevel(int level);

    std::string curRankName() const;
    std::string curRankGraphic() const { return getRankGraphic(level()); }
    int curMinMedals() const { return getMinMedalsForLevel(level()); }
    int curMaxMedals() const { return getMaxMedalsForLevel(level()); }

    /// The ladder goes on past `MAX_LEVEL`, and so may the answer.
    static int estimateLevel(int medals);
    static int getMinMedalsForLevel(int level);
    /// The medal count at which the next level begins.
    static int getMaxMedalsForLevel(int level);
    /// The name of the rank's clip in the library.
    static std::string getRankGraphic(int level);

    /// Asking for another level than the last time also reports the achievements of that rank.
    std::string getRankName(int level);
    /// Reports one rank to the shell now, and the lower ones one after another.
    void RankAchievementFunction(int level);

    /// Ranks are never locked, whatever a save says.
    bool unlocked() const { return true; }

    void serialize(engine::Bundle& bundle) const override;
    /// The level is not saved; call `calc()` once the map areas are read.
    void deserialize(const engine::Bundle&) override {}

    /// Read and cleared by the kingdom screen.
    bool leveledUp = false;

private:
    utils::DigitCryptor heldLevel;
    int lastNamedLevel = -1;
};

} // namespace ks::common
