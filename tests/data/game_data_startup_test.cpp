/*
 * Drives GameData through its start-up conversation with the server, with the test fixture itself
 * standing in for the services. A test queues prepared answers, starts the load and lets frames or
 * seconds pass, while the fixture hands one answer to each post and records the messages and
 * questions that come back. Calling the stored callback replies to a question, which is how retry
 * and quit are reached. The masking of secrets is checked separately, without the fixture.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/core/upward_link.h"
#include "src/data/startup_services.h"
#include "tests/testing/engine_fixture.h"

namespace {

// The game data with fake start-up services: each post answers with the next prepared call, and
// the dialogs are recorded.
class StartupConversationTest : public kr_test::EngineTest, public StartupServices {
protected:
    StartupConversationTest() {
        // Installed before the component is created, so the services are in place from its first
        // use of them.
        UpwardLink<StartupServices>::Install(this);
        data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
        Dispatcher::Subscribe(EventId::ServerDataReceived, {this, &StartupConversationTest::OnReceived}, 3);
    }
    ~StartupConversationTest() override {
        // The subscription and the link both point at this fixture, so they are removed before it
        // is gone.
        Dispatcher::Unsubscribe(EventId::ServerDataReceived, {this, &StartupConversationTest::OnReceived});
        UpwardLink<StartupServices>::Install(nullptr);
    }

    std::shared_ptr<OptionsCall> PostOptionsLoad(const std::string& systemInfo) override {
        posted.push_back(systemInfo);
        auto call = std::make_shared<OptionsCall>();
        // With no answer left the call stays as constructed, not done, and the conversation keeps
        // waiting.
        if (!answers.empty()) {
            *call = answers.front();
            answers.erase(answers.begin());
        }
        return call;
    }
    void ShowCritical(std::string_view text) override { critical.emplace_back(text); }
    void AskQuestion(std::string_view text, std::function<void(bool)> answer) override {
        questions.emplace_back(text);
        // Kept rather than called, so the test decides when to reply. A later question replaces
        // the earlier callback.
        pendingAnswer = std::move(answer);
    }

    void OnReceived(EventId, EventInfo*) { ++received; }

    // Builds a finished call. transportFailed and abandon keep their defaults; tests that need
    // them set them on the call.
    static StartupServices::OptionsCall Answer(int httpStatus, int serverError, bool haveErrors, std::string text = {},
                                            std::optional<Json> body = std::nullopt) {
        StartupServices::OptionsCall call;
        call.done = true;
        call.httpStatus = httpStatus;
        call.serverErrorCode = serverError;
        call.haveErrors = haveErrors;
        call.text = std::move(text);
        call.data = std::move(body);
        return call;
    }

    std::vector<StartupServices::OptionsCall> answers;
    std::vector<std::string> posted;
    std::vector<std::string> critical;
    std::vector<std::string> questions;
    std::function<void(bool)> pendingAnswer;
    GameData* data = nullptr;
    int received = 0;
};

TEST_F(StartupConversationTest, FailingAnswersEndInTheirCriticalMessage) {
    struct Case {
        StartupServices::OptionsCall answer;
        const char* message;
    };
    // A message in the server's envelope wins over the generic text for a 503. With status 200 the
    // server's error code picks the message.
    const std::vector<Case> cases = {
        {Answer(502, 0, true), "ServerUnavailable"},
        // A 503 without the server's envelope still tells the player the server is down.
        {Answer(503, 0, true, "<html>busy</html>"), "ServerUnavailable"},
        {Answer(503, 0, true, R"({"status":0,"error":1,"message":"Maintenance until 10:00"})"), "Maintenance until 10:00"},
        {Answer(200, 4000, true), "lblBannedMsg"},
        {Answer(200, 1002, true), "NTPConnectionError"},
    };
    for (const Case& c : cases) {
        // One component runs all the cases, so a failure must leave it able to load again.
        // Clearing limits the comparison to the message of this case.
        critical.clear();
        answers = {c.answer};
        data->ReceiveServerData();
        Frames(3);
        EXPECT_EQ(critical, std::vector<std::string>{c.message}) << c.message;
    }
    EXPECT_FALSE(GameData::ServerDataReceived());
    EXPECT_EQ(received, 0);
}

TEST_F(StartupConversationTest, AServerChosenBeforeTheFirstFrameStartsTheConversation) {
    // Sent before any frame has run, so GameData must already be listening once it has been added.
    Dispatcher::SendLocalEvent(EventId::ProfileServerChoosed);
    Frames(3);
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(StartupConversationTest, MandatoryUpdateSetsTheFlagWithoutTheEvent) {
    // The body holds nothing but the version. As no critical message is expected, an important
    // update has to end the handling before the other keys are required.
    answers = {Answer(200, 0, false, "", Json{{"version", {{"version", "2.0.0"}, {"important", 1}, {"market", "m"}}}})};
    data->ReceiveServerData();
    Frames(3);
    EXPECT_TRUE(GameData::ServerDataReceived());
    EXPECT_TRUE(ProfileInfo::ImportantUpdate());
    EXPECT_EQ(ProfileInfo::Version(), "2.0.0");
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(critical.empty());
}

TEST_F(StartupConversationTest, MissingKeyIsLoggedRedactedAfterTheKeysBeforeIt) {
    // playerId is absent. The time and location are still applied, with DE stored as de, before
    // the load fails.
    answers = {Answer(200, 0, false, "",
                      Json{{"version", {{"version", "0"}}}, {"time", 1700000000}, {"location", {{"country_code", "DE"}}},
                           {"token", "secret-session"}})};
    data->ReceiveServerData();
    Frames(3);
    EXPECT_EQ(critical, std::vector<std::string>{"Server data error"});
    EXPECT_EQ(ProfileInfo::CountryCode(), "de");
    EXPECT_TRUE(GameData::TimeLoaded());
    // The log names the missing key, but the token's value must not appear in it.
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "'playerId' key in loaded options not found"));
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "secret-session"));
}

TEST_F(StartupConversationTest, TransportFailureAsksAndRetriesOrQuits) {
    // Code 1002 with status 200 ends in a critical message; transportFailed makes it a question
    // instead.
    StartupServices::OptionsCall refused = Answer(0, 1002, true);
    refused.transportFailed = true;
    answers = {refused, refused};
    data->ReceiveServerData();
    Frames(3);
    // A fatal check, because calling an empty pendingAnswer would throw.
    ASSERT_EQ(questions, std::vector<std::string>{"RetryConnectQuestion"});
    pendingAnswer(true);
    Frames(3);
    EXPECT_EQ(posted.size(), 2u);
    // Without a second question pendingAnswer would still hold the first callback, and the refusal
    // would go to that one.
    ASSERT_EQ(questions.size(), 2u);
    pendingAnswer(false);
    Frames(2);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_TRUE(critical.empty());
}

TEST_F(StartupConversationTest, NoAnswerWithinTenSecondsAsksTheQuestion) {
    answers = {StartupServices::OptionsCall{}};  // never done
    data->ReceiveServerData();
    // 9.5 seconds stay inside the limit; the next step brings the total to 10.5 and passes it.
    For(9.5f);
    EXPECT_TRUE(questions.empty());
    For(1.0f);
    EXPECT_EQ(questions, std::vector<std::string>{"RetryConnectQuestion"});
}

TEST_F(StartupConversationTest, TheUnansweredPostIsAbandonedWhenTheWaitEnds) {
    int abandoned = 0;
    StartupServices::OptionsCall unanswered;
    // Copies of the call share this counter through the reference, so a final 1 means a single
    // abandon, made once the wait is over.
    unanswered.abandon = [&abandoned] { ++abandoned; };
    answers = {unanswered};
    data->ReceiveServerData();
    For(9.5f);
    EXPECT_EQ(abandoned, 0);
    For(1.0f);
    EXPECT_EQ(abandoned, 1);
    EXPECT_EQ(questions.size(), 1u);
}

TEST(GameDataRedaction, MasksTokensKeysAndSecretsAtAnyDepth) {
    const Json answer = {{"token", "t"}, {"playerId", 3}, {"options", {{"Ads", {{"appKey", "k"}, {"authToken", "a"}}}}}};
    // playerId keeps its value while the nested keys are masked too. The expected text has the
    // keys in insertion order, so the comparison relies on Json keeping that order.
    EXPECT_EQ(GameData::RedactedAnswer(answer),
              R"({"token":"***","playerId":3,"options":{"Ads":{"appKey":"***","authToken":"***"}}})");
}

}  // namespace
