// The VK page service with the page stand-in: the launch query, the login sequence through the
// page's answers (the user, the friends, then the unawaited permission check), answers of another
// shape, the names and the picture address, and console lines without secrets.
#include "src/social/web/vk_manager.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/texture_2d.h"
#include "platform/sdk/web_page.h"
#include "src/data/game_options.h"
#include "src/social/callback_pool.h"
#include "src/social/social_settings.h"
#include "src/startup/web_tools.h"
#include "src/data/game_data.h"
#include "src/data/game_titles.h"
#include "tests/testing/empty_scenes.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/scene_source_scope.h"

namespace {

// Puts a fake web page behind the service and plays the page's part by hand. Start creates the
// service, which reads the launch address and sends its first call; Answer returns a text through
// the shared CallbackPool under that call's id and runs a frame, so that the next step can follow.
// A call has to be on record before it can be answered, so the steps are answered in the order the
// service takes them. The name and console checks need no login at all.
class VkManagerTest : public kr_test::EngineTest {
protected:
    VkManagerTest() {
        page.platform = static_cast<int>(SocialPlatform::Vkontakte);
        // viewer_id appears twice and a second question mark follows. The later value counts and
        // the tail is cut off, so the user is "7", neither "5" nor "7?hash".
        page.address = "https://vk.example/app?api_id=9&viewer_id=5&auth_key=k3y&access_token=t0k&viewer_id=7?hash";
        sdk::WebPage::SetCurrent(&page);
    }
    ~VkManagerTest() override { sdk::WebPage::SetCurrent(nullptr); }
    VKManager& Start() {
        service = engine::GameObject::Create("VK")->AddComponent<VKManager>();
        // The listener is added before the first frame, so a login reported during the start would
        // be counted too.
        service->LoginSucceed.Add([this](ISocialService*) { ++logins; });
        Frames(1);
        return *service;
    }
    // The page answers its oldest unanswered call of `method`.
    void Answer(const std::string& method, const std::string& answerText) {
        for (std::size_t i = answered; i < page.calls.size(); ++i) {
            const Json call = Json::parse(page.calls[i].second);
            if (call["method"] != method) continue;
            // The search goes on behind the call just answered. Repeated calls of one method are
            // thus answered in turn, but a call that was passed over can no longer be answered.
            answered = i + 1;
            // The answer travels as text inside the outer object and is parsed separately, which
            // is how a test can send something that is no JSON at all.
            CallbackPool::instance()->callbackHandler(Json{{"id", call["callbackId"]}, {"object", answerText}}.dump());
            Frames(1);
            return;
        }
        FAIL() << "no call of " << method;
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const auto& call : page.calls) methods.push_back(Json::parse(call.second)["method"].get<std::string>());
        return methods;
    }

    sdk::FakeWebPage page;
    VKManager* service = nullptr;
    int logins = 0;
    std::size_t answered = 0;
};

