// The VK service against the devserver's VK API stand-in: the login sequence with the user, the
// friends who play (the user last), the invitees and the groups; malformed and failed answers;
// a second login; level-up posts and group joins.
#include "src/social/vk/vk_mobile.h"

#include <gtest/gtest.h>

#include "platform/render/texture_2d.h"
#include "src/core/base64.h"

#include "src/data/game_options.h"
#include "src/data/profile_info.h"
#include "src/social/social_network_group.h"
#include "src/social/vk/vk_sdk.h"
#include "tests/social/vk_server_fixture.h"

namespace {

// The answers differ in how full they are: friend 12 has no last name, and group 6 has neither a
// screen name nor a membership mark, so the sequence has to get through with such fields left out.
constexpr const char* kMe = R"({"response":[{"id":77,"first_name":"Ivan","last_name":"Petrov","photo_50":"https://p/77"}]})";
constexpr const char* kFriends = R"({"response":[{"id":11,"first_name":"A","last_name":"B"},{"id":12,"first_name":"C"}]})";
constexpr const char* kGroups = R"({"response":[{"gid":5,"name":"Tanks","screen_name":"tanks","is_member":1},{"gid":6,"name":"Games"}]})";

// Builds an apps.getFriendsList answer with ids counting up from 1000: Invitees(2) holds 1000 and
// 1001. The list sits under "items", one level deeper than in the answers above.
std::string Invitees(int count) {
    Json items = Json::array();
    for (int i = 0; i < count; ++i) items.push_back({{"id", 1000 + i}, {"first_name", "F"}, {"last_name", "L"}});
    return Json{{"response", {{"count", count}, {"items", items}}}}.dump();
}

class VkMobileTest : public kr_test::VkServerTest {
protected:
    void SetUp() override {
        VkServerTest::SetUp();
        ProfileInfo::LoadDefaults();
        // The sequence calls users.get twice, first for the user and then for the friends, so
        // these two replies must stay in this order.
        Replies("users.get", {Ok(kMe), Ok(kFriends)});
        Replies("friends.getAppUsers", {Ok(R"({"response":[11,12]})")});
        Replies("apps.getFriendsList", {Ok(Invitees(2))});
        Replies("groups.getById", {Ok(kGroups)});
    }
    // Starts the service (a kept login starts the sequence) and waits for its outcome.
    void StartService() {
        // The listeners are added before Pump runs the frames in which the outcome arrives, so it
        // is counted.
        service = engine::GameObject::Create("Vk")->AddComponent<VkMobile>();
        service->LoginSucceed.Add([this](ISocialService*) { ++logins; });
        service->LoginFail.Add([this] { ++failures; });
        // Success and failure both end the wait. A failed ASSERT returns from this helper only;
        // the test that called it goes on.
        ASSERT_TRUE(Pump([&] { return logins + failures > 0; }, 2500));
    }
    VkMobile* service = nullptr;
    // Both counters run through the whole test and are not reset by a new login, so a second
    // success shows as 2.
    int logins = 0;
    int failures = 0;
};

TEST_F(VkMobileTest, TheSequenceFillsTheUserTheFriendsWithTheUserLastTheInviteesAndTheGroups) {
    StartService();
    EXPECT_EQ(logins, 1);
    ASSERT_NE(service->Player(), nullptr);
    EXPECT_EQ(service->Uid(), "77");
    EXPECT_EQ(service->AvatarUrl(), "https://p/77");
    EXPECT_EQ(service->GetAuthParams(), (ISocialService::AuthParams{{"vkontakte", "77"}}));
    EXPECT_EQ(service->GetFriendsAppUsersIds(), (std::vector<std::string>{"11", "12", "77"}));
    EXPECT_EQ(VkMobile::FriendsToInvite().size(), 2u);
    ASSERT_EQ(service->AllSocialGroups().size(), 2u);
    EXPECT_EQ(service->AllSocialGroups()[0]->Info().Id(), "5");
    EXPECT_EQ(service->AllSocialGroups()[0]->Info().Url(), "https://vk.com/tanks");
    EXPECT_TRUE(service->AllSocialGroups()[0]->IsMember());
    EXPECT_FALSE(service->AllSocialGroups()[1]->IsMember());
    // The second call asks for friends 11 and 12, joined by a comma that the form encodes as %2C.
    // rfind with position 0 returns 0 only for a body that starts with the text, so the token and
    // version that follow are not compared.
    const auto users = Bodies("users.get");
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].rfind("fields=photo_50%2Ccity%2Cverified&", 0), 0u) << users[0];
    EXPECT_EQ(users[1].rfind("user_ids=11%2C12&", 0), 0u) << users[1];
    EXPECT_EQ(Bodies("apps.getFriendsList")[0].rfind("fields=photo_50&extended=1&count=500&type=invite&", 0), 0u);
}

