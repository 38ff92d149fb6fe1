#pragma once

#include "engine/dynamics/Bundle.h"
#include "platform/core/Callback.h"
#include "platform/core/Time.h"

namespace ks::engine {

/// Calls a function after a period of a kernel's time. It fires at most once an update and drops the time that
/// overshoots. The `TaskManager` holds it while it runs; callers may keep it for longer.
class Task : public Object {
public:
    static constexpr int FOR_EVER = 0;

    explicit Task(Seconds period = 1, int repeat = 1, Callback<Task&> callback = {}, BundlePtr params = nullptr);

    /// The period is cut to whole milliseconds; a negative one becomes a second.
    void init(Seconds period, int repeat, Callback<Task&> callback = {}, BundlePtr params = nullptr);

    void start();
    void stop();
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    void update(Millis dt);

    /// -1 until it is set, which works only once.
    int id() const { return _id; }
    void setID(unsigned id);
    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }

    bool paused() const { return _paused; }
    bool isAlive() const { return _started || _count < _repeat; }
    Seconds time() const { return _time * 0.001; }
    Seconds elapsed() const { return _elapsed * 0.001; }
    Millis timeLeft() const;
    /// From 0 to 1.
    double percentTime() const { return _elapsed / _time; }
    int timesRepeated() const { return _count; }
    int totalRepeatTimes() const { return _repeat; }
    const BundlePtr& params() const { return _params; }

protected:
    virtual void callCallback() { _callback(*this); }

private:
    int _id = -1;
    std::string _name;
    Millis _time = 0;
    Millis _elapsed = 0;
    int _repeat = 1;
    int _count = 0;
    Callback<Task&> _callback;
    BundlePtr _params;
    bool _paused = false;
    bool _started = false;
};

using TaskPtr = std::shared_ptr<Task>;

} // namespace ks::engine