TEST_F(VkManagerTest, TheLoginTakesTheUserThenTheFriendsThenChecksPermissionsUnawaited) {
    Start();
    EXPECT_EQ(service->UserId(), "7");
    EXPECT_EQ(service->Protocol(), "https");
    // The address's auth_key is handed on under the name signature, while its access_token is not
    // among the fields.
    EXPECT_EQ(service->GetAuthParams(), (ISocialService::AuthParams{{"vkontakte", "7"}, {"api_id", "9"}, {"signature", "k3y"}}));
    Answer("users.get", R"({"response":[{"uid":7,"first_name":"Ivan","last_name":"Petrov","photo":"http://p.example/7.jpg"}]})");
    EXPECT_EQ(logins, 0);
    Answer("friends.getAppUsers", R"({"response":[11,12]})");
    EXPECT_EQ(logins, 1);
    // The user's own id is added after the friends' ids.
    EXPECT_EQ(service->GetFriendsAppUsersIds(), (std::vector<std::string>{"11", "12", "7"}));
    EXPECT_EQ(service->AvatarUrl(), "https://p.example/7.jpg");
    // The permission call has gone out but nobody has answered it, and the login has already been
    // counted.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"users.get", "friends.getAppUsers", "account.getAppPermissions"}));
    EXPECT_TRUE(service->AllSocialGroups().empty());
}

TEST_F(VkManagerTest, PermissionsPassOnlyWithFriendsPhotosAndWall) {
    struct Case {
        int bits;
        bool granted;
    };
    // The numbers are sums of bits: 8199 is 8192 + 4 + 2 + 1. Without the 1 it is 8198 and still
    // passes; without the 2 as well it is 8196 and is refused.
    for (const Case& each : {Case{8199, true}, Case{8198, true}, Case{8196, false}}) {
        page.calls.clear();
        page.console.clear();
        // Each round starts a new service with an empty call list. An old position would make
        // Answer skip the new calls.
        answered = 0;
        Start();
        Answer("users.get", R"({"response":[]})");
        Answer("friends.getAppUsers", R"({"response":[]})");
        Answer("account.getAppPermissions", Json{{"response", each.bits}}.dump());
        const bool denied = std::ranges::find(page.console, std::string("Init: needed permissions denied.")) != page.console.end();
        EXPECT_EQ(denied, !each.granted) << each.bits;
        engine::Object::DestroyImmediate(service->gameObject());
    }
}

TEST_F(VkManagerTest, AnswersOfAnotherShapeAreLoggedOnceAndTheStepFinishesWithDefaults) {
    Start();
    Answer("users.get", "not json");
    // This text is valid JSON but an array, so it takes the same path as the broken text: one
    // error line, an empty list of friends, and the login still completes.
    Answer("friends.getAppUsers", R"([1,2])");
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(service->GetFriendsAppUsersIds(), std::vector<std::string>{"7"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "VKManager: the answer to users.get is no JSON object"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "VKManager: the answer to friends.getAppUsers is no JSON object"));
    // An answer naming no callback runs nothing.
    CallbackPool::instance()->callbackHandler(R"({"id": 999, "object": "{}"})");
    EXPECT_EQ(logins, 1);
}

TEST_F(VkManagerTest, TheQueryWithoutAMarkOrPiecesWithoutAValueGivesNothing) {
    VKManager& vk = Start();
    VKManager other;
    other.GetUrlVars("https://vk.example/app");
    EXPECT_EQ(other.GetAuthParams(), (ISocialService::AuthParams{{"vkontakte", ""}, {"api_id", ""}, {"signature", ""}}));
    // The piece "flag" has no value and is passed over without disturbing api_id behind it.
    other.GetUrlVars("http://vk.example/app?flag&api_id=3");
    EXPECT_EQ(other.API_id(), "3");
    EXPECT_EQ(other.Protocol(), "http");
    // The query belongs to the object that read it, so reading another address leaves the first
    // service unchanged.
    EXPECT_EQ(vk.API_id(), "9");
}

TEST_F(VkManagerTest, TheFriendsCountAndTheGroupMembershipReadTheirAnswersWithDefaults) {
    GameOptions::socialGroups = {{"vk", "117"}};
    Start();
    std::vector<int> counts;
    // Two ids give 2, and a response that is no list gives 0 instead of leaving the caller without
    // an answer.
    for (const char* answer : {R"({"response":[3,4]})", R"({"response":{}})"}) {
        service->GetFriendsAppUsersCount([&](int count) { counts.push_back(count); });
        Answer("friends.getAppUsers", answer);
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 0}));
    std::vector<bool> members;
    // Both true and the number 1 mean a member; 0 and a missing response mean none.
    for (const char* answer : {R"({"response":true})", R"({"response":1})", R"({"response":0})", "{}"}) {
        service->CheckGroupMembership([&](bool member) { members.push_back(member); });
        Answer("groups.isMember", answer);
    }
    EXPECT_EQ(members, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(Json::parse(page.calls.back().second)["params"], (Json{{"user_id", "7"}, {"group_id", "117"}}));
}

