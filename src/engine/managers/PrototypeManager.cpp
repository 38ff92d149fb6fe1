/*
 * Keeps prototypes in two collections: a table by joined name for exact lookups, and a list in
 * order of addition for searches by one name. Adding under a taken key replaces the table entry
 * but leaves the earlier prototype in the list. Removal therefore goes by identity in both.
 */
#include "engine/managers/PrototypeManager.h"

#include <algorithm>

namespace ks::engine {
namespace {

std::string keyOf(std::string_view classname, std::string_view targetname) {
    // "Tree" and "Oak" give "TreeOak". With an empty target name the key is the class name alone.
    return std::string(classname).append(targetname);
}

} // namespace

void PrototypeManager::tearDown() {
    removeAll();
    Manager::tearDown();
}

bool PrototypeManager::add(EntityBundlePtr prototype) {
    _prototypes[keyOf(prototype->classname, prototype->targetname)] = prototype;
    _added.push_back(std::move(prototype));
    return true;
}

bool PrototypeManager::remove(EntityBundlePtr prototype, bool destroy) {
    // The list decides whether the prototype is known, since a later one may hold its key in the
    // table.
    if (std::erase(_added, prototype) == 0)
        return false;
    // Matched by pointer, not by key, so a later prototype under the same key stays.
    std::erase_if(_prototypes, [&](const auto& entry) { return entry.second == prototype; });
    if (destroy)
        prototype->destroy();
    return true;
}

void PrototypeManager::removeAll() {
    // This only drops the references. Unlike `remove`, it destroys nothing.
    _prototypes.clear();
    _added.clear();
}

EntityBundlePtr PrototypeManager::find(std::string_view classname, std::string_view targetname) const {
    const auto found = _prototypes.find(keyOf(classname, targetname));
    return found == _prototypes.end() ? nullptr : found->second;
}

EntityBundlePtr PrototypeManager::findByClassnameAndTargetname(std::string_view classname,
                                                               std::string_view targetname) const {
    // An empty target name would otherwise find the prototype of the class alone.
    return targetname.empty() ? nullptr : find(classname, targetname);
}

std::vector<EntityBundlePtr> PrototypeManager::findByClassname(std::string_view classname) const {
    return withName(&EntityBundle::classname, classname);
}

std::vector<EntityBundlePtr> PrototypeManager::findByTargetname(std::string_view targetname) const {
    return withName(&EntityBundle::targetname, targetname);
}

std::vector<EntityBundlePtr> PrototypeManager::withName(std::string EntityBundle::*field, std::string_view name) const {
    std::vector<EntityBundlePtr> found;
    // An empty name matches nothing, not even prototypes whose own name is empty.
    std::ranges::copy_if(_added, std::back_inserter(found),
                         [&](const auto& prototype) { return !name.empty() && (*prototype).*field == name; });
    return found;
}

void PrototypeManager::forEach(const std::function<void(EntityBundle&)>& visit) const {
    // Goes over a copy of the table, so the visitor may add or remove prototypes.
    for (const auto& [key, prototype] : Table(_prototypes))
        visit(*prototype);
}

} // namespace ks::engine
