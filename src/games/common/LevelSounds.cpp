/*
 * Finds the sounds that a level may need and prepares them ahead of play, and starts, fades and
 * shares looping sounds from the same kind of record. Preparation walks from entities to their
 * prototypes and on through nested bundles, turning each sound record it meets into names.
 * `SharedLoops` counts the holders of each loop by name, so that several entities can share one
 * playing sound.
 */
#include "games/common/LevelSounds.h"

#include "engine/dynamics/MetaData.h"
#include "engine/managers/PrototypeManager.h"
#include "sound/SoundEngine.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace ks::games {

using sound::SoundEngine;

namespace {

constexpr Seconds SHARED_LOOP_FADE = 0.2;

// Case matters: `hitSounds` matches and `hitsounds` does not.
bool holdsSoundRecords(std::string_view key) {
    return key == "sounds" || key.ends_with("Sounds");
}

} // namespace

// A negative index at either end means that the name stands alone, without numbered variants.
std::optional<SoundVariants> variantsOf(const Bundle& record) {
    SoundVariants variants;
    record.read("minIndex", variants.first);
    record.read("maxIndex", variants.last);
    return variants.first >= 0 && variants.last >= 0 ? std::optional(variants) : std::nullopt;
}

// A record named `hit` with indices 1 to 3 gives `hit1`, `hit2` and `hit3`. A range from 3 to 1
// counts as -1, is clamped to 0 and gives no names; a record without variants gives just `hit`.
std::vector<std::string> soundNamesOf(const Bundle& record) {
    const auto name = record.getString("name");
    if (!name)
        return {};
    const auto variants = variantsOf(record);
    if (!variants)
        return {*name};
    // Counted wide, as the range may end at the largest int.
    const auto count = std::clamp<std::int64_t>(std::int64_t{variants->last} - variants->first + 1, 0,
                                                static_cast<std::int64_t>(MOST_VARIANTS_NAMED));
    std::vector<std::string> names;
    // The index is wide as well, so that the loop can step past the largest int and end.
    for (std::int64_t index = variants->first; index < variants->first + count; ++index)
        names.push_back(*name + std::to_string(index));
    return names;
}

namespace {

/// Follows the prototypes that a level can bring in, reading each once however many entities share it.
class SoundPreparation {
public:
    explicit SoundPreparation(const engine::PrototypeManager& prototypes) : prototypes(prototypes) {}

    // Starting values can come from any class in the tree as well as from the prototype for this
    // very target, so all of them are read. A lookup that finds nothing is skipped.
    void prepareEntity(std::string_view classname, std::string_view targetname) {
        for (const std::string& name : engine::MetaData::getClassTree(classname))
            prepareStartingValues(prototypes.find(name));
        prepareStartingValues(prototypes.findByClassnameAndTargetname(classname, targetname));
    }

    // Goes down through nested bundles and lists to any depth. A bundle that names a class also
    // brings in that class's prototypes, which is how the sounds of things spawned later are
    // found.
    void prepareRecords(const Bundle& bundle) {
        // An entity bundle keeps its class in a field; a plain one may carry it as an ordinary
        // entry.
        if (const auto* entity = dynamic_cast<const engine::EntityBundle*>(&bundle);
            entity && !entity->classname.empty())
            prepareEntity(entity->classname, entity->targetname);
        else if (const auto classname = bundle.getString("classname"))
            prepareEntity(*classname, bundle.getString("targetname").value_or(""));
        for (const auto& [key, entry] : bundle.hash()) {
            if (const auto* nested = std::get_if<engine::BundlePtr>(&entry.value); nested && *nested)
                prepareRecords(**nested);
            const auto* list = std::get_if<engine::SharedList<engine::BundlePtr>>(&entry.value);
            if (!list || !*list)
                continue;
            for (const engine::BundlePtr& record : **list) {
                // Records in a sound list are taken as names and not searched further.
                if (record && holdsSoundRecords(key))
                    for (const std::string& name : soundNamesOf(*record))
                        SoundEngine::prepare(name);
                else if (record)
                    prepareRecords(*record);
            }
        }
    }

private:
    void prepareStartingValues(const engine::EntityBundlePtr& prototype) {
        // Marked as seen before it is read, so prototypes that refer to each other cannot recurse
        // for ever.
        if (prototype && seen.insert(prototype.get()).second)
            prepareRecords(*prototype);
    }

    const engine::PrototypeManager& prototypes;
    std::set<const engine::EntityBundle*> seen;
};

} // namespace

void prepareSounds(const engine::PrototypeManager& prototypes, std::span<const engine::EntityPtr> entities,
                   const Bundle* code) {
    SoundPreparation preparation(prototypes);
    // Restored entities are looked up by class and target only; what their own records hold is
    // reached through the code.
    for (const engine::EntityPtr& entity : entities)
        preparation.prepareEntity(entity->classname(), entity->targetname());
    if (code)
        preparation.prepareRecords(*code);
}

sound::SoundOptions soundOptionsOf(const Bundle& record) {
    sound::SoundOptions options;
    // Volume is set only when the record has one. `SharedLoops::hold` relies on telling a missing
    // volume from a given one, and takes 1 for it.
    if (record.contains("volume"))
        options.volume = record.getFloat("volume");
    if (record.contains("startVolume"))
        options.startVolume = record.getFloat("startVolume");
    record.read("startTime", options.startTime);
    record.read("endVolume", options.endVolume);
    record.read("repeat", options.repeat);
    record.read("delay", options.delay);
    record.read("fadeTime", options.fadeTime);
    return options;
}

void loopSound(const Bundle& record) {
    if (const auto name = record.getString("name"))
        SoundEngine::loop(*name, soundOptionsOf(record));
}

void fadeOutSound(const Bundle& record, Seconds time) {
    if (const auto name = record.getString("name"))
        SoundEngine::fadeOut(*name, time);
}

void SharedLoops::hold(const Bundle& record) {
    const auto name = record.getString("name");
    // The count goes up for every holder, but only the one that finds it at 0 goes on to start the
    // sound.
    if (!name || activeSounds[*name]++ > 0)
        return;
    // The name leaves `released` even if its fade has ended. A loop still fading out is brought
    // back up from where it is, rather than started again over itself.
    const bool fading = released.erase(*name) > 0 && SoundEngine::isPlaying(*name);
    if (fading)
        SoundEngine::fadeTo(*name, SHARED_LOOP_FADE, soundOptionsOf(record).volume.value_or(1));
    else if (!SoundEngine::isPlaying(*name))
        loopSound(record);
}

// Of two holders the first to let go only lowers the count to 1; the second brings it to 0 and
// starts the fade. A release without a hold does nothing, so the count never turns negative.
void SharedLoops::release(const std::string& name) {
    int& holders = activeSounds[name];
    if (holders > 0 && --holders == 0) {
        SoundEngine::fadeOut(name, SHARED_LOOP_FADE);
        released.insert(name);
    }
}

void SharedLoops::stopAll() {
    released.clear();
    // Names whose count is 0 are still in the map, so loops that are fading out are stopped too.
    // The map is emptied before the first stop.
    for (const auto& [name, holders] : std::exchange(activeSounds, {}))
        SoundEngine::stop(name);
}

} // namespace ks::games
