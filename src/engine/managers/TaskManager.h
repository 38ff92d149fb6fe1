#pragma once

#include "engine/dynamics/Task.h"
#include "engine/managers/Manager.h"

namespace ks::engine {

/// Runs a kernel's tasks on the frame time, which stands still while the kernel is paused.
class TaskManager : public Manager {
public:
    using Manager::Manager;

    /// A new task, already started.
    TaskPtr schedule(Seconds period, int repeat = 1, Callback<Task&> callback = {}, BundlePtr params = nullptr);
    /// A listed task starts again and keeps its place.
    void start(const TaskPtr& task);
    /// Does nothing for null, or for a task that is not listed.
    void stop(TaskPtr task);
    void stopAll();

    bool contains(const TaskPtr& task) const;
    int total() const { return static_cast<int>(_tasks.size()); }

    /// A task started during the pass is updated in it too.
    void update(Millis dt);

protected:
    void tearDown() override;

private:
    std::vector<TaskPtr> _tasks;
    /// The position that the pass will update next. It follows its task when an earlier one is taken out.
    int _next = 0;
};

} // namespace ks::engine
