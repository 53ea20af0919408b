/*
 * Shows messages through the static MessageBox calls and answers them by handing a button's item
 * to OnButtonPushed. The fixture builds the window with its three buttons and records each
 * visibility event. The tests follow the waiting messages from one to the next and check the order
 * of closing, handlers and the following message, including messages shown from inside a handler.
 */
#include "src/gui/pages/message_box.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Answer = MessageBox::Answer;
using Type = MessageBox::Type;

// Returns the item rather than the object, because the item pushed is what decides the answer.
ui::UIItem* Button(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    return object->AddComponent<ui::UIItem>();
}

class MessageBoxTest : public kr_test::EngineTest {
protected:
    // The subscription has to come before the root is activated: the box reports itself hidden as
    // it is created, and the tests count that first event. The yes and no buttons sit under the
    // question object, so they appear and vanish with it, while ok sits directly under the window.
    MessageBoxTest() {
        Dispatcher::Subscribe(EventId::MessageBoxChangeVisibility, {this, &MessageBoxTest::OnVisibility}, 3);
        engine::GameObject* root = engine::GameObject::Create("MessageBox");
        engine::GameObject* window = engine::GameObject::Create("Window");
        window->transform()->SetParent(root->transform(), false);
        engine::GameObject* question = engine::GameObject::Create("Question");
        question->transform()->SetParent(window->transform(), false);
        yes = Button("btnYes", question);
        no = Button("btnNo", question);
        ok = Button("btnOk", window);
        root->SetActive(false);
        box = root->AddComponent<MessageBox>();
        box->wrapper = window;
        box->okButton = ok->gameObject();
        box->question = question;
        root->SetActive(true);
    }
    // Removes the handler with the same pair it was added with, since the dispatcher outlives the
    // test.
    ~MessageBoxTest() override {
        Dispatcher::Unsubscribe(EventId::MessageBoxChangeVisibility, {this, &MessageBoxTest::OnVisibility});
    }
    void OnVisibility(EventId, EventInfo* info) { visibility.push_back(static_cast<EventInfo_B*>(info)->bool1); }
    // Gives an empty string when no message is current, which is also how the tests tell that the
    // box is between messages.
    std::string ShownText() const { return box->Current() != nullptr ? box->Current()->text : ""; }

    std::vector<bool> visibility;
    ui::UIItem* yes = nullptr;
    ui::UIItem* no = nullptr;
    ui::UIItem* ok = nullptr;
    MessageBox* box = nullptr;
};

// Three messages queued in one frame are answered yes, ok, no and give Yes, No, No: the ok button
// of an Info message counts as No. The box hides after each message even when another waits, so
// the events are one at creation plus a show and hide pair for each message, seven in all.
TEST_F(MessageBoxTest, MessagesOfOneFrameShowOneAtATimeInOrder) {
    std::vector<Answer> answers;
    MessageBox::Show(Type::Question, "first", [&](Answer a) { answers.push_back(a); });
    MessageBox::Show(Type::Info, "second", [&](Answer a) { answers.push_back(a); });
    MessageBox::Show(Type::Question, "third", [&](Answer a) { answers.push_back(a); });
    EXPECT_EQ(ShownText(), "first");
    EXPECT_FALSE(box->okButton->activeSelf());
    EXPECT_TRUE(box->question->activeSelf());
    box->OnButtonPushed(yes);
    EXPECT_EQ(ShownText(), "second");
    EXPECT_TRUE(box->okButton->activeSelf());
    box->OnButtonPushed(ok);
    box->OnButtonPushed(no);
    EXPECT_FALSE(MessageBox::IsShown());
    EXPECT_EQ(answers, (std::vector<Answer>{Answer::Yes, Answer::No, Answer::No}));
    // Created hidden, then shown at each set-up and hidden at each close.
    EXPECT_EQ(visibility, (std::vector<bool>{false, true, false, true, false, true, false}));
}

