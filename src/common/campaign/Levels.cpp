/*
 * Keeps the campaign's levels in load order and answers questions about them by id, position or
 * group. Tables must be loaded before deserialize(), which fills the rows already present and adds
 * none. Most group questions go through RecordTable::inGroup(), where an empty group selects every
 * row.
 */
#include "common/campaign/Levels.h"

#include "common/campaign/CsvTable.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>
#include <set>

namespace ks::common {
namespace {

constexpr size_t MOST_ROWS = 100;
enum Column { ID, NAME, CODE };

} // namespace

void Levels::addFromCSV(std::string_view csv, std::string_view group) {
    takeCsvRecords(csv, 0, MOST_ROWS, [&](const CsvRecord& row) {
        const auto level = std::make_shared<Level>(row[ID], unwrapCsvField(row[CODE]), row[NAME], group);
        // Taken before the push, so the first level gets 0 and the index equals the position that
        // getLevelByID() looks up, even across several tables.
        level->index = totalLevels();
        table.rows.push_back(level);
    });
}

std::shared_ptr<Level> Levels::getLevelByID(int index) const {
    if (index < 0 || index >= totalLevels())
        throw RangeError(fmt::format("There is no level with the index {}.", index));
    return table.rows[index];
}

std::vector<std::string> Levels::getLevelNames() const {
    std::set<std::string> names;
    for (const auto& level : table.rows)
        names.insert(level->name);
    // Sorted and without repeats, so the order is not that of the indices.
    return {names.begin(), names.end()};
}

int Levels::totalLevelsByGroup(std::string_view group) const {
    // An empty group gives 0 here, not the count of all levels.
    return group.empty() ? 0 : int(table.inGroup(group).size());
}

bool Levels::hasCompletedAll(std::string_view group) const {
    const auto levels = table.inGroup(group);
    // all_of holds for an empty list, so a named group must also have levels. An empty group gives
    // true even when no level is loaded.
    return (group.empty() || !levels.empty()) && std::ranges::all_of(levels, &Level::completed);
}

int Levels::getMaxScore(std::string_view group) const {
    double best = 0;
    for (const auto& level : table.inGroup(group))
        best = std::max(best, level->score());
    return toInt32(best);
}

int Levels::totalBlockCount(std::string_view classname, std::string_view targetname, std::string_view group) const {
    return table.sum(group, [&](const Level& level) { return level.totalBlockCount(classname, targetname); });
}

void Levels::resetAll(std::string_view group) {
    for (const auto& level : table.inGroup(group))
        level->reset();
}

void Levels::deserialize(const Bundle& bundle) {
    for (const auto& level : table.rows)
        bundle.read(level->name, *level);
}

} // namespace ks::common
