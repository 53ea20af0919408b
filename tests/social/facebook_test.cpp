// The Facebook service over the SDK stand-in: a saved login without every permission, the name
// query's outcome, the invitation's recipients and its fuel reward against the devserver.
#include "src/social/facebook/facebook.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "src/data/game_options.h"
#include "src/server/manager.h"
#include "src/server/profile_server_link.h"
#include "src/social/social_network_group.h"
#include "src/social/social_settings.h"
#include "tests/social/invite_reward_fixture.h"

namespace {

// An answer without an error text counts as a success; Failure below sets just the error.
sdk::FacebookResult Answer(Json dictionary) {
    sdk::FacebookResult result;
    result.ResultDictionary = std::move(dictionary);
    return result;
}

sdk::FacebookResult Failure(std::string error) {
    sdk::FacebookResult result;
    result.Error = std::move(error);
    return result;
}

// Puts a fake SDK in place before the service is made and counts the outcomes of its login. Tests
// prepare the token and the graph answers first, then call Start.
class FacebookTest : public kr_test::InviteRewardTest {
protected:
    void SetUp() override {
        InviteRewardTest::SetUp();
        sdk::FacebookSdk::SetCurrent(&fb);
        // The key is the exact query text. The login asks for the name before it succeeds, so the
        // answer is there by default and a test replaces it to make the login fail.
        fb.graph["/me?fields=first_name,last_name"] = Answer({{"first_name", "Ann"}, {"last_name", "Lee"}});
    }
    void TearDown() override {
        InviteRewardTest::TearDown();
        // The SDK is held as a pointer to a member of this fixture, so it is cleared before that
        // member goes away.
        sdk::FacebookSdk::SetCurrent(nullptr);
    }
    // The handlers are added between making the component and its first frame. The saved login is
    // handled in that frame, so no outcome is missed.
    SocialNetworks::Facebook& Start() {
        service = engine::GameObject::Create("Fb")->AddComponent<SocialNetworks::Facebook>();
        service->LoginSucceed.Add([this](ISocialService*) { ++logins; });
        service->LoginFail.Add([this] { ++failures; });
        Frames(1);
        return *service;
    }

    sdk::FakeFacebookSdk fb;
    SocialNetworks::Facebook* service = nullptr;
    int logins = 0;
    int failures = 0;
};

TEST_F(FacebookTest, ASavedTokenWithoutEmailLogsInAgain) {
    fb.token = sdk::FacebookAccessToken{"42", {"public_profile"}};
    // What the fake grants when asked: the same user, now with the email permission.
    fb.loginGrants = sdk::FacebookAccessToken{"42", {"public_profile", "email"}};
    Start();
    ASSERT_EQ(fb.logins.size(), 1u);
    // The new login asks for the full list, including the permission the saved token already had.
    EXPECT_EQ(fb.logins[0], (std::vector<std::string>{"public_profile", "email"}));
    EXPECT_EQ(logins, 1);
    ASSERT_NE(service->Player(), nullptr);
    EXPECT_EQ(service->GetAuthParams(), (ISocialService::AuthParams{{"facebook", "42"}, {"fbApp", "fb-app"}}));
    EXPECT_EQ(service->AvatarUrl(), "https://graph.facebook.com/42/picture?type=square");
}

TEST_F(FacebookTest, AFailedNameQueryEndsTheLoginAsAFailure) {
    // The token has both permissions, so no new login is needed and the name query is the one
    // thing that can fail.
    fb.token = sdk::FacebookAccessToken{"42", {"public_profile", "email"}};
    fb.graph["/me?fields=first_name,last_name"] = Failure("network");
    Start();
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(service->Player(), nullptr);
}

TEST_F(FacebookTest, RecipientsAsTextCountEachAndTheRewardFollowsOnlyASuccessfulAnswer) {
    fb.token = sdk::FacebookAccessToken{"42", {"public_profile", "email"}};
    Start();
    // The recipients come as one comma-separated text here and as a list further down. Two
    // recipients still lead to a single reward request.
    fb.requestResult = Answer({{"to", "1,2"}});
    service->InviteFriend();
    ASSERT_TRUE(Pump([&] { return !analytics.events.empty(); }));
    EXPECT_EQ(Requests("/shop/fuelForInvite"), 1u);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "Fuel inreased by "));
    EXPECT_NE(analytics.events[0].find("Got Via Facebook Invitation"), std::string::npos) << analytics.events[0];
    // The devserver's answer took the reward away.
    EXPECT_FALSE(ProfileInfo::isFuelForInviteAvailable);

    // The first reward switched this off, so it is set again for the second invitation to ask the
    // server as well.
    ProfileInfo::isFuelForInviteAvailable = true;
    server->SetFault("/shop/fuelForInvite", {devserver::Fault::Kind::Status0, 1000});
    log.Clear();
    service->InviteFriend();
    // The fuel line is logged after a failed request too, which is why the log was cleared above.
    // The analytics event is what marks a success, and its count stays at 1.
    ASSERT_TRUE(Pump([&] { return log.ContainsPart(engine::LogLevel::Log, "Fuel inreased by "); }));
    EXPECT_EQ(analytics.events.size(), 1u);

    fb.requestResult = Answer({{"to", Json::array()}});
    service->InviteFriend();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "No one friend invited, cancel"));
    // Still the two earlier requests: an invitation without recipients is cancelled before the
    // server is asked.
    EXPECT_EQ(Requests("/shop/fuelForInvite"), 2u);
}

