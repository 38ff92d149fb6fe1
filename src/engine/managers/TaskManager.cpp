/*
 * Keeps a list of tasks and updates them in order. `update` and `stop` share `_next`, so a
 * callback can stop tasks during a pass without making another miss its turn. Tasks that have
 * ended are taken out after the pass.
 */
#include "engine/managers/TaskManager.h"

#include "engine/managers/ListOperations.h"

namespace ks::engine {

void TaskManager::tearDown() {
    stopAll();
    Manager::tearDown();
}

TaskPtr TaskManager::schedule(Seconds period, int repeat, Callback<Task&> callback, BundlePtr params) {
    auto task = make<Task>(period, repeat, std::move(callback), std::move(params));
    start(task);
    return task;
}

void TaskManager::start(const TaskPtr& task) {
    if (!contains(task)) {
        task->setID(getUID());
        _tasks.push_back(task);
    }
    task->start();
}

void TaskManager::stop(TaskPtr task) {
    const int index = indexIn(_tasks, task.get());
    if (index < 0)
        return;
    task->stop();
    _tasks.erase(_tasks.begin() + index);
    // With `_next` at 3, taking out position 1 moves the task at 3 to 2, and without this step it
    // would be passed over.
    if (index < _next)
        --_next;
}

void TaskManager::stopAll() {
    // `stop` takes its pointer by value, so the task outlives the erasure of its list entry.
    while (!_tasks.empty())
        stop(_tasks.back());
}

bool TaskManager::contains(const TaskPtr& task) const {
    return indexIn(_tasks, task.get()) >= 0;
}

void TaskManager::update(Millis dt) {
    std::vector<TaskPtr> ended;
    for (_next = 0; _next < total();) {
        // The copy keeps the task alive if its own callback stops it. `_next` has moved on by
        // then, so `stop` sets it back correctly.
        const TaskPtr task = _tasks[_next++];
        task->update(dt);
        if (!task->isAlive())
            ended.push_back(task);
    }
    // A later callback of this pass may have started one of them again.
    for (const auto& task : ended)
        if (!task->isAlive())
            stop(task);
}

} // namespace ks::engine
