// The Moi Mir and OK page services with the page stand-in: the login after the parameters, the
// profile (in either order) and the friends; their login fields; answers of another shape; the
// invitation rewards against the devserver.
#include <gtest/gtest.h>

#include "platform/sdk/web_page.h"
#include "src/data/game_settings.h"
#include "src/data/profile_info.h"
#include "src/social/callback_pool.h"
#include "src/social/web/moimir.h"
#include "src/social/web/odnoklassniki.h"
#include "tests/social/invite_reward_fixture.h"

namespace {

class PageServicesTest : public kr_test::InviteRewardTest {
protected:
    void SetUp() override {
        InviteRewardTest::SetUp();
        sdk::WebPage::SetCurrent(&page);
    }
    void TearDown() override {
        InviteRewardTest::TearDown();
        sdk::WebPage::SetCurrent(nullptr);
    }
    template <class T>
    T* Make() {
        T* made = engine::GameObject::Create("Page service")->AddComponent<T>();
        // Subscribed before the first frame, so no login is missed. The counter is shared by the
        // services made in one test.
        made->LoginSucceed.Add([this](ISocialService*) { ++logins; });
        Frames(1);
        return made;
    }
    bool Console(const std::string& line) const { return std::ranges::find(page.console, line) != page.console.end(); }

