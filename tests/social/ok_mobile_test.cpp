// The OK service over the SDK stand-in: membership statuses, the permission answer read as a
// flag, the level-up post on its dialog host, the renewal back-off and a login with no user.
#include "src/social/ok/ok_mobile.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/ui_manager.h"
#include "src/data/profile_info.h"
#include "src/social/social_network_group.h"
#include "tests/testing/engine_fixture.h"

namespace {

// The scripted SDK is a member, installed as the current one before any service exists. Its
// answers are looked up by method name, and a test replaces single ones before it calls Start().
class OkMobileTest : public kr_test::EngineTest {
protected:
    OkMobileTest() {
        sdk::OkSdk::SetCurrent(&ok);
        ok.loggedIn = true;
        ok.user = sdk::OkUserInfo{"900", "Olga", "K", "https://ok/pic"};
        ok.answers["users.hasAppPermission"] = "true";
        ok.answers["friends.get"] = "{}";
        // One id is a string and the other a number; the service is expected to return both as
        // strings, "1" and "2".
        ok.answers["friends.getAppUsers"] = R"({"uids":["1",2]})";
        ok.answers["group.getInfo"] = R"([{"uid":"55","name":"Tanks","shortname":"tanks"}])";
        ok.answers["group.getUserGroupsByIds"] = R"([{"status":"ACTIVE"}])";
        ProfileInfo::LoadDefaults();
    }
    // The global pointer is cleared while the member it points to still exists.
    ~OkMobileTest() override { sdk::OkSdk::SetCurrent(nullptr); }
    // Makes a new service with each call and subscribes before the first frame, so an early answer
    // is not missed. The two counters belong to the fixture and run on over several calls: a
    // second successful Start() gives logins == 2.
    SocialNetworks::OkMobile& Start() {
        service = engine::GameObject::Create("Ok")->AddComponent<SocialNetworks::OkMobile>();
        service->LoginSucceed.Add([this](ISocialService*) { ++logins; });
        service->LoginFail.Add([this] { ++failures; });
        Frames(3);
        return *service;
    }

