// The friend records of chat answers over a loaded friend list, and the unread marks of friend
// conversations kept in "LastMessageIds"; the chat answer's ban time.
#include "src/friends/chat_models.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/prefs.h"
#include "platform/engine/resources.h"
#include "src/core/routine_helper.h"
#include "src/data/profile_info.h"
#include "src/friends/friend_message_manager.h"
#include "src/friends/friends_manager.h"
#include "src/startup/localizer.h"
#include "tests/data/support/profile_scope.h"
#include "tests/testing/engine_fixture.h"

namespace {

// The user's own player id. It differs from the friends' ids 1 to 3, so a sender can be told apart
// as himself or a friend.
constexpr int kMe = 100;

// One row of the friend list. Of the statuses used here, 1 is an accepted friend and 0 a request
// still pending.
Json Row(int id, int status) { return {{"id", id}, {"nickName", "F" + std::to_string(id)}, {"status", status}}; }

// A message of a friends answer, with the id of its sender.
Json Said(int id, int sender) { return {{"messageId", id}, {"message", "m" + std::to_string(id)}, {"senderId", sender}}; }

// A friends answer's "messages": friend id to his conversation, newest first.
Json Conversations(const std::vector<std::pair<int, Json>>& friends) {
    // Starting from an object keeps an empty list of friends an empty JSON object instead of null.
    // JSON keys are strings, so the friend's id is written as text and repeated as a number
    // inside.
    Json messages = Json::object();
    for (const auto& [id, list] : friends) messages[std::to_string(id)] = {{"id", id}, {"nickName", "F" + std::to_string(id)}, {"messages", list}};
    return {{"messages", messages}};
}

class FriendModelsTest : public kr_test::EngineTest {
protected:
    kr_test::ProfileScope profile;  // first made, last gone: the profile the tests change goes back
    // The order matters: the routine helper and the leaderboard box are there before the friends
    // manager, and one frame passes before the list is applied. The ten frames after it leave room
    // for work spread over several frames.
    FriendModelsTest() : prefs(dataDir.Path()) {
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        ProfileInfo::profileId = kMe;
        engine::GameObject::Create("Routines")->AddComponent<RoutineHelper>();
        engine::Instantiate(*engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/ScoresBoxWrapper"));
        engine::GameObject::Create("Friends")->AddComponent<FriendsManager>();
        Frames(1);
        // Two accepted friends, one pending and the user's own row. The overview test depends on
        // this mix.
        FriendsManager::Apply({{"status", 1}, {"stats", Json::array({Row(1, 1), Row(2, 1), Row(3, 0), Row(kMe, 1)})}});
        Frames(10);
    }

    engine::Prefs prefs;
};

TEST_F(FriendModelsTest, AConversationReadsOldestFirstWithItsSenders) {
    ASSERT_TRUE(FriendsManager::Friends());
    // The answer has ids 3, 2, 1 and the room turns them round to 1, 2, 3, so index 0 is the
    // oldest message. The null manager means that no unread marks are touched.
    const Json answer = Conversations({{1, Json::array({Said(3, 1), Said(2, kMe), Said(1, 1)})}});
    const KR::Models::FriendRoom room(answer, nullptr);
    EXPECT_EQ(room.friendId, 1);
    ASSERT_EQ(room.Messages.size(), 3u);
    EXPECT_EQ(room.Messages[0].Id(), 1);
    EXPECT_EQ(room.Messages[2].Id(), 3);
    EXPECT_EQ(room.Messages[1].Sender().Id(), kMe);
    EXPECT_EQ(room.Messages[0].Sender().NickName(), "F1");
}

TEST_F(FriendModelsTest, TheOverviewHasOneEntryPerAcceptedFriendNoMessagesFirst) {
    const Json answer = Conversations({{1, Json::array({Said(9, 1), Said(4, 1)})}, {3, Json::array({Said(2, 3)})}});
    // Friend 2 has no conversation in the answer, so he gets a placeholder with message id 0 and
    // comes first. Of friend 1's messages 9 and 4 only the newest stands for him.
    const KR::Models::FriendsRoom room(answer);
    ASSERT_EQ(room.Messages.size(), 2u) << "friend 3 is pending, the user is left out";
    EXPECT_EQ(room.Messages[0].Sender().Id(), 2);
    EXPECT_EQ(room.Messages[0].Id(), 0);
    EXPECT_EQ(room.Messages[0].Content(), Localizer::GetText("ChatNoMessagesYet"));
    EXPECT_EQ(room.Messages[1].Id(), 9) << "friend 1's newest";
    EXPECT_EQ(room.Messages[1].Sender().Id(), 1);

    // The 5 is no message object. One such element refuses the whole answer, even though a good
    // message stands before it.
    const Json broken = Conversations({{1, Json::array({Said(9, 1), 5})}});
    EXPECT_THROW(KR::Models::FriendsRoom{broken}, KR::Models::MalformedAnswer);
}

TEST_F(FriendModelsTest, UnreadMarksFollowTheStoredNewestIds) {
    FriendMessageManager messages;
    // Constructing a room with a manager is what compares the answer with the stored ids, so the
    // room itself can be dropped at once.
    const auto check = [&messages](const Json& answer) { KR::Models::FriendRoom room(answer, &messages); };
    check(Conversations({{1, Json::array({Said(5, 1)})}, {2, Json::array({Said(7, 2)})}}));
    EXPECT_FALSE(messages.IsNewMessage()) << "the first answer on a device only stores";
    EXPECT_EQ(prefs.GetString(FriendMessageManager::LAST_MESSAGE_IDS_PREFS_KEY), R"({"1":5,"2":7})");

    // Friend 1's newest id went from the stored 5 to 6, which marks him. Friend 2 still has 7 and
    // stays unmarked.
    check(Conversations({{1, Json::array({Said(6, 1), Said(5, 1)})}, {2, Json::array({Said(7, 2)})}}));
    EXPECT_TRUE(messages.IsNewMessage());
    EXPECT_EQ(messages.ListIdFriend(), std::vector<std::int32_t>{1});

    // Messages deleted on the server: a stored id above the newest marks too.
    check(Conversations({{1, Json::array({Said(6, 1)})}, {2, Json::array({Said(3, 2)})}}));
    EXPECT_EQ(messages.ListIdFriend(), (std::vector<std::int32_t>{1, 2}));

    // Opening a conversation clears its mark and stores its newest id. The room is built without
    // the manager so that the comparison doesn't run a second time.
    const KR::Models::FriendRoom opened(Conversations({{1, Json::array({Said(6, 1)})}}), nullptr);
    messages.UpdateListIdFriend(opened);
    EXPECT_TRUE(messages.IsNewMessage()) << "friend 2 is still marked";
    EXPECT_EQ(messages.ListIdFriend(), std::vector<std::int32_t>{2});

    // A new manager reads the same store. Friend 2 still has 7 there, not the 3 of the last
    // answer, because a comparison that marks leaves the stored id alone. The marks themselves
    // aren't stored, so nothing is new yet.
    FriendMessageManager restarted;
    EXPECT_EQ(restarted.LastMessageIds(), (std::map<std::int32_t, std::int32_t>{{1, 6}, {2, 7}}));
    EXPECT_FALSE(restarted.IsNewMessage());
}

TEST_F(FriendModelsTest, ADamagedStoreIsEmpty) {
    // In turn: an array instead of an object, text that ends too early, a key that is no number
    // and a value that is no number.
    for (const char* stored : {"[1]", "{", R"({"a": 1})", R"({"1": "x"})"}) {
        SCOPED_TRACE(stored);
        prefs.SetString(FriendMessageManager::LAST_MESSAGE_IDS_PREFS_KEY, stored);
        // Made after the text is written, because the store is read on construction.
        const FriendMessageManager messages;
        EXPECT_TRUE(messages.LastMessageIds().empty());
    }
}

// Converting a double outside the range of a 64-bit integer is undefined in C++, and the largest
// unsigned value would wrap to -1, a ban long past. Such values go to the nearest limit instead,
// and a fraction is cut off: 1700000000.9 gives 1700000000.
TEST(ChatAnswerTest, ABanTimePastALongIsABanForEverNotAWrappedNumber) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    const std::pair<Json, std::int64_t> cases[] = {{Json(1e300), kMax},
                                                   {Json(-1e300), std::numeric_limits<std::int64_t>::min()},
                                                   {Json(std::numeric_limits<std::uint64_t>::max()), kMax},
                                                   {Json(1700000000.9), 1700000000},
                                                   {Json(42), 42}};
    for (const auto& [ban, seconds] : cases) EXPECT_EQ(KR::Models::Chat(Json{{"ban", ban}}).Ban, seconds) << ban.dump();
}

}  // namespace
