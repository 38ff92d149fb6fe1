#pragma once

#include "engine/dynamics/EntityBundle.h"
#include "engine/managers/EntityIndex.h"
#include "engine/managers/Manager.h"
#include "engine/managers/SortRequest.h"

#include <typeinfo>
#include <unordered_set>

namespace ks::engine {

/// Holds a kernel's world: it makes entities from registered classes and prototypes, owns them in update order, finds
/// them by class or target name, steps them and sweeps up the dead. An empty target name means none.
class EntityManager : public Manager {
public:
    using Visitor = std::function<void(Entity&)>;

    using Manager::Manager;

    // Making. These throw `Error` for a class that is not a registered entity class.

    EntityPtr create(std::string_view classname, std::string_view targetname = {}, bool initialize = true,
                     bool add = true);
    /// The position holds over any that a prototype gives.
    EntityPtr createAt(std::string_view classname, std::string_view targetname = {}, double x = 0, double y = 0,
                       bool initialize = true, bool add = true);
    EntityPtr createFromBundle(const EntityBundle& bundle, bool initialize = true, bool add = true);
    /// Creates the entity with the kernel, then applies the prototypes of its class tree from the root down, and last
    /// that of its class and target name.
    virtual EntityPtr initialize(EntityPtr entity, std::string_view targetname = {}, bool add = true);

    template <class T>
    std::shared_ptr<T> create(std::string_view targetname = {}, bool initialize = true, bool add = true) {
        return std::static_pointer_cast<T>(create(nameOf(typeid(T)), targetname, initialize, add));
    }
    template <class T>
    std::shared_ptr<T> createAt(std::string_view targetname, double x, double y, bool initialize = true,
                                bool add = true) {
        return std::static_pointer_cast<T>(createAt(nameOf(typeid(T)), targetname, x, y, initialize, add));
    }

    // Adding and removing. Adding a listed entity moves it; removing one that is not listed throws.

    EntityPtr add(EntityPtr entity) { return addAt(std::move(entity), total()); }
    virtual EntityPtr addAt(EntityPtr entity, int index = 0);
    /// All are indexed before the first is activated, so they can find each other.
    virtual void addList(std::vector<EntityPtr> list);
    EntityPtr remove(EntityPtr entity, bool destroy = true);
    virtual EntityPtr removeAt(int index, bool destroy = true);
    virtual void removeList(std::vector<EntityPtr> list, bool destroy = true);
    /// Fires no event.
    virtual void removeAll(bool destroy = true);
    void killAll();

    // Finding. An entity is found under the name of its class and of each registered ancestor.

    const std::vector<EntityPtr>& entities() const { return _entities; }
    int total() const { return static_cast<int>(_entities.size()); }
    bool contains(const Entity* entity) const { return _listed.contains(entity); }
    bool contains(const EntityPtr& entity) const { return contains(entity.get()); }
    int getIndex(const Entity* entity) const;

    EntityPtr find(std::string_view classname, std::string_view targetname = {}) const;
    EntityPtr findByClassname(std::string_view classname) const { return find(classname); }
    EntityPtr findByTargetname(std::string_view targetname) const;
    std::vector<EntityPtr> findAll(std::string_view classname, std::string_view targetname = {}) const;
    EntityList findAllByClassname(std::string_view classname) { return _classnameMap.liveList(classname); }
    EntityList findAllByTargetname(std::string_view targetname) { return _targetnameMap.liveList(targetname); }

    template <class T>
    std::shared_ptr<T> find(std::string_view targetname = {}) const {
        return std::static_pointer_cast<T>(find(nameOf(typeid(T)), targetname));
    }
    /// A copy, which may be walked while entities come and go.
    template <class T>
    std::vector<std::shared_ptr<T>> findAll(std::string_view targetname = {}) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& entity : _classnameMap.entities(nameOf(typeid(T))))
            if (answersTo(*entity, targetname))
                found.push_back(std::static_pointer_cast<T>(entity));
        return found;
    }

    int getTotalBy(std::string_view classname, std::string_view targetname = {}) const;
    int getTotalByClassname(std::string_view classname) const;
    int getTotalByTargetname(std::string_view targetname) const;

    // These visit the entities that were listed when the call began.
    void forEach(const Visitor& visit) const;
    void forEachClassname(std::string_view classname, const Visitor& visit) const;
    void forEachTargetname(std::string_view targetname, const Visitor& visit) const;

    // For an entity whose target name or priority changes.
    void indexByHashTable(const EntityPtr& entity);
    void deindexByHashTable(const EntityPtr& entity);
    void deindexByHashTable(std::span<const EntityPtr> entities);
    void invalidateSort() { _sortRequest.request(sortTime); }

    /// Puts the savable entities into the bundle, or into a new one, as the array "entities".
    BundlePtr generateSaves(BundlePtr bundle = nullptr) const;
    std::vector<EntityPtr> restoreFromSaves(const Bundle& bundle, bool add = true);

    /// One fixed step. Entities added during it are first updated in the next.
    virtual void update(Millis step);
    Millis updateTime() const { return _updateTime; }

    bool destroyDeadEntities = true;
    bool sortEntities = true;
    Millis sortTime = 100;
    bool profilerOn = false;

protected:
    void tearDown() override;

    virtual void preUpdate(Millis /*step*/) {}
    virtual void postUpdate(Millis /*step*/) {}
    /// Below 0 when `a` is to be updated before `b`.
    virtual int compareEntities(const Entity& a, const Entity& b) const;
    void sort();

private:
    static const std::string& nameOf(const std::type_info& type);
    static bool answersTo(const Entity& entity, std::string_view targetname) {
        return targetname.empty() || entity.targetname() == targetname;
    }

    const std::vector<std::string>& classTree(const Entity& entity);
    void takeOut(std::span<const EntityPtr> entities, bool destroy);
    /// Takes the entity out of its place, if it has one, and inserts it at the index.
    void place(const EntityPtr& entity, int index);
    void updateEntities(Millis step);
    void sweepDead();

    std::vector<EntityPtr> _entities;
    /// The members of `_entities`, for telling at once whether an entity is listed: a collapse runs the list to
    /// thousands, and every piece of a break is added and every dead one swept.
    std::unordered_set<const Entity*> _listed;
    /// The entities of the current step, kept between steps for its capacity.
    std::vector<EntityPtr> _pass;
    std::vector<EntityPtr> _readyToDelete;
    unsigned _removals = 0;
    EntityIndex _targetnameMap;
    EntityIndex _classnameMap;
    std::map<std::string, std::vector<std::string>> _classnameTrees;
    SortRequest _sortRequest;
    Millis _updateTime = 0;
};

} // namespace ks::engine
