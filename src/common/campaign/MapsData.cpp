/*
 * Builds the map areas from a table, locks and unlocks them, and adds up their progress by group.
 * Each area does its own counting against Global::levels(), so a saved game must have its levels
 * read before its areas. Loading only appends rows, and deserialize() fills rows that are already
 * there.
 */
#include "common/campaign/MapsData.h"

#include "common/Global.h"
#include "common/campaign/CsvTable.h"
#include "debug/Debug.h"
#include "utils/StringUtil.h"

namespace ks::common {
namespace {

constexpr size_t HEADER_ROWS = 1;
constexpr size_t MOST_ROWS = 100;
enum Column { ID, NAME, CODE, START_LEVEL, PARENT, LEFT_MAP, RIGHT_MAP, UNLOCKS, GROUP, INTRO, OUTRO };

std::shared_ptr<MapData> areaFrom(const CsvRecord& row) {
    // A row may end early: a column past its end reads as an empty text, which MapData takes as
    // none.
    const auto cell = [&](Column column) { return column < row.size() ? row[column] : ""; };
    const auto area = std::make_shared<MapData>(cell(ID), unwrapCsvField(cell(CODE)), cell(NAME), cell(GROUP));
    area->startLevel = cell(START_LEVEL);
    area->parent = cell(PARENT);
    area->leftMap = cell(LEFT_MAP);
    area->rightMap = cell(RIGHT_MAP);
    area->intro = cell(INTRO);
    area->outro = cell(OUTRO);
    // The list is one quoted field of ids parted by commas, hence the unwrapping before the split.
    // A row that ends before this column unlocks nothing.
    if (UNLOCKS < row.size())
        for (const std::string& id : utils::StringUtil::split(unwrapCsvField(row[UNLOCKS]), ','))
            area->mapsToUnlock.emplace_back(id);
    return area;
}

} // namespace

void MapsData::addFromCSV(std::string_view csv) {
    takeCsvRecords(csv, HEADER_ROWS, MOST_ROWS, [&](const CsvRecord& row) { table.rows.push_back(areaFrom(row)); });
}

void MapsData::resetAll() {
    curUnlockedMaps.clear();
    for (const auto& area : table.rows)
        area->reset();
    // Has to follow the loop above, which would lock these areas again. An id without an area is
    // passed over.
    for (const utils::StringCryptor& id : defaultUnlockedMaps)
        unlockMap(id.value());
}

bool MapsData::unlockMap(std::string_view id) {
    const auto area = getMap(id);
    // An area that is already open gives false, so a caller can tell a fresh unlocking from a
    // repeated one.
    if (!area || !area->locked())
        return false;
    area->setLocked(false);
    return true;
}

bool MapsData::allPlayableAreas(std::string_view group, bool (MapData::*test)() const) const {
    // An area without level nodes fails both tests by itself, and would keep the whole group from
    // ever being complete.
    return std::ranges::all_of(table.inGroup(group),
                               [test](const auto& area) { return area->totalLevels() == 0 || (*area.*test)(); });
}

bool MapsData::completedAllLevels(std::string_view group) const {
    return allPlayableAreas(group, &MapData::completedAllLevels);
}

bool MapsData::completedAllObjectives(std::string_view group) const {
    return allPlayableAreas(group, &MapData::completedAllObjectives);
}

int MapsData::totalLevels(std::string_view group) const {
    return table.sum(group, &MapData::totalLevels);
}

int MapsData::totalCompletedLevels(std::string_view group) const {
    return table.sum(group, &MapData::totalCompletedLevels);
}

int MapsData::totalObjectives(std::string_view group) const {
    return table.sum(group, &MapData::totalObjectives);
}

int MapsData::totalCompletedObjectives(std::string_view group) const {
    return table.sum(group, &MapData::totalCompletedObjectives);
}

int MapsData::totalCompletedMaps(std::string_view group) const {
    // Adds 1 for each completed area. Areas without level nodes add 0, so a group of five with one
    // such area reaches 4 at most, though completedAllLevels() is then true.
    return table.sum(group, &MapData::completedAllLevels);
}

void MapsData::outputObjectiveCount(std::string_view group) const {
    debug::Debug::out(group.empty() ? "All areas" : group, totalObjectives(group));
    if (!group.empty())
        for (const auto& area : table.inGroup(group))
            debug::Debug::out(area->name, area->totalObjectives());
}

void MapsData::deserialize(const Bundle& bundle) {
    // Starts from zero, so that the count covers this save alone. Areas that the save does not
    // hold add nothing, even if their levels are completed.
    Global::lastDeserialisedLength() = 0;
    for (const auto& area : table.rows)
        if (bundle.read(area->name, *area))
            Global::lastDeserialisedLength() += area->totalCompletedLevels();
}

} // namespace ks::common
