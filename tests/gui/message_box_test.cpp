/*
 * Checks that `MessageBox` shows one message at a time and queues the rest. `Show` raises the
 * static `shown` event as soon as a message comes up, and `Close` hands the answer to that
 * message's callback and brings up the next. Closing a critical message also asks the application
 * to quit.
 */
#include "src/gui/message_box.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

class MessageBoxTest : public kr_test::EngineTest {
protected:
    MessageBox* box = engine::GameObject::Create("MessageBox")->AddComponent<MessageBox>();
};

TEST_F(MessageBoxTest, QueuesMessagesAndShowsTheNextOnceAnswered) {
    std::vector<std::string> shown;
    std::vector<MessageBox::Answer> answers;
    auto record = [&](const MessageBox::Message& message) { shown.push_back(message.text); };
    // The handler is kept in a variable so that the same one can be removed at the end. The event
    // is static and outlives the test, while the lambda refers to its local vectors.
    engine::Event<const MessageBox::Message&>::Handler handler{record};
    MessageBox::shown += handler;
    box->Show(MessageBox::Type::Question, "first", [&](MessageBox::Answer a) { answers.push_back(a); });
    box->Show(MessageBox::Type::Info, "second", [&](MessageBox::Answer a) { answers.push_back(a); });
    // The second message waits, so its text is not reported until the first is answered.
    ASSERT_EQ(shown, std::vector<std::string>{"first"});
    EXPECT_EQ(box->Current()->text, "first");

    box->Close(MessageBox::Answer::Yes);
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
    box->Close(MessageBox::Answer::Ok);
    EXPECT_EQ(answers, (std::vector<MessageBox::Answer>{MessageBox::Answer::Yes, MessageBox::Answer::Ok}));
    EXPECT_EQ(box->Current(), nullptr);
    // Question and information messages do not request a quit, even after the last one is closed.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    MessageBox::shown -= handler;
}

TEST_F(MessageBoxTest, CriticalMessageIsLoggedAndQuitsOnceClosed) {
    box->Show(MessageBox::Type::Critical, "Server data error");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[MessageBox] Critical: Server data error"));
    // Showing the message logs it at once, but the quit waits for the answer, so the player can
    // still read it.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    box->Close(MessageBox::Answer::Ok);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(MessageBoxTest, AnswerWithoutMessageChangesNothing) {
    // With nothing on show, the answer is dropped with a warning.
    box->Close(MessageBox::Answer::Yes);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[MessageBox] answer without a message"));
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

}  // namespace