TEST_F(FacebookTest, TheFriendsListIsFilledWhenTheGraphAnswers) {
    fb.token = sdk::FacebookAccessToken{"42", {"public_profile", "email"}};
    Start();
    // The list is handed out at once, still empty, and filled in place later, so a holder sees the
    // friends without asking again.
    const auto shared = service->GetFriendsAppUsersIdsShared();
    EXPECT_TRUE(shared->empty());
    // The answer is set after the query was made, so that query is still waiting until
    // AnswerPending delivers it.
    fb.graph["/me/friends"] = Answer({{"data", {{{"id", "7"}}, {{"id", "8"}}}}});
    fb.AnswerPending("/me/friends");
    EXPECT_EQ(*shared, (std::vector<std::string>{"7", "8"}));
}

// The page is liked when its likes list has entries; an empty list or a failed query is not liked.
TEST_F(FacebookTest, ThePageCheckGivesOneGroupLikedOnlyWithEntries) {
    // Copies the static groups now and puts them back on leaving the test, also when a failed
    // assertion returns early.
    struct Restore {
        Json groups = GameOptions::socialGroups;
        ~Restore() { GameOptions::socialGroups = groups; }
    } restore;
    GameOptions::socialGroups = Json{{"fb", "ugrastan.game"}};
    Start();
    struct Case {
        const char* what;
        sdk::FacebookResult answer;
        bool liked;
    };
    const Case cases[] = {{"an entry", Answer({{"data", {{{"id", "1"}}}}}), true},
                          {"an empty list", Answer({{"data", Json::array()}}), false},
                          {"a failure", Failure("denied"), false}};
    for (const Case& c : cases) {
        fb.graph["/me/likes/ugrastan.game"] = c.answer;
        // Starts empty for each case, so a callback that never ran is told apart from one that
        // answered false.
        std::optional<bool> completed;
        service->CheckAppPage([&](bool liked) { completed = liked; });
        ASSERT_EQ(completed, c.liked) << c.what;
        // Still one group on the second and third round: a new check replaces the page's group and
        // does not add another.
        ASSERT_EQ(service->AllSocialGroups().size(), 1u) << c.what;
        const SocialNetworkGroup& page = *service->AllSocialGroups()[0];
        EXPECT_EQ(page.IsMember(), c.liked) << c.what;
        EXPECT_EQ(page.Info().Id(), "ugrastan.game");
        EXPECT_EQ(page.Info().Name(), "Ugrastan App Page");
    }
}

// Opening the page to like it, then leaving the application, counts the page as joined; the
// server hears of the join once.
TEST_F(FacebookTest, LeavingTheAppAfterOpeningThePageJoinsItAndReportsOnce) {
    Http::ProfileServerLink link;
    UpwardLink<ProfileServer>::Install(&link);
    // Declared after the link and so destroyed before it: the link is uninstalled while it still
    // exists.
    struct Restore {
        Json groups = GameOptions::socialGroups;
        ~Restore() {
            UpwardLink<ProfileServer>::Install(nullptr);
            GameOptions::socialGroups = groups;
        }
    } restore;
    GameOptions::socialGroups = Json{{"fb", "ugrastan.game"}};
    engine::GameObject::Create("SocialSettings")->AddComponent<SocialSettings>();
    Start();
    std::vector<std::string> joined;
    service->GroupJoined.Add([&](const std::string& id) { joined.push_back(id); });
    // Leaving without having opened the page must not count, so a plain loss of focus is tried
    // first.
    runtime.SetApplicationFocused(false);
    runtime.SetApplicationFocused(true);
    EXPECT_TRUE(joined.empty()) << "no page was opened";
    service->JoinGroup("ugrastan.game");
    ASSERT_FALSE(engine::Application::OpenedURLs().empty());
    EXPECT_NE(engine::Application::OpenedURLs().back().find("ugrastan.game"), std::string::npos);
    // Losing focus is itself the sign of a join; the service does not wait for the player to come
    // back.
    runtime.SetApplicationFocused(false);
    EXPECT_EQ(joined, std::vector<std::string>{"ugrastan.game"});
    ASSERT_TRUE(Pump([&] { return Requests("/player/socialActivity") == 1; }));
    runtime.SetApplicationFocused(true);
    runtime.SetApplicationFocused(false);
    EXPECT_EQ(joined.size(), 1u) << "the flag was cleared";
    // The report's save ends before the test does.
    ASSERT_TRUE(Pump([&] { return !ProfileInfo::socialActivity.empty(); }));
    // Leaves time for a second report to turn up before the requests are counted.
    Pump([] { return false; }, 20);
    EXPECT_EQ(Requests("/player/socialActivity"), 1u);
}

TEST_F(FacebookTest, WithoutTheSdkTheServiceReportsAFailedStart) {
    // Removed before the component is made, so the service finds no SDK when it starts in its
    // first frame.
    sdk::FacebookSdk::SetCurrent(nullptr);
    std::vector<SocialInitializationState> states;
    auto* unavailable = engine::GameObject::Create("Fb")->AddComponent<SocialNetworks::Facebook>();
    unavailable->InitializationFinished.Add([&](ISocialService*, SocialInitializationState state) { states.push_back(state); });
    Frames(1);
    EXPECT_EQ(states, std::vector<SocialInitializationState>{SocialInitializationState::Error});
}

}  // namespace
