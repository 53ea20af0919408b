// The page's numbered answer slots: recycling of disposable callbacks, the warning past the
// limit, and answers that name no callback.
#include "src/social/callback_pool.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/testing/engine_fixture.h"

namespace {

// Starts from an initialized pool. It holds five free callbacks at that point, a number the tests
// below count on.
class CallbackPoolTest : public kr_test::EngineTest {
protected:
    CallbackPoolTest() {
        pool = CallbackPool::instance();
        pool->initialize();
    }
    CallbackPool* pool = nullptr;
};

TEST_F(CallbackPoolTest, TheFirstReadMakesATemporaryInstance) {
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "No instance of CallbackPool, a temporary one is created."));
    EXPECT_EQ(CallbackPool::instance(), pool);
    EXPECT_EQ(pool->gameObject()->name(), "Temp Instance of CallbackPool");
}

TEST_F(CallbackPoolTest, ADisposableCallbackAnswersOnceAndGoesToTheEndOfTheFreeQueue) {
    // The id counter is static and keeps growing from test to test, so ids are worked out from it
    // and not written as numbers. With the counter at 12, the five free callbacks are 7 to 11 and
    // the first is 7.
    const std::int64_t first = Callback::idCounter - 5;
    std::vector<std::string> answers;
    const auto callback = pool->getCallback(CallbackType::DISPOSABLE);
    EXPECT_EQ(callback->id(), first);
    callback->action = [&answers](const Json* answer, Callback&) { answers.push_back(answer ? answer->dump() : "none"); };
    pool->callbackHandler(R"({"id": )" + std::to_string(first) + R"(, "object": {"a": 1}})");
    // The second answer still finds the callback by its id, but its action is gone after the first
    // use, so the pool only logs that it is empty.
    pool->callbackHandler(R"({"id": )" + std::to_string(first) + "}");
    EXPECT_EQ(answers, std::vector<std::string>{R"({"a":1})"});
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "callback " + std::to_string(first) + " is empty"));
    // The other four free ones come first.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(pool->getCallback(CallbackType::DISPOSABLE)->id(), first + i);
    // With the other four taken, the used callback comes round again under its old id.
    EXPECT_EQ(pool->getCallback(CallbackType::DISPOSABLE)->id(), first);
}

TEST_F(CallbackPoolTest, PermanentCallbacksAnswerAgainAndTheLimitWarnsAtTenAndEleven) {
    int answers = 0;
    std::vector<std::shared_ptr<Callback>> held;
    for (int i = 0; i < 11; ++i) {
        held.push_back(pool->getCallback(CallbackType::PERMANENT));
        held.back()->action = [&answers](const Json*, Callback&) { ++answers; };
    }
    // The size is 11 and not 16 because the five free callbacks are handed out before new ones are
    // made.
    EXPECT_EQ(pool->CurrentPoolSize(), 11);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "total amount of callback is 10\n"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "total amount of callback is 11\n"));
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Warning, "total amount of callback is 9\n"));
    const std::string answer = R"({"id": )" + std::to_string(held[0]->id()) + "}";
    pool->callbackHandler(answer);
    // A permanent callback keeps its action, so the same answer runs it a second time.
    pool->callbackHandler(answer);
    EXPECT_EQ(answers, 2);
}

TEST_F(CallbackPoolTest, AnAnswerThatNamesNoCallbackRunsNothing) {
    int answers = 0;
    const auto callback = pool->getCallback(CallbackType::DISPOSABLE);
    callback->action = [&answers](const Json*, Callback&) { ++answers; };
    // In order: not an object, not JSON, no id, an id given as text, and a number that no callback
    // has. The text "0" must not be read as the number 0.
    for (const char* text : {"[1]", "not json", R"({"object": 1})", R"({"id": "0"})", R"({"id": 99999})"}) {
        // Clearing inside the loop makes the count below belong to this text alone.
        log.Clear();
        pool->callbackHandler(text);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << text;
    }
    EXPECT_EQ(answers, 0);
    // This message nests its fields under "parameters", unlike the plain answers above. The
    // callback was never run, so it can still be found by its id.
    pool->setMailruEventId(R"({"parameters": {"callbackId": )" + std::to_string(callback->id()) + R"(, "mailruEventId": 42}})");
    EXPECT_EQ(callback->mailruEventId, 42);
}

TEST_F(CallbackPoolTest, AnUnknownTypeIsLoggedAndNeverRecycled) {
    const auto callback = pool->getCallback(CallbackType::UNKNOWN);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Wrong callbackTypeUNKNOWN"));
    // The type is refused in the log only; the caller still gets a callback and can set its
    // action.
    ASSERT_NE(callback, nullptr);
    pool->callbackHandler(R"({"id": )" + std::to_string(callback->id()) + "}");
    for (int i = 0; i < 4; ++i) EXPECT_NE(pool->getCallback(CallbackType::DISPOSABLE)->id(), callback->id());
}

}  // namespace
