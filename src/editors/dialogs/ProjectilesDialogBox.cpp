/*
 * Edits the player's projectiles in place: the kind, the count, and whether the supply is
 * infinite. A kind is a pair of class name and target name from a fixed table, and the combo box
 * lists the table in the same order, so one index serves both. showEntry() turns an entry's pair
 * into that index, and handlePick() turns the index back into a pair.
 */
#include "editors/dialogs/ProjectilesDialogBox.h"

#include "editors/Controls.h"
#include "games/dynamics/Player.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ComboBox.h"

#include <algorithm>

namespace ks::editors {

namespace {

// Many choices share the class "Projectile", so the targetname tells them apart and is what the
// combo box shows.
struct Ammunition {
    const char* classname;
    const char* targetname;
};

constexpr Ammunition CHOICES[] = {
    {"Projectile", "stone"},           {"Projectile", "iron"},        {"ProjectileGrapeshot", "grapeshot"},
    {"Projectile", "chainshot"},       {"Projectile", "drill"},       {"Projectile", "bomb"},
    {"Projectile", "inv_bomb"},        {"Projectile", "soul_reaper"}, {"Projectile", "fire_potion"},
    {"Projectile", "electric_potion"}, {"Projectile", "bee_potion"},  {"ProjectileExpanding", "expando_potion"},
};

constexpr int FIRST_TOTAL = 5;
/// The largest count that the player holds exactly, which is in single precision.
constexpr double MOST_SHOTS = 1 << 24;
constexpr double TOTAL_WIDTH = 80;

} // namespace

ProjectilesDialogBox::ProjectilesDialogBox(SceneEditor& editor, games::Player& player, Callback<> onClose)
    : ListDialogBox(editor, "PROJECTILES", std::move(onClose)), player(shared(&player)) {}

void ProjectilesDialogBox::addDetails() {
    kind = addChoice("[Select a Projectile]", room().width, {this, &ProjectilesDialogBox::handlePick});
    for (const Ammunition& choice : CHOICES)
        kind->addItem(choice.targetname);
    total = addStepper(details.get(), "Total:", "total_stepper", {this, &ProjectilesDialogBox::handleTotalChange});
    total->setWidth(TOTAL_WIDTH);
    total->setRange(0, MOST_SHOTS);
    infinite = make<CheckBox>(details.get(), 0, 0, "Is Infinite",
                              Callback<>{this, &ProjectilesDialogBox::handleInfiniteChange});
}

int ProjectilesDialogBox::numEntries() const {
    return static_cast<int>(player->projectiles.size());
}

std::string ProjectilesDialogBox::rowText(int index) const {
    const games::PlayerProjectile& entry = *player->projectiles.at(index);
    return entry.classname + " | " + (entry.targetname.empty() ? "null" : entry.targetname);
}

void ProjectilesDialogBox::addEntry() {
    // With its empty targetname a new entry matches no choice: its row reads "Projectile | null",
    // and the combo box has nothing selected until a kind is picked.
    player->addProjectile("Projectile", "", FIRST_TOTAL);
}

void ProjectilesDialogBox::removeEntry(int index) {
    player->projectiles.erase(player->projectiles.begin() + index);
}

void ProjectilesDialogBox::showEntry(int index) {
    const games::PlayerProjectile& entry = *player->projectiles.at(index);
    const auto* match = std::ranges::find_if(CHOICES, [&](const Ammunition& choice) {
        return entry.classname == choice.classname && entry.targetname == choice.targetname;
    });
    // The match is a pointer into the table, so the subtraction gives its index: "drill" gives 4.
    // For a pair that is not in the table nothing is selected, and the entry keeps its names.
    kind->setSelectedIndex(match == std::end(CHOICES) ? List::NONE : static_cast<int>(match - CHOICES));
    total->setValue(entry.total);
    total->setEnabled(!entry.isInfinite);
    infinite->setSelected(entry.isInfinite);
}

void ProjectilesDialogBox::handlePick() {
    games::PlayerProjectile& entry = *player->projectiles.at(selectedIndex());
    entry.classname = CHOICES[kind->selectedIndex()].classname;
    entry.targetname = CHOICES[kind->selectedIndex()].targetname;
    // The row shows only the two names, so a new count needs no relabelling.
    relabelSelectedRow();
}

void ProjectilesDialogBox::handleTotalChange() {
    // The stepper's range ends at 16,777,216, well within 32 bits.
    player->projectiles.at(selectedIndex())->total = toInt32(total->value());
}

void ProjectilesDialogBox::handleInfiniteChange() {
    player->projectiles.at(selectedIndex())->isInfinite = infinite->selected();
    // The count itself is kept while the entry is infinite, and is there again when the box is
    // cleared.
    total->setEnabled(!infinite->selected());
}

} // namespace ks::editors
