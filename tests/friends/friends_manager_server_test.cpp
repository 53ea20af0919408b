// The friend list against the devserver's friend graph, over loopback: the list and the
// leaderboard box's friends page it fills, the button rules it answers, the social friends the
// requests carry, the reload times and the answers it refuses.
#include "src/friends/friends_manager.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "src/core/routine_helper.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/installers/hangar_services_link.h"
#include "src/progression/scores_controller.h"
#include "src/progression/scores_manager.h"
#include "src/progression/scores_page_players.h"
#include "src/server/profile_server_link.h"
#include "platform/engine/application.h"
#include "platform/sdk/facebook_sdk.h"
#include "src/social/facebook/facebook.h"
#include "src/social/social_service.h"
#include "src/social/social_settings.h"
#include "tests/data/support/event_log.h"
#include "tests/server/support/server_fixture.h"

namespace {

using Kind = devserver::Fault::Kind;
using KR::Models::FriendStatus;

// A VK service whose friends who play are `uids`; the test logs it in.
class SocialFriendsService : public SocialService {
public:
    bool IsLoggedIn() const override { return loggedIn; }
    bool IsInitialized() const override { return true; }
    // The requests name this platform in their "social" field, as "vkontakte".
    SocialPlatform Platform() const override { return SocialPlatform::Vkontakte; }
    std::vector<std::string> GetFriendsAppUsersIds() const override { return uids; }
    // The flag is set before the event goes out, so a listener that asks IsLoggedIn while handling
    // it already gets true.
    void ReportLogin() {
        loggedIn = true;
        LoginSucceed.Invoke(this);
    }

    std::vector<std::string> uids;
    bool loggedIn = false;
};

class FriendsServerTest : public kr_test::ServerTest {
protected:
    // Builds what the friends manager needs without making the manager: the server link, a player
    // known to the server, a fixed clock and the leaderboard box. The tests add the component
    // themselves, so they can first set up the graph its first request will read.
    void SetUp() override {
        UpwardLink<ProfileServer>::Install(&link);
        StartServer();
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        ProfileInfo::SetAppGuid("device-me");
        // The server hands out the id for the same device name the requests go out under, so the
        // profile and the server agree on who the user is.
        me = server->PlayerOf("device-me");
        ProfileInfo::profileId = static_cast<std::int32_t>(me);
        // The reload times are counted from this clock, which moves only when a test sets it.
        GameData::SetCurrentTimeStamp(1000.0);
        engine::GameObject::Create("Routines")->AddComponent<RoutineHelper>();
        container = engine::GameObject::Create("ScoresBoxContainer");
        engine::GameObject* managerObject = engine::GameObject::Create("ScoresManager");
        // Kept inactive until its prefab and container are set, so the component doesn't wake with
        // empty fields.
        managerObject->SetActive(false);
        auto* scores = managerObject->AddComponent<ScoresManager>();
        scores->scoresBoxWrapperPrefab = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/ScoresBoxWrapper");
        scores->container = container;
        managerObject->SetActive(true);
        Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
        // The box isn't there as soon as the event is sent. Page() reads through this instance, so
        // no test may start before it exists.
        ASSERT_TRUE(Pump([] { return ScoresController::Instance() != nullptr; }, 400));
    }
    // The link is taken out after the base fixture's tear-down and before the fixture's own
    // members go, since the installed pointer leads to one of them.
    void TearDown() override {
        kr_test::ServerTest::TearDown();
        UpwardLink<ProfileServer>::Install(nullptr);
    }

    // The same name gives the same player again, so a test can ask for an id wherever it needs
    // one.
    std::int64_t Other(const std::string& name) { return server->PlayerOf("device-" + name); }
    // Returns copies taken at the moment of the call. To see later requests a test has to call it
    // again, as the pump conditions do.
    std::vector<devserver::DevServer::Received> Received(const std::string& path) const {
        std::vector<devserver::DevServer::Received> found;
        for (auto& request : server->ReceivedRequests()) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }
    // Makes the component (its first reload goes out) and waits until an answer was applied.
    void StartFriends() {
        container->AddComponent<FriendsManager>();
        ASSERT_TRUE(WaitForReady());
    }
    // Waits for one more ready event than there was at the call, so it belongs right after the
    // step that sends the request. A refused answer raises no such event, and tests of refusals
    // have to wait on the received requests instead.
    bool WaitForReady() {
        const std::size_t before = ready.entries.size();
        return Pump([&] { return ready.entries.size() > before; }, 400);
    }
    // Needs a loaded list with that player in it: at() throws for an id without an entry.
    static FriendStatus StatusOf(std::int64_t id) { return FriendsManager::Friends()->at(static_cast<std::int32_t>(id)).Status(); }
    static ScoresPagePlayers* Page() { return ScoresController::Instance()->friendsScores.Get(); }

