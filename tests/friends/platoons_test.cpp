// Platoon records, the two platoon lists with their change events, the open list's polling over
// page changes, the "pl" ids of a player and the new-platoon mark of the friends chat.
#include "src/friends/platoons_controller.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"
#include "src/friends/chat_models.h"
#include "src/friends/my_new_platoons_handler.h"
#include "src/gui/pages/gui_pager.h"
#include "tests/data/support/profile_scope.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Stands in for the server link: it notes each path, reports the request as sent and never calls
// the answer handler. Platoon lists therefore change only when a test hands an answer to the
// controller itself.
class CountedPosts : public ProfileServer {
public:
    bool Post(std::string_view path, const Fields&, AnswerHandler) override {
        paths.emplace_back(path);
        return true;
    }
    int Count(std::string_view path) const {
        int count = 0;
        // The comparison yields 0 or 1, which is added to the count.
        for (const std::string& sent : paths) count += sent == path;
        return count;
    }
    std::vector<std::string> paths;
};

// Builds a valid record with fixed room level 2 and expiration time 500, which the factory test
// reads back. The creator's nickname follows from the id: 9 becomes "P9".
Json PlatoonJson(int id, const char* map, int creator, std::int64_t created = 1) {
    return {{"id", id}, {"roomLevel", 2}, {"mapName", map}, {"createTime", created}, {"expirationTime", 500},
            {"player", {{"id", creator}, {"nickName", "P" + std::to_string(creator)}}}};
}

class PlatoonsTest : public kr_test::EngineTest {
protected:
    kr_test::ProfileScope profile;  // first made, last gone: the profile the tests change goes back
    PlatoonsTest() {
        // The counting server is installed before the controller exists, so no request of the
        // controller can reach another server.
        UpwardLink<ProfileServer>::Install(&posts);
        controller = engine::GameObject::Create("Platoons")->AddComponent<PlatoonsController>();
        controller->platoonsDataChanged += {this, &PlatoonsTest::OnOpenChanged};
        controller->myPlatoonsDataChanged += {this, &PlatoonsTest::OnMineChanged};
    }
    // The link holds a pointer to the member posts, so it is cleared here, in the destructor's
    // body, before the members are destroyed.
    ~PlatoonsTest() override { UpwardLink<ProfileServer>::Install(nullptr); }

    void OnOpenChanged() { ++openChanges; }
    void OnMineChanged() { ++mineChanges; }
    void Answer(const Json& platoons) {
        const Json answer = {{"status", 1}, {"platoons", platoons}};
        controller->OnPlatoonsList(&answer, true);
    }
    static void ChangePage(const char* previous, const char* next) {
        const std::string from = previous;
        // Raises the pager's event directly, so no real pages are needed. The previous name is
        // passed by pointer, null for an empty one, to a local that lives only as long as this
        // call.
        GUIPager::OnPageChange.Invoke(previous[0] != 0 ? &from : nullptr, next);
    }

    CountedPosts posts;
    PlatoonsController* controller = nullptr;
    int openChanges = 0;
    int mineChanges = 0;
};

