/*
 * Moves the state of one game between Global and a save slot, and checks a loaded save before it
 * is used. writeSlot() and readSlot() must agree on keys, and the SlotKey tables say which kind of
 * value each key needs. Those tables nest: a checker for one key can run holdsKeys() over the
 * bundle beneath it. readSlot() does not consult the tables itself, so readableSlot() has to be
 * asked first.
 */
#include "common/saves/SlotFormat.h"

#include "common/Global.h"
#include "common/campaign/Achievements.h"
#include "common/campaign/Levels.h"
#include "common/campaign/MapsData.h"
#include "common/campaign/Rank.h"
#include "common/campaign/Treasures.h"
#include "debug/Debug.h"
#include "engine/environment/CloudStorageDevice2.h"

#include <algorithm>
#include <fmt/format.h>
#include <span>

namespace ks::common {
namespace {

using engine::makeBundle;
using engine::SharedList;
using Entry = Bundle::Entry;

/// A key that the game reads, and what it must hold to be read.
struct SlotKey {
    std::string_view name;
    // Called only with an entry that has a value, so a checker need not deal with empty ones.
    bool (*holds)(const Entry& value);
};

// Keys that are absent or empty pass, and keys outside the table are not looked at, so only a
// present value of the wrong kind fails. The check stops at the first failure. If a level under
// "levels" holds a text as "shots", the inner call warns about 'shots' and the outer one then
// about 'levels'.
bool holdsKeys(const Bundle& bundle, std::span<const SlotKey> keys) {
    return std::ranges::all_of(keys, [&bundle](const SlotKey& key) {
        const auto found = bundle.hash().find(key.name);
        if (found == bundle.hash().end() || !found->second.hasValue() || key.holds(found->second))
            return true;
        debug::Debug::warn(fmt::format("A save holds a value of the wrong kind under '{}'.", key.name));
        return false;
    });
}

// Wants exactly this type, with no conversion: an int is not a bool here.
template <class T>
bool is(const Entry& value) {
    return std::holds_alternative<T>(value.value);
}

// A number may be held as either type, so both are accepted for every numeric key.
bool number(const Entry& value) {
    return is<int>(value) || is<double>(value);
}

// Null both for a value of another kind and for a null bundle pointer, so callers need a single
// test.
const Bundle* bundleIn(const Entry& value) {
    const auto* nested = std::get_if<BundlePtr>(&value.value);
    return nested ? nested->get() : nullptr;
}

/// One whose keys nothing reads.
bool isBundle(const Entry& value) {
    return bundleIn(value) != nullptr;
}

// The table is a template argument, so each one gives a plain function that fits SlotKey::holds,
// which could not carry a captured table.
template <const auto& Keys>
bool record(const Entry& value) {
    const Bundle* nested = bundleIn(value);
    return nested && holdsKeys(*nested, Keys);
}

/// A bundle whose every member, whatever its name, holds such a value.
template <bool (*Holds)(const Entry&)>
bool recordOf(const Entry& value) {
    const Bundle* nested = bundleIn(value);
    return nested && std::ranges::all_of(nested->hash(), [](const auto& member) {
               return !member.second.hasValue() || Holds(member.second);
           });
}

// A null list or a null item fails, so a list that passes can be followed without further null
// tests.
template <const auto& Keys>
bool records(const Entry& value) {
    const auto* list = std::get_if<SharedList<BundlePtr>>(&value.value);
    return list && *list &&
           std::ranges::all_of(**list, [](const BundlePtr& item) { return item && holdsKeys(*item, Keys); });
}

/// A level that names another cannot start.
bool siegeWeapon(const Entry& value) {
    // Matches the exact name. A name outside the list makes the whole slot unreadable, while a
    // slot without the key passes.
    const auto* name = std::get_if<std::string>(&value.value);
    return name && std::ranges::find(Global::SIEGE_WEAPONS, *name) != Global::SIEGE_WEAPONS.end();
}

// Each table must stand before the one that names it as a template argument, so these run from the
// innermost records out to SLOT. A key that readSlot() or a record's deserialize() comes to read
// should be added here too.
constexpr SlotKey LEVEL[] = {{"completed", &is<bool>},  {"shots", &number},
                             {"score", &number},        {"objectives", &is<SharedList<bool>>},
                             {"usedBackup", &is<bool>}, {"backupPercent", &number}};
constexpr SlotKey AREA[] = {{"locked", &is<bool>}};
constexpr SlotKey TREASURE[] = {{"u", &is<bool>}};
constexpr SlotKey TREASURES[] = {{"i", &records<TREASURE>}};
constexpr SlotKey ACHIEVEMENTS[] = {{"killedPeople", &number},
                                    {"flamingBlocks", &number},
                                    {"chickenDeaths", &recordOf<&is<bool>>},
                                    {"oneShotLevels", &recordOf<&is<bool>>}};
// The levels and mapsData bundles are keyed by record id, so recordOf checks each member whatever
// its name. The rank only has to be a bundle, as Rank::deserialize() reads nothing from it.
constexpr SlotKey SLOT[] = {{"date", &is<std::string>},
                            {"levels", &recordOf<&record<LEVEL>>},
                            {"treasures", &record<TREASURES>},
                            {"mapsData", &recordOf<&record<AREA>>},
                            {"rank", &isBundle},
                            {"achievements", &record<ACHIEVEMENTS>},
                            {"lastMapArea", &is<std::string>},
                            {"lastMapAreaColumn", &number},
                            {"lastMapNode", &is<std::string>},
                            {"savedSiegeWeapon", &siegeWeapon},
                            {"tutorials", &recordOf<&is<bool>>},
                            {"cutscenes", &recordOf<&is<bool>>},
                            {"playedStartLevel", &is<bool>},
                            {"playedMapIntro", &is<bool>}};
constexpr SlotKey SETTINGS[] = {{"musicVolume", &number},    {"disableSound", &is<bool>}, {"soundVolume", &number},
                                {"graphicQuality", &number}, {"limitEffects", &is<bool>}, {"limitParticles", &is<bool>},
                                {"disableBlood", &is<bool>}};
constexpr SlotKey SETTINGS_CONTAINER[] = {{"settings", &record<SETTINGS>}};
/// The slots are not among them: each is a game of its own, and is looked at when it is opened.
constexpr SlotKey ROOT[] = {{"settings", &record<SETTINGS_CONTAINER>}};

/// The counters serve the online service's quests, so local slots do without them.
bool slotKeepsAchievements() {
    // With no current device the cast gives null, and the answer is false. writeSlot() and
    // readSlot() both ask this, so the device must be set before either runs.
    return dynamic_cast<engine::CloudStorageDevice2*>(Global::curStorageDevice().get()) != nullptr;
}

// Leaves the key out for an empty text, and readText() then sets nothing.
void putUnlessEmpty(Bundle& slot, std::string_view key, const std::string& text) {
    if (!text.empty())
        slot.putString(key, text);
}

void readText(const Bundle& slot, std::string_view key, void (*set)(std::string_view)) {
    // Without the key the earlier value stays, so state from another game must be cleared before a
    // slot is read.
    if (const auto text = slot.getString(key))
        set(*text);
}

void readCopy(const Bundle& slot, std::string_view key, Bundle& target) {
    // Replaces all that the target held, using a clone and not the stored bundle itself. Without
    // the key the target is left as it was.
    if (const BundlePtr stored = slot.getBundle(key))
        target = *stored->clone();
}

} // namespace

void writeSlot(Bundle& slot) {
    slot.putString("date", Global::getDateFormatted());
    slot.putString("gameVersion", Global::version());
    slot.putBundle("levels", makeBundle(Global::levels()));
    slot.putBundle("treasures", makeBundle(Global::treasures()));
    slot.putBundle("mapsData", makeBundle(Global::mapsData()));
    slot.putBundle("rank", makeBundle(Global::rank()));
    // Without this entry the slot still passes readableSlot(), since an absent key is accepted.
    if (slotKeepsAchievements())
        slot.putBundle("achievements", makeBundle(Global::achievements()));
    putUnlessEmpty(slot, "lastMapArea", Global::savedMapArea());
    // A negative column stands for none and is not written; column 0 is a real one.
    if (Global::savedMapAreaColumn() >= 0)
        slot.putInt("lastMapAreaColumn", Global::savedMapAreaColumn());
    putUnlessEmpty(slot, "lastMapNode", Global::savedMapNode());
    putUnlessEmpty(slot, "savedSiegeWeapon", Global::savedSiegeWeapon());
    // The slot gets clones, so tutorials and cutscenes played after this point do not alter what
    // was written.
    slot.putBundle("tutorials", Global::tutorialsPlayed().clone());
    slot.putBundle("cutscenes", Global::cutscenesPlayed().clone());
    // Only true is written for these two flags, so a missing key stands for false.
    if (Global::playedStartLevel())
        slot.putBool("playedStartLevel", true);
    if (Global::playedMapIntro())
        slot.putBool("playedMapIntro", true);
}

bool readableRoot(const Bundle& root) {
    // Covers the settings alone, so a root with a damaged slot can still pass.
    return holdsKeys(root, ROOT);
}

bool readableSlot(const Bundle& slot) {
    return holdsKeys(slot, SLOT);
}

bool readableContainer(const Bundle& root, std::string_view name) {
    constexpr int SLOTS = 3;
    for (int index = 0; index < SLOTS; ++index)
        if (name == Global::slotContainerName(index)) {
            // The type is checked before the bundle is fetched, so a slot name that holds anything
            // else gives null and counts as unreadable.
            const BundlePtr slot = root.getType(name) == engine::DataType::BUNDLE ? root.getBundle(name) : nullptr;
            return slot && readableSlot(*slot);
        }
    // A name that belongs to no slot is not judged here and passes.
    return true;
}

void readSlot(const Bundle& slot) {
    // The areas count the levels, and the rank counts the areas' medals.
    slot.read("levels", Global::levels());
    slot.read("treasures", Global::treasures());
    slot.read("mapsData", Global::mapsData());
    // Rank::deserialize() restores nothing, so the level has to be worked out anew. This must stay
    // below the reading of levels and areas, or it would count the medals of the state before.
    if (slot.read("rank", Global::rank()))
        Global::rank().calc();
    if (slotKeepsAchievements())
        slot.read("achievements", Global::achievements());
    readText(slot, "lastMapArea", &Global::setSavedMapArea);
    slot.read("lastMapAreaColumn", Global::savedMapAreaColumn());
    readText(slot, "lastMapNode", &Global::setSavedMapNode);
    readText(slot, "savedSiegeWeapon", &Global::setSavedSiegeWeapon);
    readCopy(slot, "tutorials", Global::tutorialsPlayed());
    readCopy(slot, "cutscenes", Global::cutscenesPlayed());
    slot.read("playedStartLevel", Global::playedStartLevel());
    slot.read("playedMapIntro", Global::playedMapIntro());
}

} // namespace ks::common
