/*
 * Runs timed tasks through the scheduler and checks the order in which they start and end. A task
 * writes '+' and its name at its start and '-' and its name once its wait is over, all into one
 * journal string, so a single comparison shows both order and overlap. Queue hands the tasks over
 * and Frames moves the engine on.
 */
#include "src/core/tasks_scheduler.h"

#include <string>

#include "platform/engine/wait_instructions.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A task that records its start and end and lasts a number of seconds.
class TimedTask : public Scheduler::Task {
public:
    TimedTask(char name, float seconds, std::string& journal) : m_name(name), m_seconds(seconds), m_journal(journal) {}
    engine::Routine Run() override {
        m_journal += '+';
        m_journal += m_name;
        // What follows runs only if the routine is resumed after the wait; a task cut off midway
        // leaves '+a' with no '-a'.
        co_yield engine::WaitSeconds{m_seconds};
        m_journal += '-';
        m_journal += m_name;
    }

private:
    char m_name;
    float m_seconds;
    std::string& m_journal;
};

class TasksSchedulerTest : public kr_test::EngineTest {
protected:
    Scheduler::TasksScheduler* Make(int parallel) {
        auto* scheduler = Scheduler::TasksScheduler::Create(*engine::GameObject::Create("Scheduler"));
        scheduler->maxParallelTasks = parallel;
        return scheduler;
    }
    void Queue(Scheduler::TasksScheduler* s, char name, float seconds) {
        s->Schedule(std::make_unique<TimedTask>(name, seconds, journal));
    }
    std::string journal;
};

TEST_F(TasksSchedulerTest, TwoAtATimeThirdStartsWhenFirstEnds) {
    auto* scheduler = Make(2);
    Queue(scheduler, 'a', 1.0f);
    Queue(scheduler, 'b', 3.0f);
    Queue(scheduler, 'c', 1.0f);
    // No frame has run yet, so a free slot is filled within Schedule itself.
    EXPECT_EQ(journal, "+a+b");
    EXPECT_EQ(scheduler->activeTasks, 2);
    Frames(5);
    EXPECT_EQ(journal, "+a+b");
    Frames(8);
    EXPECT_EQ(journal, "+a+b-a+c");
    EXPECT_EQ(scheduler->activeTasks, 2);
    Frames(30);
    // c started when a ended, at about 1 second, so it ends near 2, ahead of b at 3.
    EXPECT_EQ(journal, "+a+b-a+c-c-b");
    EXPECT_EQ(scheduler->activeTasks, 0);
}

TEST_F(TasksSchedulerTest, OneAtATimeInQueueOrder) {
    auto* scheduler = Make(1);
    Queue(scheduler, 'a', 0.5f);
    Queue(scheduler, 'b', 0.2f);
    Queue(scheduler, 'c', 0.1f);
    Frames(30);
    EXPECT_EQ(journal, "+a-a+b-b+c-c");
}

TEST_F(TasksSchedulerTest, DestroyedObjectRunsNoQueuedTasks) {
    auto* scheduler = Make(1);
    Queue(scheduler, 'a', 1.0f);
    Queue(scheduler, 'b', 0.1f);
    engine::Object::Destroy(scheduler->gameObject());
    Frames(30);
    EXPECT_EQ(journal, "+a");
}

}  // namespace
