// The social hub with scripted services against the devserver: which services it keeps, when it
// tells start-up the platform is settled, what a login and a logout do in and outside the hangar,
// the rewarded actions it reports, and the login fields every request carries.
#include "src/social/social_settings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "src/core/logs_manager.h"
#include "src/core/upward_link.h"
#include "src/data/game_options.h"
#include "src/data/game_settings.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/message_box.h"
#include "src/server/client_services.h"
#include "src/services/base/analytics_metrics.h"
#include "src/server/profile_server_link.h"
#include "src/social/social_login_link.h"
#include "src/social/social_network_group.h"
#include "tests/data/support/event_log.h"
#include "tests/server/support/server_fixture.h"
#include "tests/testing/empty_scenes.h"
#include "tests/social/fake_social_service.h"
#include "tests/testing/scene_source_scope.h"

namespace {

using kr_test::FakeSocialService;

// Runs the hub and the server links against a local devserver, while fake services report
// initialisation, login and logout on command. A report goes from the service to the hub, and the
// tests read the outcome from the recorded events, the hub's static accessors and the requests the
// server received. The hub is given a frame to start before a service reports. Pump then runs the
// client until a condition holds, or for a limited number of rounds when the condition is never
// true.
class SocialHubTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        UpwardLink<ProfileServer>::Install(&profileServer);
        UpwardLink<Http::SocialLogin>::Install(&socialLogin);
        StartServer();
        ProfileInfo::LoadDefaults();
        scenes.emplace(std::make_shared<kr_test::EmptyScenes>());
        hub = engine::GameObject::Create("SocialSettings")->AddComponent<SocialSettings>();
    }
    void TearDown() override {
        // The base is taken down while both links are still installed, so work that ends there can
        // still reach them. They are members registered by address and have to be removed before
        // the fixture is destroyed.
        kr_test::ServerTest::TearDown();
        UpwardLink<ProfileServer>::Install(nullptr);
        UpwardLink<Http::SocialLogin>::Install(nullptr);
    }
    // Hands the service to the hub and returns a borrowed pointer, taken before the move, through
    // which the test makes it report.
    FakeSocialService* Add(SocialPlatform platform, const char* uid) {
        auto added = std::make_unique<FakeSocialService>(platform, uid);
        FakeSocialService* kept = added.get();
        hub->AddService(std::move(added));
        return kept;
    }
    // Counts by exact path. A request that the server was told to fail counts too, which the test
    // with the fault relies on.
    std::size_t Requests(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server->ReceivedRequests()) count += request.path == path ? 1 : 0;
        return count;
    }
    // Copies the latest request with this path into a member and returns its address, so the
    // result does not depend on the server's list but is overwritten by the next call. If nothing
    // matched, the member may still hold a request for another path; the last comparison turns
    // that into null.
    const devserver::DevServer::Received* Last(const std::string& path) const {
        for (const auto& request : server->ReceivedRequests()) {
            if (request.path == path) last = request;
        }
        return last.path == path ? &last : nullptr;
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void OpenHangar() {
        // The client's services outlive the scenes, as the client's own do.
        for (engine::GameObject* root : engine::AllRootObjects()) engine::DontDestroyOnLoad(root);
        engine::SceneManager::LoadScene(GameData::GetHangarSceneName(false));
        ASSERT_TRUE(GameTitles::IsHangarScene());
    }

    Http::ProfileServerLink profileServer;
    SocialLoginLink socialLogin;
    std::optional<kr_test::SceneSourceScope> scenes;
    SocialSettings* hub = nullptr;
    // The recording begins when the fixture is constructed, before SetUp creates the hub, so an
    // early event is not missed.
    kr_test::EventLog events{EventId::AfterWebPlatformDefined};
    mutable devserver::DevServer::Received last;
};

TEST_F(SocialHubTest, AFailedServiceIsDroppedAndThePlatformIsSettledOnceTheRestHaveInitialised) {
    FakeSocialService* vk = Add(SocialPlatform::Vkontakte, "1");
    FakeSocialService* fb = Add(SocialPlatform::Facebook, "2");
    FakeSocialService* ok = Add(SocialPlatform::Odnoklassniki, "3");
    Frames(1);
    vk->ReportInitialized(SocialInitializationState::Error);
    EXPECT_EQ(SocialSettings::AvailableSocialServices(), (std::vector<ISocialService*>{fb, ok}));
    // Two services are still not initialised at this point, so dropping the failed one must not
    // settle the platform. The success of fb does not either, because ok is still open.
    EXPECT_TRUE(events.entries.empty());
    fb->ReportInitialized(SocialInitializationState::Success);
    EXPECT_TRUE(events.entries.empty());
    // OK never reports, but counts once it is initialised when another one reports.
    ok->initialized = true;
    fb->ReportInitialized(SocialInitializationState::Success);
    EXPECT_EQ(events.entries.size(), 1u);
    EXPECT_EQ(SocialSettings::AvailableSocialServices().size(), 2u);
}