TEST_F(VkManagerTest, EachHangarSceneLoadsTheFriendsAgain) {
    kr_test::SceneSourceScope scenes(std::make_shared<kr_test::EmptyScenes>());
    Start();
    Answer("users.get", R"({"response":[]})");
    Answer("friends.getAppUsers", R"({"response":[]})");
    const auto friendsCalls = [&] { return std::ranges::count(Methods(), std::string("friends.getAppUsers")); };
    for (engine::GameObject* root : engine::AllRootObjects()) engine::DontDestroyOnLoad(root);
    engine::SceneManager::LoadScene("LoadingScene");
    // The loading scene is no hangar, so the count stays at the one call from the login.
    EXPECT_EQ(friendsCalls(), 1);
    for (int visit = 1; visit <= 2; ++visit) {
        engine::SceneManager::LoadScene(GameData::GetHangarSceneName(false));
        ASSERT_TRUE(GameTitles::IsHangarScene());
        // The call is sent during the load itself, with no frame in between: the count is 2 after
        // the first visit and 3 after the second.
        EXPECT_EQ(friendsCalls(), 1 + visit);
    }
    Answer("friends.getAppUsers", R"({"response":[31]})");
    // The new answer replaces the earlier list, and the user's own id is added to it again.
    EXPECT_EQ(service->GetFriendsAppUsersIds(), (std::vector<std::string>{"31", "7"}));
}

TEST_F(VkManagerTest, AWallPostEndsAtOnceAndAsksThePageNothing) {
    Start();
    const std::size_t calls = page.calls.size();
    service->Post("text", std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::RGBA32));
    Frames(3);
    EXPECT_EQ(page.calls.size(), calls);
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, ""));
}

TEST(VkDataTest, NamesPastTwentyCharactersAreCut) {
    VKData twentyOne{"1", "Aleksandra", "Ivanovaa12", ""};  // 21 characters with the blank
    // The cut keeps 17 characters and adds three dots, so the result is 20 long.
    EXPECT_EQ(twentyOne.FormatName(), "Aleksandra Ivanov...");
    VKData twenty{"1", "Aleksandra", "Ivanovaa1", ""};
    EXPECT_EQ(twenty.FormatName(), "Aleksandra Ivanovaa1");
    twenty.FirstName = "Changed";  // the name is made once
    EXPECT_EQ(twenty.FormatName(), "Aleksandra Ivanovaa1");
    // Characters, not bytes: twenty Cyrillic letters stay whole, a longer name is cut between letters.
    VKData cyrillic{"1", "Александра", "Иванова12", ""};
    EXPECT_EQ(cyrillic.FormatName(), "Александра Иванова12");
    VKData longer{"1", "Александра", "Иванова123", ""};
    EXPECT_EQ(longer.FormatName(), "Александра Иванов...");
}

TEST_F(VkManagerTest, ConsoleLinesCarryNoSignatureOrToken) {
    WebTools::LogToConsole("launch sig=abc&session_key=s&auth_sig=x&access_token=t0k&auth_key=k&viewer_id=7");
    // The same secret can also come as a JSON member, where no equals sign marks the value, so
    // this form needs its own masking.
    WebTools::LogToConsole(R"({"auth_key":"k3y","viewer_id":"7"})");
    ASSERT_EQ(page.console.size(), 2u);
    EXPECT_EQ(page.console[0], "launch sig=***&session_key=***&auth_sig=***&access_token=***&auth_key=***&viewer_id=7");
    EXPECT_EQ(page.console[1].find("k3y"), std::string::npos) << page.console[1];
}

TEST_F(VkManagerTest, TheHubMakesThePagesServiceAndIsThenAWebPlatform) {
    auto* hub = engine::GameObject::Create("SocialSettings")->AddComponent<SocialSettings>();
    Frames(1);
    EXPECT_TRUE(SocialSettings::IsWebPlatform());
    ASSERT_EQ(SocialSettings::AvailableSocialServices().size(), 1u);
    EXPECT_EQ(SocialSettings::AvailableSocialServices()[0], hub->gameObject()->GetComponent<VKManager>());
    sdk::WebPage::SetCurrent(nullptr);
    // The answer follows the current page each time it is asked, so removing the page changes it
    // at once although the hub still exists.
    EXPECT_FALSE(SocialSettings::IsWebPlatform());
}

}  // namespace
