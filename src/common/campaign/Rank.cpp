/*
 * Turns the medals of all map areas into a level, and a level into a name, a picture and a medal
 * range. calc() asks MapsData for the medals, estimateLevel() finds the step, and setLevel()
 * clamps and stores it. Asking for a name can also start a chain of timed achievement reports.
 * Levels and areas must be up to date before calc() is called.
 */
#include "common/campaign/Rank.h"

#include "common/Global.h"
#include "common/Shell.h"
#include "common/campaign/MapsData.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace ks::common {
namespace {

constexpr Millis REPORT_INTERVAL = 500;

/// The medal counts at which levels 1, 2 and so on begin.
constexpr int THRESHOLDS[] = {4,   8,   16,  32,  48,  64,  96,  128, 160, 192, 224, 256, 288, 320, 900, 901,
                              902, 903, 904, 905, 906, 907, 908, 909, 910, 911, 912, 913, 914, 915, 916};

struct Step {
    const char* name;
    const char* thumbnail;
};

/// The steps past `Rank::MAX_LEVEL` wait for a campaign with more medals.
constexpr Step LADDER[] = {
    {"Peasant", "ThumbPeasant"},
    {"Farmer", "ThumbFarmer"},
    {"Fletcher", "ThumbFletcher"},
    {"Blacksmith", "ThumbViking6"},
    {"Watchman", "ThumbWatchman"},
    {"Swordsman", "ThumbSoldier"},
    {"Jouster", "ThumbJouster"},
    {"Archer", "ThumbArcher"},
    {"Crossbowman", "ThumbCrossbowman"},
    {"General", "ThumbGeneral"},
    {"Knight", "ThumbKnight"},
    {"Royal Knight", "ThumbRoyalknight"},
    {"Royal Servant", "ThumbRoyalservant"},
    {"Nobleman", "ThumbNobleman"},
    {"King", "ThumbKing"},
    {"Minstrel", "ThumbMinstrel"},
    {"Gravedigger", "ThumbGravedigger"},
    {"Friar", "ThumbFriar"},
    {"Jester", "ThumbJester"},
    {"Bishop", "ThumbBishop"},
    {"Baron", "ThumbBaron"},
    {"Lord", "ThumbLord"},
    {"Alchemist", "ThumbAlchemist"},
    {"Wizard", "ThumbWizard"},
    {"Prince", "ThumbPrince"},
    {"Emperor", "ThumbEmperor"},
};

int clamped(int level) {
    return std::clamp(level, 0, Rank::MAX_LEVEL);
}

} // namespace

bool Rank::calc() {
    // Read first, since setLevel() overwrites it.
    const int before = level();
    const int estimated = estimateLevel(Global::mapsData().totalCompletedObjectives());
    setLevel(estimated);
    return estimated > before;
}

void Rank::setLevel(int level) {
    heldLevel.setValue(clamped(level));
}

std::string Rank::curRankName() const {
    return LADDER[level()].name;
}

int Rank::estimateLevel(int medals) {
    // Counts the thresholds that are not above the medals: 3 medals give 0, 4 give 1 and 8 give 2.
    // The last threshold is left out of the search, so the answer is at most 30, and it must be
    // clamped before it indexes LADDER, which is shorter.
    return int(std::upper_bound(std::begin(THRESHOLDS), std::end(THRESHOLDS) - 1, medals) - THRESHOLDS);
}

int Rank::getMinMedalsForLevel(int level) {
    // Level n begins at entry n - 1, so level 1 runs from 4 medals up to 8, where
    // getMaxMedalsForLevel(1) puts the next. Level 0 has no entry and begins at 0.
    return level <= 0 ? 0 : THRESHOLDS[clamped(level - 1)];
}

int Rank::getMaxMedalsForLevel(int level) {
    return THRESHOLDS[clamped(level)];
}

std::string Rank::getRankGraphic(int level) {
    return LADDER[clamped(level)].thumbnail;
}

std::string Rank::getRankName(int level) {
    // The exchange stores the new level whatever the outcome, so repeated calls with one level
    // report once. Level 0 starts no report of its own.
    if (std::exchange(lastNamedLevel, level) != level && level > 0)
        RankAchievementFunction(level);
    return LADDER[clamped(level)].name;
}

void Rank::RankAchievementFunction(int level) {
    std::string name = LADDER[clamped(level)].name;
    std::erase(name, ' ');
    Shell::current().submitSteamAchievement("KPS3_rank_" + name, 1, true);
    // Goes down one level per interval and stops after level 0. Level 2 reports Fletcher at once,
    // Farmer after 500 ms and Peasant after 1000 ms.
    if (level > 0)
        Runtime::current().setTimeout(REPORT_INTERVAL, {this, [this, level] { RankAchievementFunction(level - 1); }});
}

void Rank::serialize(Bundle& bundle) const {
    // Gives the rank an entry in the slot. When readSlot() reads that entry, it calls calc() to
    // restore the level.
    bundle.putBool("unlocked", unlocked());
}

} // namespace ks::common
