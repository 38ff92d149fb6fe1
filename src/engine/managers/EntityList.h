#pragma once

#include "engine/dynamics/Entity.h"

namespace ks::engine {

/// A live view of one of the entity manager's index lists. It stays valid whatever the manager does. A loop over it
/// stops at the count it began with, or sooner if the list has shrunk.
class EntityList {
public:
    using Entities = std::vector<EntityPtr>;

    struct Iterator {
        EntityPtr operator*() const { return (*entities)[position]; }
        void operator++() { ++position; }
        bool operator!=(const Iterator& end) const { return position < end.position && position < entities->size(); }

        const Entities* entities;
        std::size_t position;
    };

    explicit EntityList(std::shared_ptr<const Entities> entities) : _entities(std::move(entities)) {}

    Iterator begin() const { return {_entities.get(), 0}; }
    Iterator end() const { return {_entities.get(), size()}; }
    std::size_t size() const { return _entities->size(); }
    bool empty() const { return _entities->empty(); }
    EntityPtr operator[](std::size_t position) const { return _entities->at(position); }

private:
    std::shared_ptr<const Entities> _entities;
};

} // namespace ks::engine
