// Runs queued tasks, each a routine, with at most `maxParallelTasks` in progress; further tasks
// start, in queue order, as running ones finish. Lives on its object (`Create`); destroying the
// object stops its routines and the queued tasks never run. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "platform/engine/behaviour.h"

namespace Scheduler {

class Task {
public:
    virtual ~Task() = default;
    // The task's routine; called once, when the task starts.
    virtual engine::Routine Run() = 0;
};

class TasksScheduler : public engine::Behaviour {
public:
    static TasksScheduler* Create(engine::GameObject& object);

    // Queues the task and starts it when a place is free.
    void Schedule(std::unique_ptr<Task> task);

    std::int32_t maxParallelTasks = 1;
    std::int32_t activeTasks = 0;

private:
    void StartNext();
    engine::Routine RunTask(std::unique_ptr<Task> task);

    std::deque<std::unique_ptr<Task>> m_queue;
};

}  // namespace Scheduler
