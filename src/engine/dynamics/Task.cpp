/*
 * Counts a kernel's time up to a period, calls back, and starts over until the repeats are used
 * up. `start` must come before `update` has any effect.
 */
#include "engine/dynamics/Task.h"

#include "platform/core/Numbers.h"

namespace ks::engine {

Task::Task(Seconds period, int repeat, Callback<Task&> callback, BundlePtr params) {
    init(period, repeat, std::move(callback), std::move(params));
}

void Task::init(Seconds period, int repeat, Callback<Task&> callback, BundlePtr params) {
    _time = toInt32(period * MILLIS_PER_SECOND);
    if (_time < 0)
        _time = MILLIS_PER_SECOND;
    _repeat = repeat;
    _callback = std::move(callback);
    _params = std::move(params);
    _paused = _started = false;
}

void Task::start() {
    _started = true;
    _elapsed = 0;
    _count = 0;
}

void Task::stop() {
    _started = false;
    _elapsed = _time;
    // With the count full, `isAlive` turns false for a task with a limit.
    _count = _repeat;
}

void Task::update(Millis dt) {
    if (_paused || !_started)
        return;
    _elapsed += dt;
    if (_elapsed < _time)
        return;
    // During the callback the task reads as complete, with this firing counted. With a period of
    // 1000 and steps of 300, it fires at 1200 and drops the 200.
    _elapsed = _time;
    ++_count;
    callCallback();
    if (_count >= _repeat && _repeat != FOR_EVER)
        stop();
    else
        _elapsed = 0;
}

void Task::setID(unsigned id) {
    if (_id == -1)
        _id = static_cast<int>(id);
}

Millis Task::timeLeft() const {
    return std::trunc(_time - _elapsed);
}

} // namespace ks::engine