TEST_F(PlatoonsTest, TheFactoryRefusesWhatNamesNoMap) {
    const Platoon::Factory factory;
    struct Case {
        const char* what;
        Json data;
        bool made;
    };
    const Case cases[] = {
        {"null", Json(), false},
        {"no map name", {{"id", 1}}, false},
        {"an empty map name", {{"id", 1}, {"mapName", ""}}, false},
        {"a name that is no map", {{"id", 1}, {"mapName", "scnb_ug_nowhere"}}, false},
        {"a map", PlatoonJson(1, "scnb_ug_arizona", 5), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the count below holds only the errors of the record being
        // tried.
        log.Clear();
        EXPECT_EQ(factory.Create(c.data).has_value(), c.made);
        // A null record is refused silently, every other refused record logs exactly one error,
        // and a good one logs none.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.made || c.data.is_null() ? 0 : 1);
    }
    const Platoon read = *factory.Create(PlatoonJson(4, "scnb_ug_arizona", 9));
    EXPECT_EQ(read.ID(), 4);
    EXPECT_EQ(read.RoomLevel(), 2);
    EXPECT_EQ(read.ExpirationTime(), 500);
    EXPECT_EQ(read.Player().NickName(), "P9");
}

TEST_F(PlatoonsTest, ListsCommitOnlyOnAChangeAndRejectedRecordsCommitNull) {
    Answer(Json::array({PlatoonJson(1, "scnb_ug_arizona", 5), PlatoonJson(2, "scnb_ug_arizona", 6)}));
    EXPECT_EQ(openChanges, 1);
    ASSERT_TRUE(controller->Platoons());
    // The same platoons in another order, one with another creation time: no change.
    Answer(Json::array({PlatoonJson(2, "scnb_ug_arizona", 6), PlatoonJson(1, "scnb_ug_arizona", 5, 77)}));
    EXPECT_EQ(openChanges, 1);
    // An unknown map, a bare number and an empty object are all refused. Nothing is left, so the
    // earlier list gives way to null, and that is the second change.
    Answer(Json::array({PlatoonJson(3, "nowhere", 5), 12, Json::object()}));
    EXPECT_EQ(openChanges, 2);
    EXPECT_FALSE(controller->Platoons()) << "null, not an empty list";
    Answer(Json::array());
    EXPECT_EQ(openChanges, 2) << "null again";
    Answer(Json::array({PlatoonJson(1, "scnb_ug_arizona", 5)}));
    // The list just before this call was change 3, and the failed request, which brings no answer
    // at all, makes change 4.
    controller->OnPlatoonsList(nullptr, false);
    EXPECT_EQ(openChanges, 4) << "a failed poll empties the list";
    EXPECT_FALSE(controller->Platoons());

    ProfileInfo::myPlatoonsObjectList = Json::array({PlatoonJson(8, "scnb_ug_arizona", 1)});
    controller->ReadMyPlatoons();
    // The second read finds the same platoons as the first and must not raise the event again,
    // hence one change in all.
    controller->ReadMyPlatoons();
    EXPECT_EQ(mineChanges, 1);
    EXPECT_EQ(controller->MyPlatoonIds(), std::vector<std::int32_t>{8});
    // No list gives no text at all, as opposed to the text of an empty list.
    EXPECT_EQ(PlatoonsController::SerializePlatoonIds(nullptr), std::nullopt);
    const std::vector<std::int32_t> ids{8, 9};
    EXPECT_EQ(PlatoonsController::SerializePlatoonIds(&ids), "[8,9]");
}

TEST_F(PlatoonsTest, MapSelectionThenChatThenAnotherPageKeepsOnePollThenNone) {
    ChangePage("MainMenu", "MapSelection");
    Frames(1);
    EXPECT_EQ(posts.Count("/platoons/get/list"), 1) << "at once";
    For(10.0f);
    EXPECT_EQ(posts.Count("/platoons/get/list"), 2);
    // Chat polls too. The switch sends a request at once, the third, and must replace the running
    // timer instead of adding one beside it.
    ChangePage("MapSelection", "Chat");
    Frames(1);
    EXPECT_EQ(posts.Count("/platoons/get/list"), 3);
    // After the request at the switch, polls fall due at 10 and 20 seconds, so 3 + 2 = 5. A
    // leftover timer from the map selection would push the count higher.
    For(25.0f);
    EXPECT_EQ(posts.Count("/platoons/get/list"), 5) << "one poll every 10 s, not two";
    ChangePage("Chat", "Garage");
    EXPECT_FALSE(controller->IsPolling());
    For(30.0f);
    EXPECT_EQ(posts.Count("/platoons/get/list"), 5);
    // A change between two pages that do not poll must not start the requests again.
    ChangePage("Garage", "Settings");
    For(30.0f);
    EXPECT_EQ(posts.Count("/platoons/get/list"), 5);
}

TEST_F(PlatoonsTest, PlatoonIdsOfAPlayerAreReadWithinBounds) {
    struct Case {
        const char* what;
        std::string text;
        std::optional<std::vector<std::int32_t>> ids;
    };
    // Builds "[0,1,...,39]", 40 ids, of which only 0 to 31 are to be kept.
    std::string many = "[";
    for (int i = 0; i < 40; ++i) many += std::to_string(i) + (i < 39 ? "," : "]");
    std::vector<std::int32_t> first32;
    for (int i = 0; i < 32; ++i) first32.push_back(i);
    // Bad elements are skipped one by one, and surplus ids are cut off, but a text beyond 1024
    // bytes is refused whole; the last one has 2 + 1100 + 1 = 1103. An empty list gives no value
    // rather than an empty vector. The id 4294967296 is 2 to the power of 32 and would turn into 0
    // if it were simply cut to 32 bits.
    const Case cases[] = {
        {"empty", "", std::nullopt},
        {"no JSON", "[1,", std::nullopt},
        {"an object", R"({"a": 1})", std::nullopt},
        {"an empty list", "[]", std::nullopt},
        {"ids", "[7,9]", std::vector<std::int32_t>{7, 9}},
        {"non-integers skipped", R"([7, "8", 1.5, null, 9])", std::vector<std::int32_t>{7, 9}},
        {"beyond 32 bits skipped", "[4294967296, -4294967296, 3]", std::vector<std::int32_t>{3}},
        {"32 ids at the most", many, first32},
        {"beyond 1 KiB", "[7" + std::string(1100, ' ') + "]", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlatoonsController::DeserializePlatoonIds(c.text), c.ids);
    }
}

// Starts each test with one platoon of the player's own list: id 8, opened by player 21. The
// preferences live in the test's data directory.
class NewPlatoonsTest : public PlatoonsTest {
protected:
    NewPlatoonsTest() : prefs(dataDir.Path()) {
        ProfileInfo::myPlatoonsObjectList = Json::array({PlatoonJson(8, "scnb_ug_arizona", 21)});
        controller->ReadMyPlatoons();
    }
    // A friends room whose messages come from these senders.
    static KR::Models::Room FriendsRoom(std::initializer_list<int> senders) {
        KR::Models::Room room("Friends", "", KR::Models::ChatRoom::Friends);
        for (int sender : senders) {
            KR::Models::Player player;
            player.SetId(sender);
            room.Messages.push_back(KR::Models::Message::Create(player, std::string("hi")));
        }
        return room;
    }

    engine::Prefs prefs;
};

TEST_F(NewPlatoonsTest, AFriendsPlatoonIsNewUntilViewedAndAgainWhenAnotherOpens) {
    MyNewPlatoonsHandler handler;
    handler.SetPlatoonsController(controller);
    // Player 20 writes in the room but has no platoon, so only player 21 can cause the mark.
    const KR::Models::Room room = FriendsRoom({20, 21});
    handler.CheckNewPlatoons(&room);
    EXPECT_TRUE(handler.IsNewPlatoon());
    handler.MarkPlatoonsAsViewed();
    EXPECT_FALSE(handler.IsNewPlatoon());
    // The store maps the creator's id to the id of the platoon last viewed, with the key as text
    // because JSON object keys are strings.
    EXPECT_EQ(prefs.GetString(MyNewPlatoonsHandler::LAST_PLATOON_IDS_PREFS_KEY), R"({"21":8})");
    handler.CheckNewPlatoons(&room);
    EXPECT_FALSE(handler.IsNewPlatoon());

    // The same friend now has platoon 9 while the store still says 8; the differing id makes it
    // new again.
    ProfileInfo::myPlatoonsObjectList = Json::array({PlatoonJson(9, "scnb_ug_arizona", 21)});
    controller->ReadMyPlatoons();
    handler.CheckNewPlatoons(&room);
    EXPECT_TRUE(handler.IsNewPlatoon()) << "the friend opened another platoon";

    MyNewPlatoonsHandler restarted;
    // A fresh handler reads the stored ids back. It finds 8 and not 9, because noticing platoon 9
    // without marking it as viewed must not touch the store.
    EXPECT_EQ(restarted.LastPlatoonIds(), (std::map<std::int32_t, std::int32_t>{{21, 8}}));
}

TEST_F(NewPlatoonsTest, ADamagedStoreMakesTheFirstFriendPlatoonNew) {
    // The stored texts are an array, no JSON, a key that is no number and an id given as a string.
    // Each has to read as an empty store, so the friend's platoon counts as not yet viewed.
    for (const char* stored : {"[1,2]", "not json", R"({"x1": 8})", R"({"21": "8"})"}) {
        SCOPED_TRACE(stored);
        prefs.SetString(MyNewPlatoonsHandler::LAST_PLATOON_IDS_PREFS_KEY, stored);
        // A new handler for each text, made after it is stored, so that no ids from the previous
        // round are carried along.
        MyNewPlatoonsHandler handler;
        handler.SetPlatoonsController(controller);
        EXPECT_TRUE(handler.LastPlatoonIds().empty());
        const KR::Models::Room room = FriendsRoom({21});
        handler.CheckNewPlatoons(&room);
        EXPECT_TRUE(handler.IsNewPlatoon());
    }
}

}  // namespace