    Http::ProfileServerLink link;
    engine::GameObject* container = nullptr;
    std::int64_t me = 0;
    // Records the event the manager raises once an answer has been applied and the page is filled.
    // WaitForReady counts its entries.
    kr_test::EventLog ready{EventId::FriendsScoresHighlightedItemsReady};
};

TEST_F(FriendsServerTest, TheGraphBecomesTheListAndThePageAndDecidesTheButtons) {
    const std::int64_t accepted = Other("a"), pending = Other("p"), declined = Other("d"), blocked = Other("b");
    const std::int64_t stranger = Other("s");
    // The first player is the one who asked and the second the one asked. The pairs are mixed on
    // purpose, since the list has to hold the other player whichever side he stands on.
    server->SetFriendship(me, accepted, 1);
    server->SetFriendship(pending, me, 0);
    server->SetFriendship(me, declined, 2);
    server->SetFriendship(blocked, me, 3);
    // Before any answer there is no list, and the question is answered with false instead of
    // failing.
    EXPECT_FALSE(FriendsManager::HasAcceptedFriends());
    container->AddComponent<FriendsManager>();
    // One row a frame.
    std::size_t rows = 0;
    // The condition runs again and again while the pump turns, and compares the page with its size
    // at the previous look. Growth from 0 to 4 has to pass through 1, 2 and 3; two rows at once
    // fail the check.
    ASSERT_TRUE(Pump([&] {
        const std::size_t now = Page()->PageItems().size();
        EXPECT_LE(now, rows + 1);
        rows = now;
        return !ready.entries.empty();
    }, 400));
    EXPECT_EQ(Page()->PageItems().size(), 4u);
    ASSERT_TRUE(FriendsManager::Friends());
    EXPECT_EQ(FriendsManager::Friends()->size(), 4u);
    EXPECT_TRUE(FriendsManager::HasAcceptedFriends());
    ASSERT_TRUE(FriendsManager::FriendsScoresData());
    EXPECT_EQ(FriendsManager::FriendsScoresData()->size(), 4u);

    struct Case {
        const char* what;
        std::int64_t id;
        bool add;
        bool remove;
    };
    // The two buttons aren't plain opposites: for the user himself both are off. A declined player
    // can be removed but not added, while a blocked one is offered for adding as if he had no
    // entry.
    const Case cases[] = {
        {"self", me, false, false},          {"no entry", stranger, true, false},
        {"pending", pending, false, true},   {"accepted", accepted, false, true},
        {"declined", declined, false, true}, {"blocked", blocked, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto id = static_cast<std::int32_t>(c.id);
        EXPECT_EQ(FriendsManager::CanShowAddToFriendsButton(id), c.add);
        EXPECT_EQ(FriendsManager::CanShowRemoveFromFriendsButton(id), c.remove);
        // Having an entry isn't enough to count as a friend; of the six cases only the accepted
        // one does.
        EXPECT_EQ(FriendsManager::CheckIfAlreadyFriends(id), c.id == accepted);
    }
}

TEST_F(FriendsServerTest, TheFourRequestsChangeTheGraphAndApplyTheirAnswers) {
    const std::int64_t asking = Other("asking"), wanted = Other("wanted"), refused = Other("refused");
    server->SetFriendship(asking, me, 0);
    server->SetFriendship(refused, me, 0);
    StartFriends();
    EXPECT_EQ(StatusOf(asking), FriendStatus::STATUS_PENDING);

    int succeeded = 0, failed = 0;
    // The counters are captured by reference, so each answer has to arrive before the test ends.
    // Every request is therefore followed by a wait, which also keeps the four answers apart.
    FriendsManager::AcceptFriendshipRequest(static_cast<std::int32_t>(asking), [&] { ++succeeded; }, [&] { ++failed; });
    ASSERT_TRUE(WaitForReady());
    EXPECT_EQ(StatusOf(asking), FriendStatus::STATUS_ACCEPTED);
    FriendsManager::DeclineFriendshipRequest(static_cast<std::int32_t>(refused), [&] { ++succeeded; }, [&] { ++failed; });
    ASSERT_TRUE(WaitForReady());
    EXPECT_EQ(StatusOf(refused), FriendStatus::STATUS_DECLINED);
    // Adding takes a player record, here with an id and a nickname. The new entry is pending,
    // because the other player hasn't accepted yet.
    KR::Models::Player player;
    player.SetId(static_cast<std::int32_t>(wanted));
    player.SetNickName("Wanted");
    FriendsManager::AddToFriends(player, [&] { ++succeeded; });
    ASSERT_TRUE(WaitForReady());
    EXPECT_EQ(StatusOf(wanted), FriendStatus::STATUS_PENDING);
    // Removing takes the entry out of the list altogether, whereas the declined request above
    // stayed in it with its own status.
    FriendsManager::RemoveFromFriends(static_cast<std::int32_t>(asking), [&] { ++succeeded; });
    ASSERT_TRUE(WaitForReady());
    EXPECT_FALSE(FriendsManager::Friends()->contains(static_cast<std::int32_t>(asking)));
    EXPECT_EQ(succeeded, 4);

    // No request of that player is pending any more.
    log.Clear();
    // This request was declined above, so the server has nothing to accept and the failure
    // callback runs. That the count is exactly 1 also shows that neither the accept nor the
    // decline before it had failed.
    FriendsManager::AcceptFriendshipRequest(static_cast<std::int32_t>(refused), [&] { ++succeeded; }, [&] { ++failed; });
    ASSERT_TRUE(Pump([&] { return failed == 1; }, 400));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Can't accept request to add as friend. Error: "));
    const auto accepts = Received("/player/acceptFriend");
    // The refused attempt reached the server too, so there are two: the first for the player who
    // was accepted, the second for the one already declined.
    ASSERT_EQ(accepts.size(), 2u);
    EXPECT_EQ(accepts[0].fields.at("playerId"), std::to_string(asking));
}

// The hub's own Facebook service answers the friends query after the login: the list the manager
// kept fills then, and the next request carries it.
TEST_F(FriendsServerTest, FacebookFriendsWhoAnswerAfterTheLoginStillReachTheList) {
    sdk::FakeFacebookSdk fb;
    sdk::FacebookSdk::SetCurrent(&fb);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // A failed ASSERT leaves the test early, so the process-wide SDK and platform are put back by
    // a destructor. It is declared after the fake SDK and so runs before that is destroyed.
    struct Restore {
        ~Restore() {
            sdk::FacebookSdk::SetCurrent(nullptr);
            engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        }
    } restore;
    fb.loginGrants = sdk::FacebookAccessToken{"42", {"public_profile", "email", "user_friends", "user_likes"}};
    sdk::FacebookResult name;
    name.ResultDictionary = {{"first_name", "Ann"}, {"last_name", "Lee"}};
    // The name query has its answer ready, but "/me/friends" has none yet. That query stays open
    // after the login, which is the situation under test.
    fb.graph["/me?fields=first_name,last_name"] = name;
    engine::GameObject* hub = engine::GameObject::Create("SocialSettings");
    hub->AddComponent<SocialSettings>();
    // The Facebook component isn't added by the test: the hub provides it during these frames.
    Frames(2);
    auto* facebook = hub->GetComponent<SocialNetworks::Facebook>();
    ASSERT_NE(facebook, nullptr);
    StartFriends();
    // The login makes the manager reload its list, so a ready event follows although no friends
    // query has been answered.
    facebook->OnFacebookButtonClicked();
    ASSERT_TRUE(WaitForReady());
    ASSERT_EQ(SocialSettings::Platform(), SocialPlatform::Facebook);
    EXPECT_TRUE(FriendsManager::SocialFriendsUids().empty());

    sdk::FacebookResult friends;
    friends.ResultDictionary = {{"data", {{{"id", "7"}}, {{"id", "8"}}}}};
    // The answer is put in place first and then delivered to the query that was left open. The
    // manager's list fills from it without another login.
    fb.graph["/me/friends"] = friends;
    fb.AnswerPending("/me/friends");
    EXPECT_EQ(FriendsManager::SocialFriendsUids(), (std::vector<std::string>{"7", "8"}));
    FriendsManager::ForceUpdateFriends();
    ASSERT_TRUE(WaitForReady());
    const auto sent = Received("/statistics/friends");
    ASSERT_FALSE(sent.empty());
    // The ids travel as a JSON array of strings inside a single form field, not as repeated
    // fields.
    EXPECT_EQ(sent.back().fields.at("friends"), R"(["7","8"])");
    EXPECT_EQ(sent.back().fields.at("social"), "facebook");
    // Without the hub the manager keeps no social friends for the next test.
    engine::Object::Destroy(hub);
    // Destroy takes effect with the frame, so the hub is really gone when GetFriends looks for the
    // social friends again and finds none. Its request is waited for so that it doesn't run on
    // past the test.
    Frames(1);
    FriendsManager::GetFriends();
    EXPECT_TRUE(FriendsManager::SocialFriendsUids().empty());
    ASSERT_TRUE(WaitForReady());
}

TEST_F(FriendsServerTest, RequestsCarryTheSocialFriendsOnlyWhenThereAreSome) {
    auto* hub = engine::GameObject::Create("SocialSettings")->AddComponent<SocialSettings>();
    auto service = std::make_unique<SocialFriendsService>();
    // The hub takes ownership of the service with the move below, so the pointer the test goes on
    // using is taken before it.
    SocialFriendsService* vk = service.get();
    vk->uids = {"11", "12"};
    hub->AddService(std::move(service));
    Frames(1);
    StartFriends();
    const auto plain = Received("/statistics/friends");
    ASSERT_EQ(plain.size(), 1u);
    // Looks at the raw body: without a login the two fields are left out, not sent empty.
    EXPECT_EQ(plain[0].body.find("friends="), std::string::npos);
    EXPECT_EQ(plain[0].body.find("social="), std::string::npos);

    vk->InitializationFinished.Invoke(vk, SocialInitializationState::Success);
    // The login, following the finished initialization, triggers a reload. The count below is
    // exactly 2, so the two events together cause one request and not one each.
    vk->ReportLogin();
    ASSERT_TRUE(WaitForReady());
    const auto social = Received("/statistics/friends");
    ASSERT_EQ(social.size(), 2u);
    EXPECT_EQ(social[1].fields.at("friends"), R"(["11","12"])");
    EXPECT_EQ(social[1].fields.at("social"), "vkontakte");
    // The order of the fields can be read from the raw body, where a smaller position means an
    // earlier field.
    EXPECT_LT(social[1].body.find("friends="), social[1].body.find("social="));
    // Player 5 is in nobody's list, which doesn't matter here: the test waits for the request and
    // looks at what it carries, not at its answer.
    FriendsManager::RemoveFromFriends(5);
    ASSERT_TRUE(Pump([&] { return !Received("/player/removeFriend").empty(); }, 400));
    const auto removal = Received("/player/removeFriend")[0];
    EXPECT_LT(removal.body.find("playerId="), removal.body.find("friends="));
}

TEST_F(FriendsServerTest, TheListReloadsAfter300SecondsAndAtEveryBattleEntry) {
    StartFriends();
    HangarServicesLink hangar;
    // The first load at 1000 sets the next one to 1300. The loop asks at 1001 up to and including
    // 1300, and none of these calls sends a request, so the limit itself is still too early.
    for (int second = 1; second <= 300; ++second) {
        GameData::SetCurrentTimeStamp(1000.0 + second);
        hangar.UpdateFriends();
    }
    // Gives a request sent by mistake the time to go out before the count is taken.
    Frames(2);
    EXPECT_EQ(Received("/statistics/friends").size(), 1u);
    // The first moment past the limit: 1301 is greater than 1300, and the reload goes out.
    GameData::SetCurrentTimeStamp(1301.0);
    hangar.UpdateFriends();
    ASSERT_TRUE(Pump([&] { return Received("/statistics/friends").size() == 2; }, 400));
    // A forced reload ignores the time, since the clock still stands at 1301. The next regular one
    // is counted from there: 1301 + 300 = 1601.
    hangar.ForceUpdateFriends();
    ASSERT_TRUE(Pump([&] { return Received("/statistics/friends").size() == 3; }, 400));
    EXPECT_DOUBLE_EQ(FriendsManager::NextFriendsUpdateTime(), 1601.0);
}

// The hangar hides a new player's leaderboard box with the component's object; a reload still
// becomes the list.
TEST_F(FriendsServerTest, AReloadWhileTheBoxIsHiddenStillBecomesTheList) {
    StartFriends();
    const std::int64_t accepted = Other("a");
    server->SetFriendship(me, accepted, 1);
    // The manager is a component of this very object, so it is inactive when the answer comes in.
    // The list must change all the same, without an error about the inactive object.
    container->SetActive(false);
    FriendsManager::ForceUpdateFriends();
    ASSERT_TRUE(WaitForReady());
    EXPECT_EQ(StatusOf(accepted), FriendStatus::STATUS_ACCEPTED);
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "inactive"));
}

