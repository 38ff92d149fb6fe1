/*
 * Drives a world frame by frame: it measures the time passed, spends it on fixed steps of the
 * entities, and renders once. `readClock` leaves the frame time in `_dt`, `simulate` adds it to
 * `_cntr` and pays `_ticks` for each step, and `render` passes it to the views and the renderer.
 * `_updating` keeps `update` and `runFixedStep` from nesting and blocks `destroy` meanwhile. The
 * managers exist only between `setUp` and `tearDown`, so both must be respected by code that
 * reaches for them.
 */
#include "engine/Kernel.h"

#include "engine/dynamics/MetaData.h"
#include "engine/dynamics/StateEntity.h"
#include "engine/managers/AssetManager.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/InputManager.h"
#include "engine/managers/ProfilerScope.h"
#include "engine/managers/PrototypeManager.h"
#include "engine/managers/RenderManager.h"
#include "engine/managers/TaskManager.h"
#include "engine/managers/ViewManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/ScopeExit.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ks::engine {
namespace {

/// The kernel keeps the manager until it has gone, because what it destroys may still turn to it.
template <class T>
void destroyManager(std::shared_ptr<T>& manager) {
    if (manager)
        manager->destroy();
    manager = nullptr;
}

} // namespace

Kernel::Kernel(int fps) {
    setFps(fps);
    // Starting full, the first update runs exactly one step.
    _cntr = _ticks = _fixedDt;
}

Kernel::~Kernel() = default;

void Kernel::setUp() {
    MetaData::defineClasses<Entity, StateEntity>();
    assetManager = createAssetManager();
    entityManager = createEntityManager();
    inputManager = createInputManager();
    prototypeManager = createPrototypeManager();
    renderManager = createRenderManager();
    taskManager = createTaskManager();
    viewManager = createViewManager();
}

void Kernel::destroy() {
    // An update goes on using the managers after a listener returns, so a listener must not be
    // able to take them away.
    if (_updating)
        throw Error("Kernel cannot be destroyed in the middle of an update.");
    Dispatcher::destroy();
}

void Kernel::tearDown() {
    Dispatcher::tearDown();
    // Entities go first, while the other managers are still there for them to turn to.
    destroyManager(entityManager);
    destroyManager(prototypeManager);
    destroyManager(taskManager);
    destroyManager(inputManager);
    destroyManager(renderManager);
    destroyManager(assetManager);
    destroyManager(viewManager);
}

void Kernel::setFps(int fps) {
    // The lower bound rules out division by zero, and the upper one keeps the truncated step at 1
    // ms or more.
    if (fps < 1 || fps > MILLIS_PER_SECOND)
        throw RangeError(fmt::format("Invalid fps: {}", fps));
    _fixedFPS = fps;
    // Whole milliseconds only: 60 fps gives 16 and 30 fps gives 33. `_ticks` keeps the value from
    // construction.
    _fixedDt = std::trunc(MILLIS_PER_SECOND / fps);
}

void Kernel::update() {
    if (_updating || isDestroyed())
        return;
    // Keeps the kernel alive if a listener drops the last other reference. Declared before
    // `finish`, it is released after `finish` has written to the member.
    const auto self = shared_from_this();
    _updating = true;
    const ScopeExit finish([this] { _updating = false; });
    // Read even while asleep or paused, so that the time spent there is not charged to the first
    // frame afterwards.
    readClock();
    if (_sleeping)
        return;

    const ProfilerScope profile(profilerOn, updateTime);
    ++_frame;
    if (_paused) {
        _dt = 0;
        render(0);
        return;
    }
    // Taken once, so that a listener that changes the speed changes the next update, not this one.
    const Millis step = stepDelta();
    simulate(step);
    render(step);
}

void Kernel::readClock() {
    const Millis time = now();
    // The first reading has no predecessor and gives 0. A stall of 700 ms counts as 100.
    _dt = std::min(time - _lastTime.value_or(time), MAX_FRAME_TIME);
    _lastTime = time;
}

Millis Kernel::stepDelta() const {
    // A step of 16 ms at half speed stands for 8 ms.
    return std::trunc(_fixedDt * _speed);
}

void Kernel::simulate(Millis step) {
    // With 16 ms ticks, the first update finds 16 in the account and runs one step. A next frame
    // of 33 ms then pays for two steps and leaves 1 ms for later.
    _cntr = std::min(_cntr + _dt, _ticks + MAX_FRAME_TIME);
    // Inputs and tasks advance once a frame by the real frame time, however many steps follow and
    // whatever the speed.
    inputManager->update(_dt);
    taskManager->update(_dt);
    while (_cntr >= _ticks) {
        _cntr -= _ticks;
        this->step(step);
    }
}

void Kernel::runFixedStep() {
    if (_updating || isDestroyed())
        return;
    _updating = true;
    const ScopeExit finish([this] { _updating = false; });
    // `deltaTime` now reports one step. `_cntr` and `_lastTime` stay as they are, so this step is
    // not taken from the time account of `update`.
    _dt = _ticks;
    const Millis delta = stepDelta();
    taskManager->update(_dt);
    step(delta);
}

void Kernel::step(Millis delta) {
    // Counted first, so listeners to both events see the number of the step in progress.
    ++_loop;
    fireOutputEvent(KernelEvent::PRE_UPDATE);
    entityManager->update(delta);
    fireOutputEvent(KernelEvent::POST_UPDATE);
}

void Kernel::render(Millis step) {
    fireOutputEvent(KernelEvent::PRE_RENDER);
    viewManager->update(_dt);
    renderManager->update(_dt, step);
    viewManager->render();
    fireOutputEvent(KernelEvent::POST_RENDER);
}

void Kernel::pause() {
    if (!_paused)
        changeMode(_paused, true, KernelEvent::PAUSE);
}

void Kernel::resume() {
    if (_paused)
        changeMode(_paused, false, KernelEvent::RESUME);
}

void Kernel::sleep() {
    // Without a check of the current state, a repeated call resets the inputs and fires the event
    // again, unlike `pause`.
    changeMode(_sleeping, true, KernelEvent::SLEEP);
}

void Kernel::wake() {
    changeMode(_sleeping, false, KernelEvent::WAKE);
}

/// A key or button latched before the change must not be reported after it.
void Kernel::changeMode(bool& mode, bool on, std::string_view event) {
    // There is no input manager before `setUp` or after `tearDown`.
    if (inputManager)
        inputManager->resetAll();
    // Set before the event, so that listeners already see the new mode.
    mode = on;
    fireOutputEvent(event);
}

// `setUp` calls these hooks virtually, so an override in a subclass replaces the manager made
// here.
std::shared_ptr<AssetManager> Kernel::createAssetManager() {
    return make<AssetManager>(*this);
}

std::shared_ptr<EntityManager> Kernel::createEntityManager() {
    return make<EntityManager>(*this);
}

std::shared_ptr<InputManager> Kernel::createInputManager() {
    return make<InputManager>(*this);
}

std::shared_ptr<PrototypeManager> Kernel::createPrototypeManager() {
    return make<PrototypeManager>(*this);
}

std::shared_ptr<RenderManager> Kernel::createRenderManager() {
    return make<RenderManager>(*this);
}

std::shared_ptr<TaskManager> Kernel::createTaskManager() {
    return make<TaskManager>(*this);
}

std::shared_ptr<ViewManager> Kernel::createViewManager() {
    return make<ViewManager>(*this);
}

} // namespace ks::engine
