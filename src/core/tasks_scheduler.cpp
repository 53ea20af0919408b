#include "src/core/tasks_scheduler.h"

namespace Scheduler {

TasksScheduler* TasksScheduler::Create(engine::GameObject& object) { return object.AddComponent<TasksScheduler>(); }

void TasksScheduler::Schedule(std::unique_ptr<Task> task) {
    m_queue.push_back(std::move(task));
    StartNext();
}

void TasksScheduler::StartNext() {
    if (m_queue.empty() || activeTasks >= maxParallelTasks) return;
    std::unique_ptr<Task> task = std::move(m_queue.front());
    m_queue.pop_front();
    StartRoutine(RunTask(std::move(task)));
}

engine::Routine TasksScheduler::RunTask(std::unique_ptr<Task> task) {
    // Started routines run to their first yield inside StartRoutine, so the count rises at once.
    ++activeTasks;
    const engine::RoutineHandle run = StartRoutine(task->Run());
    co_yield run;
    --activeTasks;
    StartNext();
}

}  // namespace Scheduler