TEST_F(SocialHubTest, WithoutServicesThePlatformIsSettledAtTheStart) {
    // The platform's services, without their SDKs, are dropped at their start.
    Frames(2);
    EXPECT_EQ(events.entries.size(), 1u);
    // With no service left the hub still returns an object that can be asked: it is logged out and
    // its uid is empty, so callers have no null to handle.
    EXPECT_FALSE(SocialSettings::GetSocialService().IsLoggedIn());
    EXPECT_EQ(SocialSettings::GetSocialService().Uid(), "");
}

TEST_F(SocialHubTest, AFailedRestoredLoginSettlesThePlatformToo) {
    FakeSocialService* vk = Add(SocialPlatform::Vkontakte, "1");
    Frames(1);
    vk->initialized = true;
    // The service never reports its initialisation here; the failed login alone has to make the
    // hub look again at who is ready.
    vk->LoginFail.Invoke();
    EXPECT_EQ(events.entries.size(), 1u);
}

TEST_F(SocialHubTest, ARestoredLoginDuringStartUpMakesTheServiceCurrentAndSavesNothing) {
    FakeSocialService* fb = Add(SocialPlatform::Facebook, "2");
    Frames(1);
    int hubLogins = 0;
    hub->LoginSucceed.Add([&hubLogins] { ++hubLogins; });
    fb->ReportLogin();
    EXPECT_EQ(&SocialSettings::GetSocialService(), fb);
    EXPECT_EQ(SocialSettings::Platform(), SocialPlatform::Facebook);
    EXPECT_EQ(events.entries.size(), 1u);
    EXPECT_EQ(hubLogins, 1);
    // The condition is never true, so this only lets 20 rounds pass and gives an unwanted save
    // time to reach the server before the zero is checked.
    Pump([] { return false; }, 20);
    EXPECT_EQ(Requests("/player/save"), 0u);
    EXPECT_EQ(fb->activityUpdates, 0);
}

TEST_F(SocialHubTest, AHangarLoginSavesTheProfileAndThenChecksTheSocialActivity) {
    // Switched on before the login, because the test expects the activity check to follow the
    // save.
    GameSettings::isBonusForSocialActivityEnabled = true;
    FakeSocialService* vk = Add(SocialPlatform::Vkontakte, "123");
    // The login is reported after the save, before the activity check.
    struct Reports : AnalyticsMetrics {
        void LogSocial(SocialPlatform platform) override {
            logins.push_back(platform);
            updatesSeen = service->activityUpdates;
            savesSeen = saves();
        }
        std::vector<SocialPlatform> logins;
        FakeSocialService* service = nullptr;
        // A local struct cannot reach the fixture's Requests by itself, so the count is passed in
        // as a function.
        std::function<std::size_t()> saves;
        // Starting at -1 keeps a report that never came apart from the expected 0.
        int updatesSeen = -1;
        std::size_t savesSeen = 0;
    } reports;
    reports.service = vk;
    reports.saves = [this] { return Requests("/player/save"); };
    UpwardLink<AnalyticsMetrics>::Install(&reports);
    vk->authParams = {{"vkontakte", "123"}};
    Frames(1);
    OpenHangar();
    std::size_t savesSeenAtUpdate = 0;
    vk->ReportLogin();
    ASSERT_TRUE(Pump([&] {
        // The count is taken in the first round that sees the check, so saves sent later cannot
        // change it.
        if (vk->activityUpdates > 0 && savesSeenAtUpdate == 0) savesSeenAtUpdate = Requests("/player/save");
        return vk->activityUpdates > 0;
    }));
    UpwardLink<AnalyticsMetrics>::Install(nullptr);
    EXPECT_EQ(savesSeenAtUpdate, 1u);
    EXPECT_EQ(vk->activityUpdates, 1);
    EXPECT_EQ(reports.logins, std::vector<SocialPlatform>{SocialPlatform::Vkontakte});
    EXPECT_EQ(reports.savesSeen, 1u);
    EXPECT_EQ(reports.updatesSeen, 0);
    // The save already carried the new identity, in its place among the common fields.
    ASSERT_NE(Last("/player/save"), nullptr);
    EXPECT_NE(Last("/player/save")->body.find("&vkontakte=123&platform=android"), std::string::npos);
}

