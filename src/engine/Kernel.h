#pragma once

#include "engine/dynamics/Dispatcher.h"
#include "engine/events/EngineEvents.h"
#include "platform/core/Time.h"

namespace ks::engine {

class AssetManager;
class EntityManager;
class InputManager;
class PrototypeManager;
class RenderManager;
class TaskManager;
class ViewManager;

/// The heart of a running world. A screen owns it and calls `update` once a frame; it owns the seven managers.
/// All its times are whole milliseconds.
class Kernel : public Dispatcher {
public:
    /// The most time that one frame can pay for. After a longer stall the world does not catch up.
    static constexpr Millis MAX_FRAME_TIME = 100;

    /// Throws `RangeError` unless there are 1 to 1000 fixed steps a second.
    explicit Kernel(int fps = 60);
    ~Kernel() override;

    /// Throws `Error` in the middle of an update, and then changes nothing.
    void destroy();

    /// Runs the fixed steps that the frame time pays for, then renders once. A nested call does nothing.
    void update();
    /// For solvers and replays: runs the tasks and one fixed step whatever the clock says, and renders nothing.
    void runFixedStep();

    /// While paused the kernel renders, but inputs, tasks and entities stand still.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    /// While asleep it does nothing at all.
    void sleep();
    void wake();
    bool isSleeping() const { return _sleeping; }

    // These two change how much time a step stands for, but not how often steps run.
    double speed() const { return _speed; }
    void setSpeed(double speed) { _speed = speed; }
    int fps() const { return _fixedFPS; }
    void setFps(int fps);

    /// How many updates and how many fixed steps have run.
    unsigned frame() const { return _frame; }
    unsigned loop() const { return _loop; }
    Millis deltaTime() const { return _dt; }
    Millis fixedDeltaTime() const { return _fixedDt; }
    bool updating() const { return _updating; }

    std::shared_ptr<AssetManager> assetManager;
    std::shared_ptr<EntityManager> entityManager;
    std::shared_ptr<InputManager> inputManager;
    std::shared_ptr<PrototypeManager> prototypeManager;
    std::shared_ptr<RenderManager> renderManager;
    std::shared_ptr<TaskManager> taskManager;
    std::shared_ptr<ViewManager> viewManager;

    /// Entities created while this is set get no renderers, so a world can run without art.
    bool headless = false;
    bool profilerOn = false;
    Millis updateTime = 0;

protected:
    /// Makes the managers through the hooks below.
    void setUp() override;
    void tearDown() override;

    virtual std::shared_ptr<AssetManager> createAssetManager();
    virtual std::shared_ptr<EntityManager> createEntityManager();
    virtual std::shared_ptr<InputManager> createInputManager();
    virtual std::shared_ptr<PrototypeManager> createPrototypeManager();
    virtual std::shared_ptr<RenderManager> createRenderManager();
    virtual std::shared_ptr<TaskManager> createTaskManager();
    virtual std::shared_ptr<ViewManager> createViewManager();

private:
    Millis stepDelta() const;
    void readClock();
    void simulate(Millis step);
    void step(Millis delta);
    void render(Millis step);
    void changeMode(bool& mode, bool on, std::string_view event);

    int _fixedFPS = 0;
    Millis _fixedDt = 0;
    /// The frame time that one step costs.
    Millis _ticks = 0;
    /// Frame time not yet spent on steps.
    Millis _cntr = 0;
    double _speed = 1;
    Millis _dt = 0;
    std::optional<Millis> _lastTime;
    unsigned _frame = 0;
    unsigned _loop = 0;
    bool _paused = false;
    bool _sleeping = false;
    bool _updating = false;
};

} // namespace ks::engine
