/*
 * Maps each name to a shared vector, which gives the order, and a set, which answers membership.
 * The two change together, and live views share the vector.
 */
#include "engine/managers/EntityIndex.h"

#include "engine/managers/ListOperations.h"

#include <algorithm>

namespace ks::engine {

void EntityIndex::add(std::string_view name, const EntityPtr& entity) {
    Indexed& indexed = indexedToFill(name);
    // The set decides: an entity indexed twice under a name keeps its first place.
    if (indexed.members.insert(entity.get()).second)
        indexed.list->push_back(entity);
}

void EntityIndex::remove(std::string_view name, const EntityPtr& entity) {
    remove(name, std::vector<const Entity*>{entity.get()});
}

void EntityIndex::remove(std::string_view name, std::vector<const Entity*> entities) {
    const auto found = _lists.find(name);
    if (found == _lists.end())
        return;
    // Erasing from the set also filters the request, so an entity that is not in the list, or is
    // given twice, is dropped here.
    std::erase_if(entities, [&](const Entity* entity) { return found->second.members.erase(entity) == 0; });
    std::ranges::sort(entities);
    eraseEach(*found->second.list, entities);
    if (found->second.list->empty())
        _lists.erase(found);
}

void EntityIndex::clear() {
    // Live views may still hold these vectors, so dropping the map alone would leave the entities
    // in them.
    for (const auto& [name, indexed] : _lists)
        indexed.list->clear();
    _lists.clear();
}

std::span<const EntityPtr> EntityIndex::entities(std::string_view name) const {
    const auto found = _lists.find(name);
    return found == _lists.end() ? std::span<const EntityPtr>() : *found->second.list;
}

EntityIndex::Indexed& EntityIndex::indexedToFill(std::string_view name) {
    auto found = _lists.find(name);
    if (found == _lists.end())
        found = _lists.emplace(name, Indexed{}).first;
    return found->second;
}

} // namespace ks::engine
