/*
 * Converts a save record to and from the store's Value. Reading bends to odd input instead of
 * failing: numbers pass through count, which bounds them, and lists through counts or texts.
 * readable is a separate, stricter check against the key tables, which Saves gives to the store
 * for judging a copy. A new field needs its key in toValue, in fromValue and in one of the tables,
 * spelled alike.
 */
#include "classic/game2/progress/SaveRecord.h"

#include "classic/game2/Edition.h"
#include "utils/SaveUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ks::classic::game2 {
namespace {

/// Far beyond the last day of the mode, and still a wave that can be counted.
constexpr unsigned LATEST_DAY = 1000;

// For the undead day, a stored 5000 becomes 1000, -3 becomes 1 and 2.7 is cut to 2. The default
// upper bound is the largest int, so the result also fits the int counters.
unsigned count(const Value& stored, double least = 0, double most = std::numeric_limits<int>::max()) {
    const double number = stored.numberOr(least);
    // NaN is caught first, because clamp would hand it through and converting it to unsigned is
    // undefined.
    return static_cast<unsigned>(std::isnan(number) ? least : std::clamp(number, least, most));
}

// Keeps one number for each item, an unreadable one becoming 0, because a place in these lists is
// an achievement's number or a castle's.
template <class Number>
std::vector<Number> counts(const Value& stored) {
    std::vector<Number> numbers;
    for (const Value& item : stored.items())
        numbers.push_back(static_cast<Number>(count(item)));
    return numbers;
}

// Unlike counts, leaves out an item of the wrong kind, so later texts move up.
std::vector<std::string> texts(const Value& stored) {
    std::vector<std::string> found;
    for (const Value& item : stored.items())
        if (item.isText())
            found.push_back(item.toText());
    return found;
}

namespace stored = utils::stored;

constexpr utils::StoredKey BOTH_EDITIONS[] = {
    {"savedDizeros", &stored::texts},
    {"provincesUnlocked", &stored::number},
    {"dizeroThrows", &stored::numberLists},
    {"achievements", &stored::numbers},
    {"hasSave", &stored::flag},
    {"hasBeatGame", &stored::flag},
};
constexpr utils::StoredKey EXPANSION[] = {
    {"sharedDizeros", &stored::texts}, {"hasBeatUndead", &stored::flag}, {"hasUndeadSave", &stored::flag},
    {"undeadDay", &stored::number},    {"undeadGold", &stored::number},  {"undeadProjectiles", &stored::texts},
};

template <class T>
Value listOf(const std::vector<T>& items) {
    return Value::list({items.begin(), items.end()});
}

} // namespace

// Rows may be missing or short in a record read from the store, hence both tests.
unsigned SaveRecord::bestThrows(unsigned province, unsigned dizero) const {
    const bool listed = province < dizeroThrows.size() && dizero < dizeroThrows[province].size();
    return listed ? dizeroThrows[province][dizero] : 0;
}

SaveRecord SaveRecord::fromValue(const Value& stored, const Edition& edition) {
    // The upper bound for the provinces is one past the edition's number, the value that crushing
    // the last one leaves.
    SaveRecord record{.savedDizeros = texts(stored["savedDizeros"]),
                      .provincesUnlocked = count(stored["provincesUnlocked"], 0, edition.campaign.provinces + 1),
                      .achievements = counts<int>(stored["achievements"]),
                      .hasSave = stored["hasSave"].boolOr(false),
                      .hasBeatGame = stored["hasBeatGame"].boolOr(false)};
    for (const Value& row : stored["dizeroThrows"].items())
        record.dizeroThrows.push_back(counts<unsigned>(row));
    // A started campaign has at least its first province open, so a stored 0 is raised to 1.
    if (record.hasSave)
        record.provincesUnlocked = std::max(record.provincesUnlocked, 1u);
    // For the base edition these members keep their defaults, and toValue writes no keys for them.
    if (edition.hasExpansionContent) {
        record.sharedDizeros = texts(stored["sharedDizeros"]);
        record.hasBeatUndead = stored["hasBeatUndead"].boolOr(false);
        record.hasUndeadSave = stored["hasUndeadSave"].boolOr(false);
        record.undeadDay = count(stored["undeadDay"], 1, LATEST_DAY);
        record.undeadGold = count(stored["undeadGold"]);
        record.undeadProjectiles = texts(stored["undeadProjectiles"]);
    }
    return record;
}

bool SaveRecord::readable(const Value& stored, const Edition& edition) {
    return utils::holdsKeys(stored, BOTH_EDITIONS) &&
           (!edition.hasExpansionContent || utils::holdsKeys(stored, EXPANSION));
}

Value SaveRecord::toValue(const Edition& edition) const {
    Value rows = Value::list();
    for (const auto& row : dizeroThrows)
        rows.push(listOf(row));
    Value stored = Value::record({{"savedDizeros", listOf(savedDizeros)},
                                  {"provincesUnlocked", provincesUnlocked},
                                  {"dizeroThrows", rows},
                                  {"achievements", listOf(achievements)},
                                  {"hasSave", hasSave},
                                  {"hasBeatGame", hasBeatGame}});
    if (edition.hasExpansionContent) {
        stored.set("sharedDizeros", listOf(sharedDizeros));
        stored.set("hasBeatUndead", hasBeatUndead);
        stored.set("hasUndeadSave", hasUndeadSave);
        stored.set("undeadDay", undeadDay);
        stored.set("undeadGold", undeadGold);
        stored.set("undeadProjectiles", listOf(undeadProjectiles));
    }
    return stored;
}

} // namespace ks::classic::game2
