#pragma once

#include "classic/game2/progress/AchievementTable.h"
#include "platform/core/Callback.h"

#include <bitset>
#include <string>
#include <vector>

namespace ks::classic::game2 {

/// Counts the events of an edition's achievements, and tells the shell of those that are earned. The root owns it.
/// A number that the table lacks does nothing.
class Achievements : public Object {
public:
    explicit Achievements(const AchievementTable& table);

    void giveAchievement(int id);
    /// Reports the medal whenever the count suffices, not only the first time.
    void checkAchievements(int id, bool show = true);
    bool hasAchievement(int id) const { return exists(id) && earned[id]; }
    bool ignoreAchievement(int id) const;
    /// Lets the list describe a hidden achievement, for the rest of the run.
    void unlockAchievement(int id);

    /// As the list shows it.
    std::string description(int id) const;
    std::string medalKey(int id) const;

    const std::vector<int>& achievementData() const { return counters; }
    /// A list of the wrong length counts as none.
    void load(std::vector<int> stored);
    void clear();

    const AchievementTable& table;
    /// Hears of an achievement that has just been earned in play.
    Callback<const Achievement&> onEarned;

private:
    static bool exists(int id) { return id >= 0 && id < AchievementTable::total; }

    std::vector<int> counters;
    std::bitset<AchievementTable::total> earned;
    std::bitset<AchievementTable::total> locked;
};

} // namespace ks::classic::game2