TEST_F(VkMobileTest, AnEmptyFriendsAnswerMakesNoSecondCallAndLeavesTheUserOut) {
    // Replaces the script from SetUp. This has to come before StartService, which sets the
    // sequence going.
    Replies("friends.getAppUsers", {Ok(R"({"response":[]})")});
    StartService();
    EXPECT_EQ(Bodies("users.get").size(), 1u);
    // The list is empty and not {"77"}: without friends the user is not appended either.
    EXPECT_TRUE(service->GetFriendsAppUsersIds().empty());
}

TEST_F(VkMobileTest, AnswersOfAnotherShapeChangeNothingWithOneLineAndInviteesStopAt500) {
    Replies("friends.getAppUsers", {Ok(R"({"response":{"not":"a list"}})")});
    Replies("groups.getById", {Ok("<html>")});
    // One more than the limit, so 500 are kept and the warning counts 501 - 500 = 1 dropped.
    Replies("apps.getFriendsList", {Ok(Invitees(501))});
    StartService();
    // None of the three bad answers stops the sequence; only the list concerned is left empty or
    // cut short.
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(service->GetFriendsAppUsersIds().empty());
    EXPECT_TRUE(service->AllSocialGroups().empty());
    EXPECT_EQ(VkMobile::FriendsToInvite().size(), 500u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[VKMobile] friends.getAppUsers: the response is no list"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[VKMobile] groups.getById: the answer is no JSON"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "1 entries beyond 500 dropped"));
}

TEST_F(VkMobileTest, AFailedUserRecordEndsTheLoginAsAFailure) {
    Replies("users.get", {Broken()});
    StartService();
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(service->Player(), nullptr);
    // The network's key stays in the parameters with an empty id, so a caller can't tell a login
    // from its presence alone.
    EXPECT_EQ(service->GetAuthParams(), (ISocialService::AuthParams{{"vkontakte", ""}}));
}

TEST_F(VkMobileTest, ASecondLoginRebuildsTheFriendsWithoutDuplicates) {
    StartService();
    // The first sequence used up the pair of replies, so the second one needs the user and the
    // friends scripted again in the same order.
    Replies("users.get", {Ok(kMe), Ok(kFriends)});
    Vkontakte::VKSdk::login();
    wrapper.GrantLogin(kToken, "77");
    ASSERT_TRUE(Pump([&] { return logins == 2; }, 2500));
    EXPECT_EQ(service->GetFriendsAppUsersIds(), (std::vector<std::string>{"11", "12", "77"}));
}

