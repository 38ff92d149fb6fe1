#pragma once

#include "engine/managers/EntityList.h"

#include <map>
#include <unordered_set>

namespace ks::engine {

/// Lists of entities by name, each in the order of indexing. A list that empties is dropped.
class EntityIndex {
public:
    void add(std::string_view name, const EntityPtr& entity);
    void remove(std::string_view name, const EntityPtr& entity);
    /// Takes them all out of the list of that name in one pass.
    void remove(std::string_view name, std::vector<const Entity*> entities);
    void clear();

    /// Makes an empty list if there is none; entities indexed later go into it.
    EntityList liveList(std::string_view name) { return EntityList(indexedToFill(name).list); }
    /// Valid until the index changes.
    std::span<const EntityPtr> entities(std::string_view name) const;

private:
    /// The list, and for telling at once whether an entity is in it: the list of blocks runs to thousands in a
    /// collapse, and every piece of a break is indexed.
    struct Indexed {
        std::shared_ptr<EntityList::Entities> list = std::make_shared<EntityList::Entities>();
        std::unordered_set<const Entity*> members;
    };

    Indexed& indexedToFill(std::string_view name);

    std::map<std::string, Indexed, std::less<>> _lists;
};

} // namespace ks::engine