TEST_F(FriendsServerTest, RefusedAnswersLeaveTheListAndFreeTheMark) {
    const std::int64_t accepted = Other("a");
    server->SetFriendship(me, accepted, 1);
    StartFriends();
    struct Case {
        const char* what;
        devserver::Fault fault;
        nlohmann::ordered_json extra;
    };
    // The first three cases spoil the answer as a whole. The last two leave it well formed and
    // signed but replace its "stats"; in one of them a good row for player 3 comes before the bad
    // one and must not be taken over either.
    const Case cases[] = {
        {"status 0", {Kind::Status0, 1000}, nullptr},
        {"a wrong signature", {Kind::WrongSignature}, nullptr},
        {"bad JSON", {Kind::BadJson}, nullptr},
        {"a row that is no object", {}, {{"stats", nlohmann::ordered_json::array({{{"id", 3}}, 7})}}},
        {"stats no list", {}, {{"stats", "none"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case set up. An empty object does the same for the extra
        // fields, so each case meets just its own trouble.
        server->ClearFaults();
        server->SetAnswerExtra("/statistics/friends", c.extra.is_null() ? nlohmann::ordered_json::object() : c.extra);
        if (c.fault.kind != Kind::None) server->SetFault("/statistics/friends", c.fault);
        // A refused answer raises no ready event, so the wait is for one more received request
        // than before, and the frames after it let the answer be handled.
        const std::size_t sent = Received("/statistics/friends").size();
        FriendsManager::ForceUpdateFriends();
        ASSERT_TRUE(Pump([&] { return Received("/statistics/friends").size() > sent; }, 400));
        Frames(5);
        // The mark has to go on failure as well as on success, or the manager would go on
        // reporting a reload that has long ended.
        EXPECT_FALSE(FriendsManager::FriendsUpdateInProgress());
        ASSERT_TRUE(FriendsManager::Friends());
        // The one accepted friend from the first load is still there, so a refusal neither empties
        // the list nor mixes new rows into it.
        EXPECT_EQ(FriendsManager::Friends()->size(), 1u);
        EXPECT_TRUE(FriendsManager::Friends()->contains(static_cast<std::int32_t>(accepted)));
    }
}

TEST_F(FriendsServerTest, ARepeatedPlayerKeepsHisLastRowAndAnEmptyListIsStillReady) {
    StartFriends();
    // Two rows for player 3, pending and then accepted. The later row wins, so he ends up
    // accepted, and the repetition is logged once as a warning.
    server->SetAnswerExtra("/statistics/friends",
                           {{"stats", nlohmann::ordered_json::array({{{"id", 3}, {"status", 0}}, {{"id", 3}, {"status", 1}}})}});
    // Warnings from the first load would otherwise spoil the exact count below.
    log.Clear();
    FriendsManager::ForceUpdateFriends();
    ASSERT_TRUE(WaitForReady());
    EXPECT_EQ(StatusOf(3), FriendStatus::STATUS_ACCEPTED);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_FALSE(FriendsManager::FriendsUpdateInProgress());

    // An empty array is a valid answer, unlike the "none" refused above. The ready event still
    // comes, the list exists but holds nobody, and the page loses the row of player 3 from the
    // answer before.
    server->SetAnswerExtra("/statistics/friends", {{"stats", nlohmann::ordered_json::array()}});
    FriendsManager::ForceUpdateFriends();
    ASSERT_TRUE(WaitForReady());
    ASSERT_TRUE(FriendsManager::Friends());
    EXPECT_TRUE(FriendsManager::Friends()->empty());
    EXPECT_TRUE(Page()->PageItems().empty());
}

}  // namespace