TEST_F(SocialHubTest, ALogoutForgetsThePlatformBeforeItsListenersRunAndReloadsTheGame) {
    FakeSocialService* ok = Add(SocialPlatform::Odnoklassniki, "3");
    Frames(1);
    OpenHangar();
    ok->ReportLogin();
    // Starts as a value that is neither the old platform nor the expected one, so a listener that
    // never ran cannot pass the test.
    SocialPlatform seen = SocialPlatform::Facebook;
    hub->LogoutSucceed.Add([&seen] { seen = SocialSettings::Platform(); });
    ok->ReportLogout();
    EXPECT_EQ(seen, SocialPlatform::Undefined);
    EXPECT_NE(&SocialSettings::GetSocialService(), ok);
    EXPECT_TRUE(SocialSettings::IsHangarReloadRequired());
    // The need for a reload is known at once, while the scene is looked at only after two frames.
    Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LoadingScene");
    // The hub survives the reload.
    EXPECT_EQ(SocialSettings::Instance(), hub);
}

TEST_F(SocialHubTest, AReportedActionIsRecordedOnlyAfterTheServerTookIt) {
    FakeSocialService* vk = Add(SocialPlatform::Vkontakte, "123");
    vk->authParams = {{"vkontakte", "123"}};
    Frames(1);
    vk->ReportLogin();
    // The profile's list is static, so it is emptied first; what it holds later comes from this
    // test alone.
    ProfileInfo::socialActivity.clear();

    // The first report reaches the server and is counted, but is answered with a fault. Neither
    // the profile nor the service may then show the action.
    server->SetFault("/player/socialActivity", {devserver::Fault::Kind::Status0, 1000});
    hub->ReportSocialActivity(SocialAction::joined);
    ASSERT_TRUE(Pump([&] { return Requests("/player/socialActivity") == 1; }));
    Pump([] { return false; }, 20);
    EXPECT_TRUE(ProfileInfo::socialActivity.empty());
    EXPECT_EQ(vk->activityUpdates, 0);

    server->ClearFaults();
    // The same action is sent again: the failed attempt must leave nothing behind that blocks a
    // retry.
    hub->ReportSocialActivity(SocialAction::joined);
    ASSERT_TRUE(Pump([&] { return vk->activityUpdates == 1; }));
    EXPECT_EQ(ProfileInfo::socialActivity, std::vector<SocialAction>{SocialAction::joined});
    const devserver::DevServer::Received* sent = Last("/player/socialActivity");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->fields.at("action"), "joined");
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the body begins with the action.
    EXPECT_EQ(sent->body.rfind("action=joined&application=", 0), 0u) << sent->body;
    EXPECT_NE(sent->body.find("&device="), std::string::npos);
    EXPECT_NE(sent->body.find("&vkontakte=123&platform=android"), std::string::npos) << sent->body;
}

TEST_F(SocialHubTest, AnActionNameIsExactAndAnUnknownOneSendsNothing) {
    Frames(1);
    // The name differs from the known one only in its capital letter, which is enough for the
    // lookup to fail.
    hub->ReportSocialActivity("Joined");
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "'Joined' was not found"));
    Pump([] { return false; }, 20);
    EXPECT_EQ(Requests("/player/socialActivity"), 0u);
}

TEST_F(SocialHubTest, LoginSignaturesAreMaskedInTheRequestLog) {
    // The channel is opened to Verbose so that the request's fields reach the log. Without those
    // lines the search for the signature below would pass on nothing.
    project.TryResolve<KR::Logger::LogsManager>()->GetChannel("http")->level.SetValue(KR::Logger::LogLevel::Verbose);
    FakeSocialService* vk = Add(SocialPlatform::Vkontakte, "123");
    vk->authParams = {{"vkontakte", "123"}, {"api_id", "77"}, {"signature", "s3cr3t"}};
    Frames(1);
    vk->ReportLogin();
    hub->ReportSocialActivity(SocialAction::shared);
    ASSERT_TRUE(Pump([&] { return Requests("/player/socialActivity") == 1; }));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "\nsignature=***\n"));
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("s3cr3t"), std::string::npos) << entry.text;
    // Only the logged text is masked; the server still receives the real signature.
    EXPECT_EQ(Last("/player/socialActivity")->fields.at("signature"), "s3cr3t");
}

