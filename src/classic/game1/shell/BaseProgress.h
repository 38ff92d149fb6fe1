#pragma once

namespace ks::utils {
class SaveUtil;
}

namespace ks::classic::game1 {

/// How far the player is in the base edition, whose castles open one after another. A value.
struct BaseProgress {
    static constexpr int CASTLES = 24;
    static constexpr int CASTLES_PER_UPGRADE = 3;

    /// The index of the newest castle that can be played; `CASTLES` when all are won.
    int unlockedLevels = 0;
    int unlockedProjectiles = 0;

    /// A stored value that makes no sense reads as the nearest that does.
    static BaseProgress load(const utils::SaveUtil& store);
    void save(utils::SaveUtil& store) const;

    void recordWin(int level);
    bool isComplete() const { return unlockedLevels >= CASTLES; }
};

} // namespace ks::classic::game1