TEST_F(VkMobileTest, LevelTwoPostsTheFirstLevelPhotoAndALevelBeyondTheListPostsNothing) {
    StartService();
    // Level 2 takes entry 0 of this list, so with two entries level 4 is past the end.
    GameOptions::vkImagesLevels = Json::array({"photo-2", "photo-3"});
    // Climbs in steps of 100 until the level is reached, which keeps the test free of the
    // experience table's numbers. The ASSERT below makes sure that no step jumped over level 2.
    for (int experience = 0; ProfileInfo::Level() < 2; experience += 100) ProfileInfo::SetExperience(experience);
    ASSERT_EQ(ProfileInfo::Level(), 2);
    service->PostNewLevelToWall();
    ASSERT_EQ(wrapper.shares.size(), 1u);
    EXPECT_EQ(wrapper.shares[0].photoId, "photo-2");
    EXPECT_EQ(wrapper.shares[0].attachmentText, "Ugrastan");
    EXPECT_EQ(wrapper.shares[0].attachmentLink, "https://vk.com/app0");
    for (int experience = 0; ProfileInfo::Level() < 4; experience += 100) ProfileInfo::SetExperience(experience);
    service->PostNewLevelToWall();
    EXPECT_EQ(wrapper.shares.size(), 1u);
}

TEST_F(VkMobileTest, APicturePostCarriesThePictureAsPngInBase64) {
    StartService();
    auto picture = std::make_shared<engine::Texture2D>(3, 2, engine::TextureFormat::RGB24);
    service->Post("Look", picture);
    service->Post("Plain", nullptr);
    ASSERT_EQ(wrapper.shares.size(), 2u);
    // Decoding the text and loading it as an image proves that the bytes are a whole picture; the
    // width of 3 ties it to the one posted.
    const std::optional<std::vector<std::uint8_t>> png = Base64::Decode(wrapper.shares[0].imageBase64);
    ASSERT_TRUE(png.has_value());
    engine::Texture2D read;
    ASSERT_TRUE(read.LoadImage(*png));
    EXPECT_EQ(read.width, 3);
    EXPECT_TRUE(wrapper.shares[1].imageBase64.empty());
    EXPECT_TRUE(wrapper.shares[0].photoId.empty());
}

TEST_F(VkMobileTest, AJoinSucceedsOnlyWhenVkAnswersOne) {
    StartService();
    struct Case {
        const char* answer;
        bool joined;
    };
    // An error answer must count as a refusal just like a plain 0, and not leave the caller
    // without an event.
    for (const Case& each : {Case{R"({"response":1})", true}, Case{R"({"response":0})", false}, Case{R"({"error":{}})", false}}) {
        Replies("groups.join", {Ok(each.answer)});
        std::vector<std::string> joined;
        int refused = 0;
        // The handlers refer to this round's locals, so both events are cleared at the end of the
        // round; otherwise the next answer would call handlers whose variables are gone.
        service->GroupJoined.Add([&](const std::string& id) { joined.push_back(id); });
        service->GroupJoinErrorOccured.Add([&] { ++refused; });
        service->JoinGroup("5");
        ASSERT_TRUE(Pump([&] { return joined.size() + refused > 0; }, 500)) << each.answer;
        EXPECT_EQ(joined.size(), each.joined ? 1u : 0u) << each.answer;
        EXPECT_EQ(refused, each.joined ? 0 : 1) << each.answer;
        service->GroupJoined.Clear();
        service->GroupJoinErrorOccured.Clear();
    }
}

TEST_F(VkMobileTest, AnAchievementPostsThePhotoStoredUnderItsNameAndAnUnknownOnePostsNothing) {
    StartService();
    // The second entry has a number for its key; the post has to pick the entry whose key is the
    // name it was given.
    GameOptions::vkImagesAchievements = Json{{"Survivor", "photo-117_4516"}, {"16", "photo-by-number"}};
    service->PostAchievement("Survivor", "I survived");
    ASSERT_EQ(wrapper.shares.size(), 1u);
    EXPECT_EQ(wrapper.shares[0].photoId, "photo-117_4516");
    EXPECT_EQ(wrapper.shares[0].text, "I survived");
    // The count stays at 1, so the missing photo leads to a logged error and not to a share
    // without a picture.
    service->PostAchievement("Scout", "I scouted");
    EXPECT_EQ(wrapper.shares.size(), 1u);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "no photo for achievement Scout"));
}

}  // namespace