    sdk::FakeWebPage page;
    int logins = 0;
};

TEST_F(PageServicesTest, MoimirLogsInOnceAfterBothAnswersInEitherOrderAndTheFriends) {
    ProfileInfo::SetPlayerName("Tanker");
    for (const bool profileFirst : {true, false}) {
        // The counter belongs to the fixture, so each order starts again from zero.
        logins = 0;
        auto* moimir = Make<Moimir>();
        const auto parameters = [&] { moimir->GetAppParametersCallback(R"({"vid":"1","sig":"x","app_id":7})"); };
        const auto profile = [&] { moimir->GetProfileInfoCallback(R"({"pic_50":"https://p/50"})"); };
        if (profileFirst) profile(); else parameters();
        Frames(2);
        if (profileFirst) parameters(); else profile();
        Frames(2);
        // Parameters and profile are both there, in either order, and the login must still wait
        // for the friends.
        EXPECT_EQ(logins, 0);
        moimir->GetFriendsAppUsersCallback(R"([{"uid":"21"},{"uid":"22"}])");
        Frames(2);
        EXPECT_EQ(logins, 1);
        EXPECT_EQ(moimir->GetFriendsAppUsersIds(), (std::vector<std::string>{"21", "22"}));
        // The params text is made of the parameters without the signature, sorted by name and
        // joined with no separator: vid 1, sig x and app_id 7 give "app_id=7vid=1". The signature
        // travels in its own field.
        EXPECT_EQ(moimir->GetAuthParams(),
                  (ISocialService::AuthParams{{"mailru", "1"}, {"signature", "x"}, {"params", "app_id=7vid=1"}}));
        EXPECT_EQ(moimir->AvatarUrl(), "");
        EXPECT_THROW(moimir->Login(), Moimir::NotImplemented);
        engine::Object::DestroyImmediate(moimir->gameObject());
    }
}

TEST_F(PageServicesTest, AnswersOfAnotherShapeAreLoggedOnceAndChangeNothing) {
    auto* ok = Make<SocialNetworks::Odnoklassniki>();
    ok->GetAppParametersCallback(R"({"logged_user_id":"5","session_key":"s","auth_sig":"a"})");
    ok->GetProfileInfoCallback(R"({"data":{"pic_1":"https://p/1"}})");
    // A list, and then an object without data, must both leave the picture from the first answer
    // in place.
    ok->GetProfileInfoCallback("[1,2]");
    ok->GetProfileInfoCallback(R"({"status":"no data"})");
    EXPECT_EQ(ok->AvatarUrl(), "https://p/1");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetProfileInfoCallback: the page's answer is no JSON object"));
    ok->GetFriendsAppUsersCallback("not json");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetFriendsAppUsersCallback: the page's answer is no JSON list"));
    EXPECT_EQ(ok->GetAuthParams(),
              (ISocialService::AuthParams{{"odnoklassniki", "5"}, {"session_key", "s"}, {"signature", "a"}}));
    // The console never sees the session or the signature.
    for (const std::string& line : page.console) EXPECT_EQ(line.find("\"s\""), std::string::npos) << line;
}

TEST_F(PageServicesTest, OkWaitsASecondBetweenChecksThenForTheFriends) {
    auto* ok = Make<SocialNetworks::Odnoklassniki>();
    // Empty answers count as received: what matters for the login is that they came.
    ok->GetProfileInfoCallback(R"({"data":{}})");
    ok->GetAppParametersCallback("{}");
    // Just over the one second between two checks, so the next check has run and has asked for the
    // friends.
    For(1.1f);
    EXPECT_EQ(page.calls.back().first, "GetFriendsAppUsers");
    ok->GetFriendsAppUsersCallback("[]");
    Frames(1);
    EXPECT_EQ(logins, 1);
}

TEST_F(PageServicesTest, OkUserRecordsReachTheCallerOnlyWithStatusOk) {
    auto* ok = Make<SocialNetworks::Odnoklassniki>();
    // Gets one entry per call of the callback, so a single 2 at the end means that the refused
    // request never reached it.
    std::vector<std::size_t> answered;
    for (const char* answer : {R"({"status":"ok","data":[{"uid":"1"},{"uid":"2"}]})", R"({"status":"error","error":"denied"})"}) {
        ok->GetUserInfo({"1", "2"}, {"name", "pic_1"}, [&](const Json& users, bool) { answered.push_back(users.size()); });
        const Json call = Json::parse(page.calls.back().second);
        // The params are JSON inside a string and are compared as text, so the order of the keys
        // and the commas between ids and fields matter.
        EXPECT_EQ(call["params"], R"({"method":"users.getInfo","uids":"1,2","fields":"name,pic_1"})");
        // The answer goes back under the callback id taken from the page call, which is how the
        // pool finds the waiting caller; the object is again JSON as text.
        CallbackPool::instance()->callbackHandler(Json{{"id", call["callbackId"]}, {"object", answer}}.dump());
    }
    EXPECT_EQ(answered, std::vector<std::size_t>{2});
    EXPECT_TRUE(Console("GetUserInfo error: denied"));
}

TEST_F(PageServicesTest, InvitationsAreRewardedOnlyWhenThePageReportsThem) {
    auto* moimir = Make<Moimir>();
    moimir->FriendInvitationCallback(R"({"status":"opened"})");
    // An opened dialog is no invitation yet; the loop runs on so that a wrongly sent reward
    // request would show.
    Pump([] { return false; }, 20);
    EXPECT_EQ(Requests("/shop/fuelForInvite"), 0u);
    moimir->FriendInvitationCallback(R"({"data":["3"]})");
    // Waits for the analytics event and not for the request, as the event marks a reward that has
    // been granted.
    ASSERT_TRUE(Pump([&] { return !analytics.events.empty(); }));
    EXPECT_TRUE(Console("Fuel inreased by " + std::to_string(GameSettings::fuelForInvite)));

    auto* ok = Make<SocialNetworks::Odnoklassniki>();
    ok->FriendInviteCallback(R"({"result":"cancel"})");
    EXPECT_TRUE(Console("Error while friends invite"));
    // Set again so that the second reward is on offer whatever the first one did to the flag.
    ProfileInfo::isFuelForInviteAvailable = true;
    server->SetFault("/shop/fuelForInvite", {devserver::Fault::Kind::Status0, 1000});
    ok->FriendInviteCallback(R"({"result":"ok"})");
    // The second request is OK's; the cancelled invitation added none. It meets the fault, so the
    // event count below must stay at the one from Moimir.
    ASSERT_TRUE(Pump([&] { return Requests("/shop/fuelForInvite") == 2; }));
    Pump([] { return false; }, 20);
    EXPECT_EQ(analytics.events.size(), 1u);
}

}  // namespace
