// The VK layer against the devserver's VK API stand-in, in driven time: retries, the form's
// fields, the wrapper's answers reaching the main thread, the login's scopes and the invitation's
// parameters.
#include "src/social/vk/vk_request.h"

#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/event.h"
#include "src/social/vk/vk_sdk.h"
#include "tests/social/vk_server_fixture.h"

namespace {

using Vkontakte::VkApi;
using Vkontakte::VKSdk;

// Requests are coroutines that need a behaviour to run them, so the tests start them on the
// fixture's host and drive frames until they end.
class VkRequestTest : public kr_test::VkServerTest {
protected:
    // Runs the call to its end (or a generous time) and gives the answers it handed over.
    std::vector<std::string> Run(const Vkontakte::VkRequest& request) {
        std::vector<std::string> answers;
        bool ended = false;
        // The lambda captures nothing and takes everything as parameters: the closure is a
        // temporary that dies with this statement, while parameters live in the coroutine's frame.
        // The two references point to locals of Run, which stay alive while the frames are pumped
        // below.
        host->StartRoutine([](Vkontakte::VkRequest call, std::vector<std::string>& into, bool& done) -> engine::Routine {
            // The routine goes on only after the call has ended, retries included, so `done` also
            // covers a call that hands over no answer.
            co_yield call.Start([&into](const std::string& answer) { into.push_back(answer); });
            done = true;
        }(request, answers, ended));
        Pump([&] { return ended; }, 1000);
        return answers;
    }
};

TEST_F(VkRequestTest, FourFailuresThenASuccessAnswerOnceAndFiveFailuresNever) {
    // A request gets five attempts. Four fail and log one error each, the fifth succeeds, and the
    // caller sees that answer alone.
    Replies("users.get", {Broken(), Broken(), Broken(), Broken(), Ok(R"({"response":[]})")});
    EXPECT_EQ(Run(VkApi::users().get({})), std::vector<std::string>{R"({"response":[]})"});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);

    // Without this the four errors from above would be counted in too, giving 9 in place of 5.
    log.Clear();
    Replies("groups.join", {Broken()});
    EXPECT_TRUE(Run(VkApi::groups().join({})).empty());
    EXPECT_EQ(Bodies("groups.join").size(), 5u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "VkRequest error: "));
}

TEST_F(VkRequestTest, FieldsGoInOrderWithoutAbsentValuesAndTheTokenAndVersionLast) {
    Replies("apps.getFriendsList", {Ok("{}")});
    Replies("friends.getAppUsers", {Ok("{}")});
    // A parameter without a value is left out whole, with no empty "skipped=" in the body.
    Run(VkApi::apps().getFriendsList({{"fields", "photo_50"}, {"skipped", std::nullopt}, {"count", "500"}}));
    // With no parameter list at all the body starts at the token, without a leading "&".
    Run(Vkontakte::VkRequest("friends.getAppUsers", std::nullopt));
    EXPECT_EQ(Bodies("apps.getFriendsList"),
              std::vector<std::string>{"fields=photo_50&count=500&access_token=tok-secret-77&v=5.73"});
    EXPECT_EQ(Bodies("friends.getAppUsers"), std::vector<std::string>{"access_token=tok-secret-77&v=5.73"});
}

TEST_F(VkRequestTest, AnEndpointThatIsNotHttpsIsSentNothing) {
    // Overrides the endpoint from SetUp, which sets it again for the next test of this fixture.
    Vkontakte::VkRequest::apiEndpoint = "http://localhost:1/vk";
    EXPECT_TRUE(Run(VkApi::users().get({})).empty());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "no https API endpoint"));
}

TEST_F(VkRequestTest, TheWrappersLoginAnswerRunsOnTheMainThreadAtTheNextFrame) {
    std::thread::id ranOn;
    int logins = 0;
    // The handlers are kept in named variables because the same ones are passed to Remove at the
    // end.
    const engine::Event<>::Handler onLogin = [&] {
        ranOn = std::this_thread::get_id();
        ++logins;
    };
    int failures = 0;
    const engine::Event<>::Handler onFailure = [&] { ++failures; };
    // The run's service keeps its listeners: these go with the test.
    VKSdk::LoginSucceed().Add(onLogin);
    VKSdk::LoginFail().Add(onFailure);
    VKSdk::login();
    EXPECT_EQ(wrapper.scopes, (std::vector<std::string>{"notifications", "friends", "photos", "wall", "groups", "offline"}));
    wrapper.GrantLogin("t2", "77");
    // The wrapper's answer only waits in the queue here; the next frame runs it.
    EXPECT_EQ(logins, 0);
    Frames(1);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    VKSdk::login();
    wrapper.DenyLogin();
    Frames(1);
    EXPECT_EQ(failures, 1);
    // Both handlers refer to locals of this test, so they must be off the shared events before it
    // returns.
    VKSdk::LoginSucceed().Remove(onLogin);
    VKSdk::LoginFail().Remove(onFailure);
}

TEST_F(VkRequestTest, TheInvitationSendsItsParametersInOrderAndReportsEachOutcome) {
    std::vector<int> outcomes;
    // -1 stands for completion here, which keeps it apart from the codes 0 and 15 that the
    // failures report.
    VKSdk::SendRequest("501", [&] { outcomes.push_back(-1); }, [&](std::int32_t code) { outcomes.push_back(code); });
    ASSERT_EQ(wrapper.requests.size(), 1u);
    EXPECT_EQ(wrapper.requests[0].method, "apps.sendRequest");
    ASSERT_EQ(wrapper.requests[0].parameters.size(), 3u);
    EXPECT_EQ(wrapper.requests[0].parameters[0], (std::pair<std::string, std::string>{"user_id", "501"}));
    EXPECT_EQ(wrapper.requests[0].parameters[1].first, "text");
    EXPECT_EQ(wrapper.requests[0].parameters[2], (std::pair<std::string, std::string>{"type", "invite"}));
    wrapper.FailAttempt(2, 3);  // a failed attempt reports 0, not its numbers
    wrapper.FailRequest(15);
    Frames(1);
    EXPECT_EQ(outcomes, (std::vector<int>{0, 15}));
    // The failure handler is left empty, as this request is only ever completed.
    VKSdk::SendRequest("502", [&] { outcomes.push_back(-1); }, {});
    wrapper.CompleteRequest();
    Frames(1);
    EXPECT_EQ(outcomes.back(), -1);
}

}  // namespace
