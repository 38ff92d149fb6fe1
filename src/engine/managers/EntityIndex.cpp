#include "engine/managers/EntityIndex.h"

#include <algorithm>

namespace ks::engine {

void EntityIndex::add(std::string_view name, const EntityPtr& entity) {
    auto& list = *listToFill(name);
    if (std::ranges::find(list, entity) == list.end())
        list.push_back(entity);
}

void EntityIndex::remove(std::string_view name, const EntityPtr& entity) {
    const auto found = _lists.find(name);
    if (found != _lists.end() && std::erase(*found->second, entity) > 0 && found->second->empty())
        _lists.erase(found);
}

void EntityIndex::clear() {
    for (const auto& [name, list] : _lists)
        list->clear();
    _lists.clear();
}

std::span<const EntityPtr> EntityIndex::entities(std::string_view name) const {
    const auto found = _lists.find(name);
    return found == _lists.end() ? std::span<const EntityPtr>() : *found->second;
}

const std::shared_ptr<EntityList::Entities>& EntityIndex::listToFill(std::string_view name) {
    auto found = _lists.find(name);
    if (found == _lists.end())
        found = _lists.emplace(name, std::make_shared<EntityList::Entities>()).first;
    return found->second;
}

} // namespace ks::engine