// The callback reads the current text itself and finds it empty: the first message is already
// cleared and the second not yet set up. MessageBox::Callback marks a handler that takes no
// answer.
TEST_F(MessageBoxTest, PlainCallbackRunsOnAnyButtonBeforeTheNextMessage) {
    std::vector<std::string> calls;
    MessageBox::Show(MessageBox::Data(Type::Info, "first", MessageBox::Callback([&] { calls.push_back(ShownText()); })));
    MessageBox::Show(Type::Info, "second");
    box->OnButtonPushed(ok);
    EXPECT_EQ(calls, std::vector<std::string>{""});
    EXPECT_EQ(ShownText(), "second");
}

TEST_F(MessageBoxTest, HardMessageClosesOnlyByCode) {
    bool called = false;
    MessageBox::Show(Type::Info, "info");
    // Has no effect on an Info message; only a Hard one is closed this way.
    MessageBox::HideHardMessage();
    EXPECT_EQ(ShownText(), "info");
    box->OnButtonPushed(ok);
    MessageBox::Show(MessageBox::Data(Type::Hard, "hard", MessageBox::Callback([&] { called = true; })));
    EXPECT_FALSE(box->okButton->activeSelf());
    EXPECT_FALSE(box->question->activeSelf());
    // With no button visible, this call is the way out, and it still runs the message's callback.
    MessageBox::HideHardMessage();
    EXPECT_TRUE(called);
    EXPECT_FALSE(MessageBox::IsShown());
}

// The error is logged when the message is shown. Pushing ok asks the application to quit but
// leaves the message current, so nothing behind it could come up.
TEST_F(MessageBoxTest, CriticalMessageQuitsAndStays) {
    MessageBox::Show(Type::Critical, "Server data error");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[MessageBox] Critical: Server data error"));
    box->OnButtonPushed(ok);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(ShownText(), "Server data error");
}

// Regression: a message shown from a handler used to become current and take the closing
// message's answer and handlers.
TEST_F(MessageBoxTest, ShowFromAHandlerKeepsEveryAnswerAndTheOrder) {
    std::vector<std::string> answered;
    auto record = [&](const std::string& name) {
        // The name is copied into the inner lambda because the parameter is gone by the time the
        // box calls it; answered belongs to the test and is taken by reference.
        return [&answered, name](Answer a) { answered.push_back(name + (a == Answer::Yes ? ":yes" : ":no")); };
    };
    // Queued while "first" is closing, so it lands behind "plain", which was already waiting.
    // "from callback" is added later still, when "plain" closes. The order shown is first, plain,
    // from answer, from callback.
    MessageBox::Show(Type::Question, "first", [&](Answer a) {
        record("first")(a);
        MessageBox::Show(Type::Question, "from answer", record("from answer"));
    });
    MessageBox::Show(MessageBox::Data(Type::Info, "plain", MessageBox::Callback([&] {
        MessageBox::Show(Type::Question, "from callback", record("from callback"));
    })));
    box->OnButtonPushed(yes);
    EXPECT_EQ(ShownText(), "plain");
    box->OnButtonPushed(ok);
    EXPECT_EQ(ShownText(), "from answer");
    box->OnButtonPushed(no);
    EXPECT_EQ(ShownText(), "from callback");
    box->OnButtonPushed(yes);
    EXPECT_FALSE(MessageBox::IsShown());
    // "plain" has a callback but records no answer, so it is absent here.
    EXPECT_EQ(answered, (std::vector<std::string>{"first:yes", "from answer:no", "from callback:yes"}));
}

TEST_F(MessageBoxTest, ShowWithoutABoxIsLogged) {
    // Destroyed at once, so the static instance is gone before Show is called. The fixture's box
    // pointer must not be used after this.
    engine::Object::DestroyImmediate(box->gameObject());
    MessageBox::Show(Type::Info, "lost");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cant't show MessageBox! instance = NULL, _data = Exists"));
}

}  // namespace
