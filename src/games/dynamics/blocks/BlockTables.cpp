/*
 * Fills two tables keyed by name from prototype records and answers lookups in them. Until a load
 * has succeeded each lookup gives null, as it does for an unknown name. Callers get plain pointers
 * and own nothing.
 */
#include "games/dynamics/blocks/BlockTables.h"

#include "debug/Debug.h"
#include "engine/dynamics/EntityBundle.h"
#include "engine/managers/PrototypeManager.h"

namespace ks::games {

using debug::Debug;

// Both prototypes are looked up before either table is touched, so a failure leaves the tables
// empty and a later call can try again.
bool BlockTables::load(engine::PrototypeManager& prototypes, const std::string& materialsPrototype,
                       const std::string& bodiesPrototype) {
    if (loaded)
        return true;
    const auto materials = prototypes.find(materialsPrototype);
    if (!materials) {
        Debug::error("No materials prototype found.", materialsPrototype);
        return false;
    }
    const auto bodies = prototypes.find(bodiesPrototype);
    if (!bodies) {
        Debug::error("No bodies prototype found.", bodiesPrototype);
        return false;
    }

    // The entry is reset before it is read, so a repeated name inherits nothing from the earlier
    // record. Records without a name are skipped.
    for (const auto& record : materials->bundles(materialsPrototype))
        if (const auto name = record->getString("name"))
            (materialsHash[*name] = {}).deserialize(*record);
    for (const auto& record : bodies->bundles(bodiesPrototype))
        if (const auto name = record->getString("name"))
            bodiesHash[*name] = record;
    return loaded = true;
}

const BlockMaterial* BlockTables::findMaterial(std::string_view name) const {
    const auto found = materialsHash.find(name);
    return found == materialsHash.end() ? nullptr : &found->second;
}

const Bundle* BlockTables::findBody(std::string_view name) const {
    const auto found = bodiesHash.find(name);
    return found == bodiesHash.end() ? nullptr : found->second.get();
}

} // namespace ks::games
