/*
 * Loads the treasures and saves which of them are found, as a list in table order without names.
 * The table must therefore be loaded before a save is read, and reordering its rows would hand
 * found marks to other items.
 */
#include "common/campaign/Treasures.h"

#include "common/campaign/CsvTable.h"

namespace ks::common {
namespace {

constexpr size_t MOST_ROWS = 300;
// The TREASURES keys of the slot format check this same key, so both must change together.
constexpr std::string_view KEY_ITEMS = "i";
enum Column { NAME, PRETTY_NAME, DESCRIPTION };

} // namespace

void Treasures::addFromCSV(std::string_view csv) {
    takeCsvRecords(csv, 0, MOST_ROWS, [&](const CsvRecord& row) {
        table.rows.push_back(
            std::make_shared<TreasureItem>(row[NAME], row[PRETTY_NAME], unwrapCsvField(row[DESCRIPTION])));
    });
}

bool Treasures::hasUnlockedAll() const {
    // Also true when no treasure is loaded.
    return std::ranges::all_of(table.rows, &TreasureItem::unlocked);
}

void Treasures::resetAll() {
    for (const auto& item : table.rows)
        item->reset();
}

void Treasures::serialize(engine::Bundle& bundle) const {
    std::vector<engine::BundlePtr> saved;
    // Locked items are saved too, since leaving one out would shift the positions of those after
    // it.
    for (const auto& item : table.rows)
        saved.push_back(engine::makeBundle(*item));
    bundle.putBundleArray(KEY_ITEMS, std::move(saved));
}

void Treasures::deserialize(const engine::Bundle& bundle) {
    const auto saved = bundle.bundles(KEY_ITEMS);
    if (saved.size() == table.rows.size())
        for (size_t index = 0; index < saved.size(); ++index)
            table.rows[index]->deserialize(*saved[index]);
}

} // namespace ks::common
