/*
 * Carries entities from creation through their updates to removal. Making one builds it from the
 * class registry, creates it with the kernel and applies prototypes; adding it then lists, indexes
 * and activates it. The ordered vector and the set of listed pointers must hold the same entities,
 * and the two name indexes follow them. Activation, updates, deactivation and destruction can all
 * change these lists, so the loops around them walk copies. A step updates such a copy, collects
 * the dead it meets and removes them at the end.
 */
#include "engine/managers/EntityManager.h"

#include "engine/Kernel.h"
#include "engine/dynamics/MetaData.h"
#include "engine/managers/ListOperations.h"
#include "engine/managers/ProfilerScope.h"
#include "engine/managers/PrototypeManager.h"
#include "platform/core/ScopeExit.h"

#include <fmt/format.h>

namespace ks::engine {
namespace {

constexpr std::string_view ENTITIES_KEY = "entities";

// Makes the bare object. It must report the very classname it was asked for, because prototypes,
// indexing and saves all go by the name that the entity itself gives.
EntityPtr construct(std::string_view classname) {
    const auto factory = MetaData::getClassFromClassname(classname);
    if (!factory)
        throw Error(fmt::format("Failed to create Entity. Class '{}' is not defined within MetaData.", classname));
    auto entity = std::dynamic_pointer_cast<Entity>(factory());
    if (!entity)
        throw Error(fmt::format("Failed to create Entity. Class '{}' must extend Entity.", classname));
    if (entity->classname() != classname)
        throw Error(fmt::format("Failed to create Entity. Classname '{}' does not match classname '{}'.",
                                entity->classname(), classname));
    return entity;
}

// The copy holds the entities, so a visitor may add or remove any of them without upsetting the
// walk. One removed on the way is still visited.
void visitCopy(std::span<const EntityPtr> entities, const EntityManager::Visitor& visit) {
    if (visit)
        for (const auto& entity : std::vector(entities.begin(), entities.end()))
            visit(*entity);
}

void deactivateIfActive(Entity& entity) {
    if (entity.isActive())
        entity.deactivate();
}

} // namespace

void EntityManager::tearDown() {
    removeAll();
    _targetnameMap.clear();
    _classnameMap.clear();
    _readyToDelete.clear();
    Manager::tearDown();
}

const std::string& EntityManager::nameOf(const std::type_info& type) {
    return MetaData::getClassnameFromClass(type);
}

// Without initialize the bare object is returned, and the target name and add have no effect.
EntityPtr EntityManager::create(std::string_view classname, std::string_view targetname, bool initialize, bool add) {
    auto entity = construct(classname);
    fireOutputEvent(EntityManagerEvent::CREATE, entity.get());
    return initialize ? this->initialize(entity, targetname, add) : entity;
}

EntityPtr EntityManager::createAt(std::string_view classname, std::string_view targetname, double x, double y,
                                  bool initialize, bool add) {
    // Adding waits until the position is set, so activation and the ADD event see the entity in
    // its place.
    auto entity = create(classname, targetname, initialize, false);
    entity->setTo(x, y);
    return initialize && add ? this->add(entity) : entity;
}

EntityPtr EntityManager::createFromBundle(const EntityBundle& bundle, bool initialize, bool add) {
    if (bundle.classname.empty())
        throw Error("Failed to create Entity. Classname is undefined in the EntityBundle.");
    // Prototypes are applied here, before the restore, so the saved state has the last word.
    // Adding waits until the restore has succeeded.
    auto entity = create(bundle.classname, bundle.targetname, initialize, false);
    try {
        entity->restore(bundle);
    } catch (...) {
        // Restoring can register an entity with its kernel, which would then keep it.
        entity->destroy();
        throw;
    }
    return initialize && add ? this->add(entity) : entity;
}

EntityPtr EntityManager::initialize(EntityPtr entity, std::string_view targetname, bool add) {
    if (!entity->isCreated())
        entity->create(*kernel);
    // The name has to be set before the prototypes are looked up, since the last lookup uses it.
    // An empty argument keeps the name that the entity already has.
    if (!targetname.empty())
        entity->setTargetname(targetname);

    const PrototypeManager& prototypes = *kernel->prototypeManager;
    const auto& tree = classTree(*entity);
    // The tree begins with the entity's own class, so it is walked backwards: for a tree of C, B,
    // A the prototypes go on as A, B, C, and the most specific comes last.
    for (auto classname = tree.rbegin(); classname != tree.rend(); ++classname)
        if (const auto prototype = prototypes.find(*classname))
            entity->prototype(*prototype);
    if (const auto prototype = prototypes.findByClassnameAndTargetname(entity->classname(), entity->targetname()))
        entity->prototype(*prototype);

    fireOutputEvent(EntityManagerEvent::INITIALIZE, entity.get());
    return add ? this->add(entity) : entity;
}

EntityPtr EntityManager::addAt(EntityPtr entity, int index) {
    // The limit is the total itself, which appends: with 3 entities listed, index 3 is accepted
    // here but not in removeAt.
    requireIndex(index, total());
    place(entity, index);
    // Indexing comes before activation, so that the entity can already be found by name while it
    // activates.
    indexByHashTable(entity);
    if (!entity->isActive())
        entity->activate();
    // The index places the entity only until the next sort, which goes by priority.
    invalidateSort();
    fireOutputEvent(EntityManagerEvent::ADD, entity.get());
    return entity;
}

void EntityManager::addList(std::vector<EntityPtr> list) {
    for (const auto& entity : list) {
        place(entity, total());
        indexByHashTable(entity);
    }
    for (const auto& entity : list)
        if (!entity->isActive())
            entity->activate();
    invalidateSort();
    // The whole list gets one event, which carries its last entity, or null when the list is
    // empty.
    fireOutputEvent(EntityManagerEvent::ADD, list.empty() ? nullptr : list.back().get());
}

EntityPtr EntityManager::remove(EntityPtr entity, bool destroy) {
    const int index = getIndex(entity.get());
    if (index < 0)
        throw ArgumentError("Unable to remove Entity as it does not exist in the EntityManager.");
    return removeAt(index, destroy);
}

EntityPtr EntityManager::removeAt(int index, bool destroy) {
    requireIndex(index, total() - 1);
    // This pointer keeps the entity alive once the list lets go of it, for the event and the
    // caller.
    EntityPtr entity = _entities[index];
    // Deactivation runs while the entity is still listed and indexed, so code that it calls can
    // still find it.
    deactivateIfActive(*entity);
    takeOut({&entity, 1}, destroy);
    fireOutputEvent(EntityManagerEvent::REMOVE, entity.get());
    return entity;
}

void EntityManager::removeList(std::vector<EntityPtr> list, bool destroy) {
    // An entity that the deactivation of an earlier one takes out has been dealt with, and is no fault of the caller.
    const auto missing = std::ranges::find_if(list, [this](const auto& entity) { return !contains(entity); });
    // The search above ends before the first deactivation, which is how a caller's mistake is told
    // from an entity lost on the way. If one is missing, those ahead of it are deactivated before
    // the throw, but this call takes none out.
    std::for_each(list.begin(), missing, [](const auto& entity) { deactivateIfActive(*entity); });
    if (missing != list.end())
        throw ArgumentError("Unable to remove Entities as as one or more do not exist in the EntityManager.");
    // Noted before the filter below, so the event carries the caller's last entity even when a
    // deactivation has taken it out.
    const EntityPtr last = list.empty() ? nullptr : list.back();
    // One that a deactivation took out is its remover's to keep or to destroy.
    std::erase_if(list, [this](const auto& entity) { return !contains(entity); });
    takeOut(list, destroy);
    fireOutputEvent(EntityManagerEvent::REMOVE, last.get());
}

void EntityManager::place(const EntityPtr& entity, int index) {
    // Inserting into the set doubles as the test for being listed. It keeps set and vector in
    // step, and an entity never stands in the vector twice.
    if (_listed.insert(entity.get()).second)
        _entities.insert(_entities.begin() + index, entity);
    else
        moveTo(_entities, entity, index);
}

void EntityManager::removeAll(bool destroy) {
    // What a deactivation or a destroy adds goes in the next round.
    while (!_entities.empty()) {
        // A whole round is deactivated before any of it is taken out. The loop ends once the
        // callbacks of a round add nothing more.
        std::vector<EntityPtr> round = _entities;
        for (const auto& entity : round)
            deactivateIfActive(*entity);
        std::erase_if(round, [this](const auto& entity) { return !contains(entity); });
        takeOut(round, destroy);
    }
}

/// By identity, because a deactivation may have removed other entities. A sweep takes out many at once, from lists
/// that run to thousands in a collapse: each list is closed up once, and all are out before the first is destroyed.
void EntityManager::takeOut(std::span<const EntityPtr> entities, bool destroy) {
    // This has to come before any destroy, because the indexes are searched by the names that the
    // entities have now.
    deindexByHashTable(entities);
    std::vector<const Entity*> listed;
    for (const auto& entity : entities)
        if (_listed.erase(entity.get()) != 0)
            listed.push_back(entity.get());
    std::ranges::sort(listed);
    eraseEach(_entities, listed);
    // updateEntities compares this count before and after to learn that something was removed.
    // Only the change matters, so counting an entity that was no longer listed costs no more than
    // some lookups.
    _removals += static_cast<unsigned>(entities.size());
    if (destroy)
        for (const auto& entity : entities)
            entity->destroy();
}

void EntityManager::killAll() {
    forEach(&Entity::kill);
}

int EntityManager::getIndex(const Entity* entity) const {
    // The set answers first, which spares a scan of the whole vector for an entity that is not
    // listed.
    return contains(entity) ? indexIn(_entities, entity) : -1;
}

EntityPtr EntityManager::find(std::string_view classname, std::string_view targetname) const {
    // Candidates come in the order of indexing, not of updating, so the match that was indexed
    // first is returned.
    for (const auto& entity : _classnameMap.entities(classname))
        if (answersTo(*entity, targetname))
            return entity;
    return nullptr;
}

EntityPtr EntityManager::findByTargetname(std::string_view targetname) const {
    const auto entities = _targetnameMap.entities(targetname);
    return entities.empty() ? nullptr : entities.front();
}

std::vector<EntityPtr> EntityManager::findAll(std::string_view classname, std::string_view targetname) const {
    std::vector<EntityPtr> found;
    std::ranges::copy_if(_classnameMap.entities(classname), std::back_inserter(found),
                         [targetname](const auto& entity) { return answersTo(*entity, targetname); });
    return found;
}

int EntityManager::getTotalBy(std::string_view classname, std::string_view targetname) const {
    return static_cast<int>(std::ranges::count_if(_classnameMap.entities(classname), [targetname](const auto& entity) {
        return answersTo(*entity, targetname);
    }));
}

int EntityManager::getTotalByClassname(std::string_view classname) const {
    return static_cast<int>(_classnameMap.entities(classname).size());
}

int EntityManager::getTotalByTargetname(std::string_view targetname) const {
    return static_cast<int>(_targetnameMap.entities(targetname).size());
}

void EntityManager::forEach(const Visitor& visit) const {
    visitCopy(_entities, visit);
}

void EntityManager::forEachClassname(std::string_view classname, const Visitor& visit) const {
    visitCopy(_classnameMap.entities(classname), visit);
}

void EntityManager::forEachTargetname(std::string_view targetname, const Visitor& visit) const {
    visitCopy(_targetnameMap.entities(targetname), visit);
}

void EntityManager::indexByHashTable(const EntityPtr& entity) {
    if (!entity->isIndexable)
        return;
    // Entities without a target name are left out of this index, so looking up an empty name finds
    // none.
    if (!entity->targetname().empty())
        _targetnameMap.add(entity->targetname(), entity);
    for (const auto& classname : classTree(*entity))
        _classnameMap.add(classname, entity);
}

// Call this before changing a target name, and indexByHashTable after it. Removal searches under
// the current name, so an entity renamed first would stay listed under its old one.
void EntityManager::deindexByHashTable(const EntityPtr& entity) {
    deindexByHashTable({&entity, 1});
}

void EntityManager::deindexByHashTable(std::span<const EntityPtr> entities) {
    // Grouping by name lets each index list be closed up once: 200 entities of one class with a
    // tree of 3 names take 3 removals from the class index, not 600.
    std::map<std::string_view, std::vector<const Entity*>> byTargetname;
    std::map<std::string_view, std::vector<const Entity*>> byClassname;
    for (const auto& entity : entities) {
        if (!entity->isIndexable)
            continue;
        byTargetname[entity->targetname()].push_back(entity.get());
        for (const auto& classname : classTree(*entity))
            byClassname[classname].push_back(entity.get());
    }
    for (auto& [name, named] : byTargetname)
        _targetnameMap.remove(name, std::move(named));
    for (auto& [name, named] : byClassname)
        _classnameMap.remove(name, std::move(named));
}

const std::vector<std::string>& EntityManager::classTree(const Entity& entity) {
    // The registry is asked once for each classname. Callers may hold the returned reference while
    // other classes are cached, because a std::map does not move its elements on insertion.
    const auto [cached, isNew] = _classnameTrees.try_emplace(entity.classname());
    if (isNew)
        cached->second = MetaData::getClassTree(entity.classname());
    return cached->second;
}

BundlePtr EntityManager::generateSaves(BundlePtr bundle) const {
    std::vector<BundlePtr> saves;
    // Saves follow the update order, and restoring adds the entities in the order of the array.
    for (const auto& entity : _entities)
        if (entity->isSavable)
            entity->save(
                *saves.emplace_back(std::make_shared<EntityBundle>(entity->classname(), entity->targetname())));
    if (!bundle)
        bundle = makeBundle();
    // With nothing to save the key is not written, and restoreFromSaves takes a missing key to
    // mean no entities.
    if (!saves.empty())
        bundle->putBundleArray(ENTITIES_KEY, std::move(saves));
    return bundle;
}

std::vector<EntityPtr> EntityManager::restoreFromSaves(const Bundle& bundle, bool add) {
    std::vector<EntityPtr> restored;
    if (!bundle.contains(ENTITIES_KEY))
        return restored;
    try {
        for (const auto& saved : bundle.bundles(ENTITIES_KEY))
            if (saved && saved->asEntity())
                restored.push_back(createFromBundle(*saved->asEntity(), true, false));
    } catch (...) {
        // If the third entity fails, the two already restored are destroyed here, and none of them
        // has been listed.
        for (const EntityPtr& entity : restored)
            entity->destroy();
        throw;
    }
    if (add)
        addList(restored);
    return restored;
}

void EntityManager::update(Millis step) {
    const ProfilerScope profile(profilerOn, _updateTime);
    // Sorting before the pass makes a new order count in this very step. While sortEntities is
    // off, a request stays pending.
    if (sortEntities && _sortRequest.isDueAfter(step, sortTime)) {
        sort();
        _sortRequest.clear();
    }
    preUpdate(step);
    updateEntities(step);
    postUpdate(step);
    // The dead stay listed through postUpdate, and are removed only when no pass is walking the
    // entities.
    sweepDead();
}

void EntityManager::updateEntities(Millis step) {
    _readyToDelete.clear();
    _pass = _entities;
    // Runs even when an update throws, so the copy does not keep removed entities alive between
    // steps.
    const ScopeExit release([this] { _pass.clear(); });
    const unsigned removalsBefore = _removals;
    for (const auto& entity : _pass) {
        // Lookups begin only after a removal: while the count stays at 5 none is made, and once it
        // reads 6 each remaining entity is checked, so that one already taken out is not updated.
        if (_removals != removalsBefore && !contains(entity))
            continue;
        // Death is tested before the pause, so a paused entity is swept too. One that dies during
        // its own update is collected in the next step.
        if (entity->isDead()) {
            _readyToDelete.push_back(entity);
        } else if (!entity->isPaused) {
            entity->beginUpdate(step);
            entity->update(step);
        }
    }
}

void EntityManager::sweepDead() {
    auto dead = std::exchange(_readyToDelete, {});
    // The rest of the pass or postUpdate may have removed some of these since they were collected,
    // and removeList would throw for them.
    std::erase_if(dead, [this](const auto& entity) { return !contains(entity); });
    if (destroyDeadEntities && !dead.empty())
        removeList(std::move(dead));
}

int EntityManager::compareEntities(const Entity& a, const Entity& b) const {
    // Higher priority goes first: 5 against 2 gives 0 - 1 = -1, so the entity with 5 is updated
    // earlier. Equal priorities give 0. Using comparisons instead of a subtraction rules out
    // overflow.
    return (a.priority < b.priority) - (a.priority > b.priority);
}

void EntityManager::sort() {
    insertionSort(_entities, [this](const auto& a, const auto& b) { return compareEntities(*a, *b) < 0; });
}

} // namespace ks::engine
