/*
 * Carries an entity through creation, activation, death and teardown, fires an event at each
 * change unless the entity is silent, and keeps its renderers in step with the kernel's render
 * manager. Activation does nothing before `create`, which also sets the kernel that adding a
 * renderer needs. Prototypes, saving and restoring walk the property lists that `MetaData` holds
 * for the class name, and hand each chosen property to `serializeProperty` or
 * `deserializeProperty`.
 */
#include "engine/dynamics/Entity.h"

#include "engine/Kernel.h"
#include "engine/display/EntityRenderer.h"
#include "engine/dynamics/MetaData.h"
#include "engine/dynamics/PropertySerialization.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/RenderManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::engine {
namespace {

// The walk starts at `from` itself, so an entity offered as its own owner is caught at once. If B
// is owned by A, making B the owner of A goes from B to A and gives true. A chain that ends in
// null gives false.
bool chainReaches(const Entity* from, WeakRef<Entity> Entity::*link, const Entity* wanted) {
    while (from && from != wanted)
        from = from->*link;
    return from != nullptr;
}

} // namespace

void Entity::defineClass() {
    auto def = MetaData::beginEntityDef<Entity>();
    def.definePrototypeProperty("isIndexable", &Entity::isIndexable).labelled("Is Indexable");
    def.definePrototypeProperty("isSavable", &Entity::isSavable).labelled("Is Savable");
    def.definePrototypeProperty("isSilent", &Entity::isSilent).labelled("Silence All Events");
    def.definePrototypeProperty("priority", &Entity::priority).labelled("Priority to Update");
    def.defineProperty("isPaused", &Entity::isPaused).labelled("Is Paused");
    // `deserializeProperty` recognises the property by this type and skips it in a headless
    // kernel.
    def.defineProperty("renderer", &Entity::renderer).storedAs(DataType::RENDERER).labelled("Serializable Renderer");
    def.defineProperty("x", &Entity::x).labelled("X Position");
    def.defineProperty("y", &Entity::y).labelled("Y Position");
    def.defineProperty("rotation", &Entity::rotation).labelled("Angle of Rotation");
}

Entity::Entity(Kernel* kernel, std::string_view targetname, Entity* parent)
    : kernel(kernel), parent(parent), _targetname(targetname) {}

Entity::~Entity() = default;

void Entity::setUp() {
    // The constructor only stores its arguments. The name is held back until creation is over, so
    // listeners to CREATE see none, and then goes through the virtual setter. Setting the parent
    // again derives the priority: a parent at 10 gives 11.
    const std::string name = std::exchange(_targetname, {});
    if (kernel)
        create(*kernel);
    if (!name.empty())
        setTargetname(name);
    if (parent)
        setParent(parent);
}

void Entity::create(Kernel& owningKernel) {
    if (_isCreated || isDestroyed())
        return;
    // Must come before `createRenderers`, because `addRenderer` refuses to work without a kernel.
    kernel = &owningKernel;
    if (!owningKernel.headless)
        createRenderers();
    _isCreated = true;
    fireOutputEvent(EntityEvent::CREATE);
}

void Entity::tearDown() {
    // Fired first, while the name, owner, kernel and renderers are still there for listeners. The
    // kernel is cleared last because renderers of an active entity are removed through its render
    // manager.
    if (std::exchange(_isCreated, false))
        fireOutputEvent(EntityEvent::DESTROY);
    removeAllRenderers();
    Dispatcher::tearDown();
    _targetname.clear();
    owner = nullptr;
    kernel = nullptr;
}

void Entity::activate() {
    if (_isActive || !_isCreated)
        return;
    _isActive = true;
    // Walks a copy, so the list may change meanwhile. A renderer added during the loop is not in
    // the copy, but `addRenderer` shows it itself, since the active flag is already set.
    for (const auto& each : std::vector(_renderers))
        kernel->renderManager->add(each);
    fireOutputEvent(EntityEvent::ACTIVATE);
}

void Entity::deactivate() {
    if (!_isActive || !_isCreated)
        return;
    _isActive = false;
    // False keeps the renderers undestroyed and in the list, ready for another activation.
    for (const auto& each : std::vector(_renderers))
        kernel->renderManager->remove(each, false);
    fireOutputEvent(EntityEvent::DEACTIVATE);
}

void Entity::kill() {
    if (!std::exchange(_isDead, true))
        fireOutputEvent(EntityEvent::DEATH);
}

void Entity::live() {
    if (std::exchange(_isDead, false))
        fireOutputEvent(EntityEvent::LIVE);
}

const std::string& Entity::classname() const {
    // Cached at the first call, which must come after construction: inside a base constructor
    // `typeid` would name the base, and that would stick.
    if (_classname.empty())
        _classname = MetaData::getClassnameFromClass(typeid(*this));
    return _classname;
}

