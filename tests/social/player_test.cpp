// The player, social identity and clan records read from server JSON: defaults for what is missing
// or mistyped, the network order, the rank in any letter case, equality without the rank, and
// the online test on the game clock.
#include "src/social/player.h"

#include <gtest/gtest.h>

#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "src/social/clan.h"
#include "src/data/game_data.h"

namespace {

// Each player case turns a JSON literal into a record through Read and compares the getters with
// fixed values, so the cases differ only in their text. The clan case builds its records directly,
// because it compares two of them with each other. The online case sets the shared game clock
// first and counts its time stamps from the corrected time.
KR::Models::Player Read(const char* json) { return KR::Models::Player::Create(JsonPrefs(std::string_view(json))); }

TEST(PlayerRecord, ReadsItsKeysAndFallsBackToDefaults) {
    const KR::Models::Player player = Read(
        R"({"id": 7, "nickName": "Ace", "score": "oops", "isVip": true, "lastActiveTime": 1700000000,
            "clan": {"id": 3, "name": "Wolves", "league": 2, "rank": "commander"}})");
    EXPECT_EQ(player.Id(), 7);
    EXPECT_EQ(player.NickName(), "Ace");
    // The score in the JSON is text, so the number falls back to 0 while the keys around it still
    // read normally: one mistyped value does not spoil the record.
    EXPECT_EQ(player.Score(), 0);
    EXPECT_TRUE(player.IsVip());
    EXPECT_EQ(player.LastActivityTimestamp(), 1700000000);
    // Without any network key there is no identity at all, rather than one with an empty Uid.
    EXPECT_FALSE(player.Social());
    ASSERT_NE(player.Clan(), nullptr);
    EXPECT_EQ(player.Clan()->name, "Wolves");
    EXPECT_EQ(player.Clan()->league, League::Silver);
    EXPECT_EQ(player.Clan()->playerRank, KR::Models::Clan::Rank::Commander);

    const KR::Models::Player empty = Read("{}");
    EXPECT_EQ(empty.Id(), 0);
    EXPECT_EQ(empty.Clan(), nullptr);
    EXPECT_FALSE(empty.IsOnline());
}

TEST(PlayerRecord, TheFirstNetworkInTheEnumerationsOrderGivesTheIdentity) {
    struct Case {
        const char* json;
        SocialPlatform platform;
        const char* uid;
    };
    // The first row names vkontakte first in its text and still expects Facebook, so the position
    // in the JSON decides nothing. In the second row an empty uid counts as absent, and the search
    // goes on to odnoklassniki.
    const Case cases[] = {
        {R"({"vkontakte": "55", "facebook": "66"})", SocialPlatform::Facebook, "66"},
        {R"({"facebook": "", "odnoklassniki": "77"})", SocialPlatform::Odnoklassniki, "77"},
        {R"({"mail": "88"})", SocialPlatform::Mail, "88"},
    };
    for (const Case& c : cases) {
        const KR::Models::Player player = Read(c.json);
        ASSERT_TRUE(player.Social()) << c.json;
        EXPECT_EQ(player.Social()->Platform, c.platform) << c.json;
        EXPECT_EQ(player.Social()->Uid, c.uid) << c.json;
    }
    EXPECT_FALSE(Read(R"({"vkontakte": "", "facebook": ""})").Social());
    EXPECT_EQ(Read(R"({"vkontakte": "55"})").Social()->ToString(), "[Social: Platform=Vkontakte, Uid=55]");
}

TEST(PlayerRecord, OnlineMeansActiveLessThanFiveMinutesAgo) {
    GameData::SetCurrentTimeStamp(10000.0);
    // The rows below count from the corrected time, because it need not equal the 10000 just set.
    const auto now = static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp());
    struct Case {
        std::int64_t lastActive;
        bool online;
    };
    // The limit is strict: 299 seconds ago is online, 300 is not. A stamp ahead of the clock
    // counts as online too.
    const Case cases[] = {{0, false}, {-5, false}, {now - 299, true}, {now - 300, false}, {now + 10000, true}};
    for (const Case& c : cases) {
        KR::Models::Player player;
        player.SetLastActivityTimestamp(c.lastActive);
        EXPECT_EQ(player.IsOnline(), c.online) << c.lastActive;
    }
}

TEST(ClanRecord, TheRankTakesNoPartInEquality) {
    const KR::Models::Clan commander = KR::Models::Clan::Create(JsonPrefs(std::string_view(R"({"id": 1, "name": "A", "rank": "COMMANDER"})")));
    const KR::Models::Clan unknown = KR::Models::Clan::Create(JsonPrefs(std::string_view(R"({"id": 1, "name": "A", "rank": "General"})")));
    EXPECT_EQ(commander.playerRank, KR::Models::Clan::Rank::Commander);
    // A rank name that is not known gives None and leaves the rest of the record usable.
    EXPECT_EQ(unknown.playerRank, KR::Models::Clan::Rank::None);
    EXPECT_EQ(commander, unknown);
    KR::Models::Clan other = commander;
    // The score does take part in equality, so changing it alone makes the two records differ.
    other.score = 1;
    EXPECT_FALSE(commander == other);
}

}  // namespace
