#pragma once

#include "engine/dynamics/Dispatcher.h"
#include "engine/dynamics/WeakRef.h"
#include "engine/events/EngineEvents.h"
#include "platform/core/Time.h"

namespace ks::engine {

class Entity;
class EntityRenderer;
class Kernel;
struct PropertyDef;

using EntityPtr = std::shared_ptr<Entity>;
using EntityRendererPtr = std::shared_ptr<EntityRenderer>;

/// The base of everything that is simulated or shown in a kernel's world. The entity manager makes it, calls `create`,
/// applies its prototypes, activates it and owns it; in the end it deactivates and destroys it. It owns its renderers.
///
/// A subclass that is created by name has a default constructor and a static `defineClass()`; see `MetaData`.
class Entity : public Dispatcher {
public:
    static void defineClass();

    /// With a kernel, the entity is created as soon as it is made.
    explicit Entity(Kernel* kernel = nullptr, std::string_view targetname = {}, Entity* parent = nullptr);
    ~Entity() override;

    // Each of these does nothing when repeated.
    virtual void create(Kernel& owningKernel);
    virtual void activate();
    virtual void deactivate();
    /// The entity manager removes a dead entity after the step in which it finds it. Until then it can `live` again.
    virtual void kill();
    virtual void live();

    bool isCreated() const { return _isCreated; }
    bool isActive() const { return _isActive; }
    bool isDead() const { return _isDead; }

    const std::string& classname() const;
    /// Empty for none.
    const std::string& targetname() const { return _targetname; }
    virtual void setTargetname(std::string_view name);

    // Both throw `ArgumentError` when the chain would lead back to this entity.
    virtual void setOwner(Entity* entity);
    /// With `inheritPriority` the child is updated just before its parent.
    virtual void setParent(Entity* entity, bool inheritPriority = true);

    virtual void setTo(double newX, double newY);
    virtual void setRotation(double radians) { rotation = radians; }
    virtual void setPriority(int value);

    /// The first renderer, or null.
    EntityRenderer* renderer() const { return _renderers.empty() ? nullptr : _renderers.front().get(); }
    template <class T>
    T* rendererAs() const {
        return dynamic_cast<T*>(renderer());
    }
    const std::vector<EntityRendererPtr>& renderers() const { return _renderers; }

    /// A silent entity fires nothing.
    bool fireOutputEvent(std::string_view name, Dispatcher* activator = nullptr, const Bundle& params = {}) override;

    // These walk the properties that the class registered.
    virtual void prototype(const Bundle& bundle);
    virtual void save(Bundle& bundle) const;
    virtual void restore(const Bundle& bundle);

    // Once a fixed step, in this order, while the entity is alive and not paused.
    virtual void beginUpdate(Millis step);
    virtual void update(Millis /*step*/) {}

    virtual std::string toString() const;

    WeakRef<Kernel> kernel;
    /// The entity that launched or leads this one.
    WeakRef<Entity> owner;
    /// Renderers place the entity relative to this one.
    WeakRef<Entity> parent;

    double x = 0;
    double y = 0;
    /// In radians.
    double rotation = 0;
    /// Higher priorities are updated first.
    int priority = 0;

    bool isIndexable = true;
    bool isSavable = true;
    bool isSilent = false;
    bool isPaused = false;

protected:
    void setUp() override;
    void tearDown() override;

    /// Where a subclass makes its renderers, usually with `setRenderer`.
    virtual void createRenderers() {}

    // These return the renderer, or null when nothing was done.
    EntityRendererPtr setRenderer(EntityRendererPtr newRenderer);
    EntityRendererPtr addRenderer(EntityRendererPtr newRenderer);
    EntityRendererPtr removeRenderer(EntityRendererPtr oldRenderer, bool destroy = true);
    void removeAllRenderers(bool destroy = true);

    virtual void serializeProperty(Bundle& bundle, const PropertyDef& property) const;
    virtual void deserializeProperty(const Bundle& bundle, const PropertyDef& property);

private:
    mutable std::string _classname;
    std::string _targetname;
    std::vector<EntityRendererPtr> _renderers;
    bool _isCreated = false;
    bool _isActive = false;
    bool _isDead = false;
};

} // namespace ks::engine
