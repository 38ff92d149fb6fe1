/*
 * Turns counted events into earned achievements and medal reports. An event raises a counter,
 * which is then measured against the table's target; loading a record measures the counters again,
 * because only the counts are stored and the earned flags follow from them. The locked flags
 * affect just the text of the list, and clear leaves them alone.
 */
#include "classic/game2/progress/Achievements.h"

#include "classic/module/Module.h"
#include "utils/StringUtil.h"

#include <fmt/format.h>
#include <limits>

namespace ks::classic::game2 {

Achievements::Achievements(const AchievementTable& table) : table(table), counters(AchievementTable::total) {
    for (int id = 0; id < AchievementTable::total; ++id)
        locked[id] = table.entries[id].kind == Achievement::Kind::Hidden;
}

bool Achievements::ignoreAchievement(int id) const {
    return !exists(id) || table.entries[id].kind == Achievement::Kind::Ignored;
}

void Achievements::giveAchievement(int id) {
    if (ignoreAchievement(id))
        return;
    // Stops at the largest int, since one more would overflow, which is undefined for a signed
    // number.
    if (counters[id] < std::numeric_limits<int>::max())
        ++counters[id];
    checkAchievements(id);
}

void Achievements::checkAchievements(int id, bool show) {
    if (ignoreAchievement(id) || counters[id] < table.entries[id].target)
        return;
    // Tested before the flag is set, so onEarned hears of it once while later events still report
    // the medal.
    if (show && !earned[id])
        onEarned(table.entries[id]);
    earned[id] = true;
    Module::reportMedal(medalKey(id), 1);
}

void Achievements::unlockAchievement(int id) {
    if (exists(id))
        locked[id] = false;
}

std::string Achievements::description(int id) const {
    const Achievement& achievement = table.entries.at(id);
    // Without showsProgress a hidden achievement stays masked even when earned, until
    // unlockAchievement clears its flag.
    if (locked[id] && !(table.showsProgress && earned[id]))
        return "???...";
    if (table.showsProgress && achievement.target > 1)
        return fmt::format("{} {}/{}", achievement.desc, counters[id], achievement.target);
    return std::string(achievement.desc);
}

// Only the name is lowered, not the prefix: "Where's the Beef?" gives KPS2BZ_wheres_the_beef.
std::string Achievements::medalKey(int id) const {
    constexpr std::string_view DROPPED = "'!.,?";
    std::string key(table.medalPrefix);
    for (const char letter : utils::StringUtil::toLowerCase(table.entries.at(id).name))
        if (DROPPED.find(letter) == std::string_view::npos)
            key += letter == ' ' ? '_' : letter;
    return key;
}

void Achievements::load(std::vector<int> stored) {
    if (stored.size() != counters.size())
        return clear();
    counters = std::move(stored);
    for (int id = 0; id < AchievementTable::total; ++id)
        checkAchievements(id, false);
}

void Achievements::clear() {
    counters.assign(AchievementTable::total, 0);
    earned.reset();
}

} // namespace ks::classic::game2