TEST_F(SocialHubTest, JoiningTheGameGroupsReportsFbAlwaysVkOnceAndOkNever) {
    GameOptions::socialGroups = Json::parse(R"({"vk": "vk-g", "ok": "ok-g", "fb": "fb-g"})");
    FakeSocialService* vk = Add(SocialPlatform::Vkontakte, "123");
    Frames(1);
    vk->ReportLogin();
    // The join is already in the profile, which is why the "vk" group reports nothing in the loop.
    ProfileInfo::socialActivity = {SocialAction::joined};
    struct Case {
        const char* id;
        std::size_t reports;
    };
    // The expected number of new requests for each id. All four groups name VK as their platform
    // and use the same service, so the id's place in socialGroups makes the difference: "fb-g"
    // reports although the join is recorded, and "other" matches no entry.
    const Case cases[] = {{"fb-g", 1}, {"vk-g", 0}, {"ok-g", 0}, {"other", 0}};
    std::size_t before = 0;
    for (const Case& c : cases) {
        SocialNetworkGroup group(SocialNetworkGroupInfo(SocialPlatform::Vkontakte, c.id, "Group", "https://g"), vk, false);
        std::vector<std::string> joined;
        group.Joined.Add([&joined](const std::string& id) { joined.push_back(id); });
        group.Join();
        // The service has one event for all groups, so a group must compare the id and ignore a
        // join that belongs to another.
        vk->GroupJoined.Invoke("someone-else");
        EXPECT_FALSE(group.IsMember()) << c.id;
        vk->GroupJoined.Invoke(c.id);
        EXPECT_TRUE(group.IsMember()) << c.id;
        EXPECT_EQ(joined, std::vector<std::string>{c.id});
        // The handlers are gone: a second report changes nothing.
        vk->GroupJoined.Invoke(c.id);
        Pump([] { return false; }, 20);
        // The server's list grows through the whole loop, so each row compares against the total
        // after the previous one.
        EXPECT_EQ(Requests("/player/socialActivity") - before, c.reports) << c.id;
        before = Requests("/player/socialActivity");
    }
    // The "vk" group reports while the profile lacks the join.
    ProfileInfo::socialActivity.clear();
    SocialNetworkGroup vkGroup(SocialNetworkGroupInfo(SocialPlatform::Vkontakte, "vk-g", "G", "https://g"), vk, false);
    vkGroup.Join();
    vk->GroupJoined.Invoke("vk-g");
    ASSERT_TRUE(Pump([&] { return Requests("/player/socialActivity") == before + 1; }));
}

// The list that held the group may be rebuilt while the question is open: the answer still joins.
TEST_F(SocialHubTest, AJoinAnsweredAfterItsGroupIsGoneStillAsksTheService) {
    FakeSocialService* vk = Add(SocialPlatform::Vkontakte, "123");
    engine::GameObject::Create("MessageBox")->AddComponent<MessageBox>();
    std::optional<MessageBox::Data> asked;
    // The handler is kept in a named object so that the same one can be removed after the question
    // was caught.
    const decltype(MessageBox::shown)::Handler remember([&asked](const MessageBox::Data& data) { asked = data; });
    MessageBox::shown += remember;
    auto group = std::make_unique<SocialNetworkGroup>(SocialNetworkGroupInfo(SocialPlatform::Vkontakte, "vk-g", "G", "https://g"), vk, false);
    group->Join();
    MessageBox::shown -= remember;
    ASSERT_TRUE(asked && asked->answerCallback);
    // The group is destroyed while its question is open. The callback must therefore carry what it
    // needs by itself, and may not reach back into the group.
    group.reset();
    asked->answerCallback(MessageBox::Answer::Yes);
    EXPECT_EQ(vk->joinRequests, std::vector<std::string>{"vk-g"});
}

// A logo name is the icon family, an underscore and the network in lower case, as in "linkPanel" +
// "_" + "vkontakte". Sprites are looked up by this text, so a change here has to match the names
// in the atlas.
TEST(SocialNetworkLogo, NamesTheIconFamilyAndTheNetwork) {
    EXPECT_EQ(SocialSettings::GetSocialNetworkLogo(SocialPlatform::Vkontakte, SocialNetworkIconType::linkPanel),
              "linkPanel_vkontakte");
    EXPECT_EQ(SocialSettings::GetSocialNetworkLogo(SocialPlatform::Undefined, SocialNetworkIconType::socialButton),
              "socialButton_undefined");
    EXPECT_EQ(SocialNetworkGroupInfo(SocialPlatform::Facebook, "1", "N", "u").ToString(),
              "SocialNetworkGroupInfo: {platform:Facebook; id:1; name:N; url:u}");
}

}  // namespace
