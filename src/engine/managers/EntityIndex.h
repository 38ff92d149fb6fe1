#pragma once

#include "engine/managers/EntityList.h"

#include <map>

namespace ks::engine {

/// Lists of entities by name, each in the order of indexing. A list that empties is dropped.
class EntityIndex {
public:
    void add(std::string_view name, const EntityPtr& entity);
    void remove(std::string_view name, const EntityPtr& entity);
    void clear();

    /// Makes an empty list if there is none; entities indexed later go into it.
    EntityList liveList(std::string_view name) { return EntityList(listToFill(name)); }
    /// Valid until the index changes.
    std::span<const EntityPtr> entities(std::string_view name) const;

private:
    const std::shared_ptr<EntityList::Entities>& listToFill(std::string_view name);

    std::map<std::string, std::shared_ptr<EntityList::Entities>, std::less<>> _lists;
};

} // namespace ks::engine
