#include "common/saves/SlotFormat.h"

#include "common/Global.h"
#include "common/campaign/Achievements.h"
#include "common/campaign/Levels.h"
#include "common/campaign/MapsData.h"
#include "common/campaign/Rank.h"
#include "common/campaign/Treasures.h"
#include "engine/environment/CloudStorageDevice2.h"

namespace ks::common {
namespace {

using engine::makeBundle;

/// The counters serve the online service's quests, so local slots do without them.
bool slotKeepsAchievements() {
    return dynamic_cast<engine::CloudStorageDevice2*>(Global::curStorageDevice().get()) != nullptr;
}

void putUnlessEmpty(Bundle& slot, std::string_view key, const std::string& text) {
    if (!text.empty())
        slot.putString(key, text);
}

void readText(const Bundle& slot, std::string_view key, void (*set)(std::string_view)) {
    if (const auto text = slot.getString(key))
        set(*text);
}

void readCopy(const Bundle& slot, std::string_view key, Bundle& target) {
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
    if (slotKeepsAchievements())
        slot.putBundle("achievements", makeBundle(Global::achievements()));
    putUnlessEmpty(slot, "lastMapArea", Global::savedMapArea());
    if (Global::savedMapAreaColumn() >= 0)
        slot.putInt("lastMapAreaColumn", Global::savedMapAreaColumn());
    putUnlessEmpty(slot, "lastMapNode", Global::savedMapNode());
    putUnlessEmpty(slot, "savedSiegeWeapon", Global::savedSiegeWeapon());
    slot.putBundle("tutorials", Global::tutorialsPlayed().clone());
    slot.putBundle("cutscenes", Global::cutscenesPlayed().clone());
    if (Global::playedStartLevel())
        slot.putBool("playedStartLevel", true);
    if (Global::playedMapIntro())
        slot.putBool("playedMapIntro", true);
}

void readSlot(const Bundle& slot) {
    // The areas count the levels, and the rank counts the areas' medals.
    slot.read("levels", Global::levels());
    slot.read("treasures", Global::treasures());
    slot.read("mapsData", Global::mapsData());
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