    sdk::FakeOkSdk ok;
    SocialNetworks::OkMobile* service = nullptr;
    int logins = 0;
    int failures = 0;
};

TEST_F(OkMobileTest, MembershipFollowsTheGroupStatus) {
    struct Case {
        const char* answer;
        bool member;
    };
    // BLOCKED and MODERATOR count as membership. An unknown status, a record without one and text
    // that is not JSON all mean no member, yet the group itself must still be listed, which the
    // size check confirms.
    for (const Case& each : {Case{R"([{"status":"BLOCKED"}])", true}, Case{R"([{"status":"MODERATOR"}])", true},
                             Case{R"([{"status":"UNKNOWN"}])", false}, Case{R"([{}])", false}, Case{"no json", false}}) {
        ok.answers["group.getUserGroupsByIds"] = each.answer;
        Start();
        ASSERT_EQ(service->AllSocialGroups().size(), 1u) << each.answer;
        EXPECT_EQ(service->AllSocialGroups()[0]->IsMember(), each.member) << each.answer;
        // The old service goes before the next case starts, so two of them never share the SDK.
        engine::Object::DestroyImmediate(service->gameObject());
    }
}

TEST_F(OkMobileTest, ALoginLoadsTheFriendsAndTheGroupOnlyWithAFlagForThePermission) {
    Start();
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(service->GetFriendsAppUsersIds(), (std::vector<std::string>{"1", "2"}));
    // The address is built from the short name, tanks, and not from the uid, 55.
    EXPECT_EQ(service->AllSocialGroups()[0]->Info().Url(), "https://ok.ru/group/tanks");
    ASSERT_NE(service->Player(), nullptr);
    EXPECT_EQ(service->GetAuthParams(), (ISocialService::AuthParams{{"odnoklassniki", "900"}}));

    engine::Object::DestroyImmediate(service->gameObject());
    // The permission counts only as the flag true; the number 1 is read as a refusal. The login
    // still succeeds, but friends and groups stay empty.
    ok.answers["users.hasAppPermission"] = "1";
    // Without this the calls of the first service, which did ask for the friends, would fail the
    // loop below.
    ok.calls.clear();
    Start();
    EXPECT_EQ(logins, 2);
    EXPECT_TRUE(service->GetFriendsAppUsersIds().empty());
    EXPECT_TRUE(service->AllSocialGroups().empty());
    for (const auto& call : ok.calls) EXPECT_NE(call.method, "friends.getAppUsers");
}

TEST_F(OkMobileTest, WithoutACurrentUserTheLoginFails) {
    // The session stays logged in and just the user record is missing, so the failure has to come
    // from that.
    ok.user.reset();
    Start();
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(service->Player(), nullptr);
}

TEST_F(OkMobileTest, LevelSevenPublishesItsPhotoOnAHostWhileTheToolkitInputIsOff) {
    auto* manager = engine::GameObject::Create("UI")->AddComponent<ui::UIManager>();
    Start();
    // Adds experience in steps of 100 until the level reaches 7, so the test does not depend on
    // the level table. The check after it catches a step that would jump past 7.
    for (int experience = 0; ProfileInfo::Level() < 7; experience += 100) ProfileInfo::SetExperience(experience);
    ASSERT_EQ(ProfileInfo::Level(), 7);
    service->PostNewLevelToWall();
    ASSERT_EQ(ok.publishes.size(), 1u);
    ASSERT_EQ(ok.publishes[0].size(), 2u);
    EXPECT_EQ(ok.publishes[0][1].imageMark, "level/7");
    EXPECT_EQ(ok.publishes[0][1].imageUrl, "0level/7.png");
    EXPECT_NE(engine::GameObject::Find("Canvas"), nullptr);
    // The toolkit's manager is off while the dialog's host, Canvas, exists; closing the dialog and
    // running one frame must undo both, or the interface would stay dead.
    EXPECT_FALSE(manager->enabled());
    ok.CloseDialog();
    Frames(1);
    EXPECT_TRUE(manager->enabled());
    EXPECT_EQ(engine::GameObject::Find("Canvas"), nullptr);
}

TEST_F(OkMobileTest, FailedRenewalsBackOffOneTwoFourSeconds) {
    ok.expiresAt = sdk::OkSdk::Clock::now() - std::chrono::hours(1);
    ok.refreshSucceeds = false;
    Start();
    std::vector<int> frames;
    // Starts from the attempts already made during Start(), so the list holds the frames of the
    // later retries alone.
    int seen = ok.refreshes;
    for (int frame = 0; frame < 80; ++frame) {
        Frames(1);
        if (ok.refreshes != seen) frames.push_back(frame);
        seen = ok.refreshes;
    }
    ASSERT_GE(frames.size(), 3u);
    // By the test's name the waits are one, two and four seconds. The second and third are
    // measured here as 20 and 40 frames, a tenth of a second each; one frame of slack covers
    // rounding.
    EXPECT_NEAR(frames[1] - frames[0], 20, 1);
    EXPECT_NEAR(frames[2] - frames[1], 40, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "RefreshAccessToken success:False"));
    ok.refreshSucceeds = true;
    // The next doubled wait would be eight seconds, so ten are enough for the attempt that now
    // succeeds.
    For(10.0f);
    const int afterSuccess = ok.refreshes;
    ok.expiresAt = sdk::OkSdk::Clock::now() - std::chrono::hours(1);
    Frames(1);
    // An attempt within a single frame shows that the success has reset the wait; with the old
    // back-off nothing would happen yet.
    EXPECT_EQ(ok.refreshes, afterSuccess + 1);
}

TEST_F(OkMobileTest, AnAchievementPublishesThePhotoNamedAfterIt) {
    engine::GameObject::Create("UI")->AddComponent<ui::UIManager>();
    Start();
    service->PostAchievement("Survivor", "I survived");
    ASSERT_EQ(ok.publishes.size(), 1u);
    ASSERT_EQ(ok.publishes[0].size(), 2u);
    EXPECT_EQ(ok.publishes[0][1].imageMark, "achievements/Survivor");
    ok.CloseDialog();
    Frames(1);
}

// The SDK may answer after the service is gone: the late answer finds nothing to write to.
TEST_F(OkMobileTest, AnAnswerAfterTheServiceIsGoneChangesNothing) {
    // With no answer prepared, the request for the friends stays open until AnswerPending() below,
    // and the login waits for it.
    ok.answers.erase("friends.getAppUsers");
    Start();
    ASSERT_EQ(logins, 0) << "waiting for the friends";
    engine::Object::DestroyImmediate(service->gameObject());
    Frames(1);
    ok.AnswerPending("friends.getAppUsers", R"({"uids":["1"]})");
    Frames(1);
    // The sum covers both outcomes: the late answer may complete neither a login nor a failure.
    EXPECT_EQ(logins + failures, 0);
}

}  // namespace
