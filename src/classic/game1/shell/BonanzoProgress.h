#pragma once

#include "classic/game1/castle/Levels.h"

#include <limits>

namespace ks::utils {
class SaveUtil;
}

namespace ks::classic::game1 {

/// The player's best result on each of the expansion's castles, from which all else follows. Owned by the module,
/// whose table of castles it reads.
class BonanzoProgress {
public:
    /// The index of each territory's first castle, and last the number of castles.
    static constexpr std::array TERRITORY_STARTS{0, 6, 16, 27, 38, 50};
    static constexpr int TERRITORIES = TERRITORY_STARTS.size() - 1;
    static constexpr int CASTLES = TERRITORY_STARTS.back();

    struct Tally {
        int castles = 0;
        int crushed = 0;
        int gold = 0;

        bool allCrushed() const { return crushed == castles; }
        bool allGold() const { return gold == castles; }
    };

    explicit BonanzoProgress(const Levels& levels) : levels(levels) {}

    /// A stored result that makes no sense reads as not crushed.
    void load(const utils::SaveUtil& store);
    void save(utils::SaveUtil& store) const;
    void reset();

    /// Keeps the lower of this count and the best so far.
    void recordCrush(int level, uint32_t shots);
    /// True once for crushing every castle, and once for gold on them all.
    bool claimEnding();
    bool hasSeenGoldEnding() const { return alreadyWonGold; }

    std::optional<uint32_t> bestShots(int level) const { return castlesCrushed.at(level); }
    Medal medal(int level) const;
    Tally total() const { return tally(0, CASTLES); }
    Tally territory(int index) const { return tally(TERRITORY_STARTS.at(index), TERRITORY_STARTS.at(index + 1)); }
    /// The last territory that is open.
    int unlockedLevels() const;
    int unlockedProjectiles() const;

private:
    Tally tally(int first, int end) const;

    const Levels& levels;
    std::array<std::optional<uint32_t>, CASTLES> castlesCrushed;
    bool alreadyWon = false;
    bool alreadyWonGold = false;
};

} // namespace ks::classic::game1