void Entity::setTargetname(std::string_view name) {
    const bool indexed = kernel && isIndexable && _isActive;
    // The entity leaves the index while it still has its old name and returns under the new one.
    // An inactive entity just stores the name.
    if (indexed)
        kernel->entityManager->deindexByHashTable(shared(this));
    _targetname = name;
    if (indexed)
        kernel->entityManager->indexByHashTable(shared(this));
}

void Entity::setOwner(Entity* entity) {
    if (chainReaches(entity, &Entity::owner, this))
        throw ArgumentError("An Entity cannot be an owner of itself.");
    owner = entity;
}

void Entity::setParent(Entity* entity, bool inheritPriority) {
    if (chainReaches(entity, &Entity::parent, this))
        throw ArgumentError("An Entity cannot be a parent of itself.");
    parent = entity;
    if (entity && inheritPriority)
        setPriority(entity->priority + 1);
}

void Entity::setTo(double newX, double newY) {
    x = newX;
    y = newY;
}

void Entity::setPriority(int value) {
    priority = value;
    if (kernel && kernel->entityManager)
        kernel->entityManager->invalidateSort();
}

EntityRendererPtr Entity::setRenderer(EntityRendererPtr newRenderer) {
    removeAllRenderers();
    return addRenderer(std::move(newRenderer));
}

EntityRendererPtr Entity::addRenderer(EntityRendererPtr newRenderer) {
    if (!kernel)
        return nullptr;
    _renderers.push_back(newRenderer);
    kernel->renderManager->initialize(newRenderer, false);
    newRenderer->setEntity(this);
    if (_isActive)
        kernel->renderManager->add(newRenderer);
    return newRenderer;
}

// Taken by value because `removeAllRenderers` passes a reference into the list, which the erasure
// would invalidate.
EntityRendererPtr Entity::removeRenderer(EntityRendererPtr oldRenderer, bool destroy) {
    if (std::ranges::find(_renderers, oldRenderer) == _renderers.end())
        return nullptr;
    if (kernel && _isActive)
        kernel->renderManager->remove(oldRenderer, destroy);
    else if (destroy)
        oldRenderer->destroy();
    std::erase(_renderers, oldRenderer);
    return oldRenderer;
}

void Entity::removeAllRenderers(bool destroy) {
    while (!_renderers.empty())
        removeRenderer(_renderers.front(), destroy);
}

bool Entity::fireOutputEvent(std::string_view name, Dispatcher* activator, const Bundle& params) {
    return !isSilent && Dispatcher::fireOutputEvent(name, activator, params);
}

void Entity::prototype(const Bundle& bundle) {
    // A prototype holds a few of a class's many properties, and every piece of a break reads several: its keys are
    // looked up among the properties rather than each property among its keys, and then read in the list's order.
    const std::vector<const PropertyDef*>& properties = MetaData::getAllPropertyDefs(classname());
    const MetaData::PropertyPositions& positions = MetaData::getPropertyPositions(classname());
    std::vector<std::size_t> present;
    present.reserve(bundle.size());
    for (const auto& [key, entry] : bundle.hash())
        if (const auto found = positions.find(key); found != positions.end() && entry.hasValue())
            for (const std::size_t position : found->second)
                if (properties[position]->prototype)
                    present.push_back(position);
    // The bundle's hash has no useful order. Sorting puts the class's own properties before
    // inherited ones, so an Effect reads `life` before `x`, and a name declared twice is read last
    // by the ancestor's declaration.
    std::ranges::sort(present);
    for (const std::size_t position : present)
        deserializeProperty(bundle, *properties[position]);
}

void Entity::save(Bundle& bundle) const {
    for (const PropertyDef* property : MetaData::getAllPropertyDefs(classname()))
        if (property->save)
            serializeProperty(bundle, *property);
}

void Entity::restore(const Bundle& bundle) {
    for (const PropertyDef* property : MetaData::getAllPropertyDefs(classname()))
        if (property->save && bundle.contains(property->name))
            deserializeProperty(bundle, *property);
}

void Entity::serializeProperty(Bundle& bundle, const PropertyDef& property) const {
    writeProperty(*this, property, bundle);
}

void Entity::deserializeProperty(const Bundle& bundle, const PropertyDef& property) {
    if (property.type == DataType::RENDERER && kernel && kernel->headless)
        return;
    readProperty(*this, property, bundle);
}

void Entity::beginUpdate(Millis step) {
    // The list is walked in place, so a renderer must not add or remove renderers of this entity
    // here.
    for (const auto& each : _renderers)
        each->beginUpdate(step);
}

std::string Entity::toString() const {
    if (_targetname.empty())
        return fmt::format("{{classname='{}'}}", classname());
    return fmt::format("{{classname='{}', targetname='{}'}}", classname(), _targetname);
}

} // namespace ks::engine
