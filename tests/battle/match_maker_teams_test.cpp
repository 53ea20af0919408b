// Team choice on the master: the battle's vehicles and the room's "cntr" and "bcn" in the
// in-process test room, with this client as the room's master.
#include "src/battle/match_maker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/network.h"
#include "src/battle/listed_room.h"
#include "src/battle/platoon_match_maker.h"
#include "src/battle_state/battle_state.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using engine::LogLevel;

// The mode passed to SetMode; the team tests rely on the fixture setting it, and one table case
// switches to deathmatch.
constexpr std::int32_t kTeam = 2;
constexpr std::int32_t kDeathmatch = 1;

// A test lays out the room and its vehicles with Room, asks a MatchMaker for the team of a
// Newcomer, then reads back with Teams what the choice wrote into the room. All of it goes through
// the shared statics of GameData, MatchMaker, BattleState and net::Network.
class MatchMakerTeamsTest : public kr_test::VehicleTest {
protected:
    MatchMakerTeamsTest() {
        GameData::NetSerializersRegistration();
        // Ten players make teams of five, so the tests below fill a team with five vehicles. A bot
        // gives up its place only while the room counts more than minBotCount of them.
        GameData::maxPlayers = 10;
        GameData::minBotCount = 3;
        MatchMaker::specialCountries = {"ru"};
        SetMode(kTeam);
        Join(false);
    }

    // The room's teams, its bot count, and vehicles of team 0 and 1 (players from id 1, bots from 900).
    void Room(RoomCountryInfo first, RoomCountryInfo second, std::int32_t bots, int players0, int bots0,
              int players1, int bots1 = 0) {
        net::Network::SetRoomProperties(
            {{"cntr", net::ObjectArray{first.ToValue(), second.ToValue()}}, {"bcn", bots}});
        // The new properties need this time to reach the room before vehicles and choices depend
        // on them.
        Run(0.1);
        // Ids run on from team 0 to team 1, so no two vehicles share one: 3 players and 2 bots
        // against 5 players gives 1 to 3, 900 and 901, then 4 to 8.
        std::int32_t player = 1;
        std::int32_t bot = 900;
        for (int i = 0; i < players0; ++i) Spawn(player++, 0);
        for (int i = 0; i < bots0; ++i) SpawnBot(bot++, 0);
        for (int i = 0; i < players1; ++i) Spawn(player++, 1);
        for (int i = 0; i < bots1; ++i) SpawnBot(bot++, 1);
    }
    // The record is only handed to the choice and never spawned. Its id alone tells a bot from a
    // player here: 950 is treated as a bot, 50 as a player.
    static TankData Newcomer(std::int32_t playerId, std::string country) {
        TankData record;
        record.playerId = playerId;
        record.profileId = 5000 + playerId;
        record.country = std::move(country);
        return record;
    }
    std::vector<RoomCountryInfo> Teams() {
        // Waits for what the choice wrote to arrive. A room without a readable list gives an empty
        // vector, which equals none of the expected pairs, so the comparison fails instead of
        // crashing.
        Run(0.1);
        return ListedRoom::Countries(net::Network::CurrentRoom()->CustomProperties).value_or(std::vector<RoomCountryInfo>{});
    }
};

TEST_F(MatchMakerTeamsTest, TeamChoiceByCountsAndCountries) {
    struct Case {
        const char* what;
        std::int32_t mode;
        RoomCountryInfo first, second;
        int players0, players1;
        std::int32_t newcomer;
        const char* country;
        std::int32_t team;
        std::vector<RoomCountryInfo> after;
    };
    // Each team is a country code and a count: "**" marks a team of regular players, an empty code
    // a team not yet claimed. The choice writes the code but leaves the count alone, so a newly
    // claimed team is expected as {"ru", 0}.
    const Case cases[] = {
        {"equal counts: a regular player takes team 0 and marks it", kTeam, {}, {}, 0, 0, 50, "de", 0,
         {{"**", 0}, {}}},
        {"equal counts: a bot takes team 0 and marks nothing", kTeam, {}, {}, 1, 1, 950, "de", 0, {{}, {}}},
        {"a special country claims the empty team with its code", kTeam, {"**", 1}, {}, 1, 0, 50, "ru", 1,
         {{"**", 1}, {"ru", 0}}},
        {"a special country takes the first team open to it, before its compatriots'", kTeam, {}, {"ru", 1}, 0, 1,
         50, "ru", 0, {{"ru", 0}, {"ru", 1}}},
        {"a regular player is barred from a special country's team", kTeam, {"**", 2}, {"ru", 1}, 2, 1, 50, "de", 0,
         {{"**", 2}, {"ru", 1}}},
        {"a regular player takes the other team while it is open", kTeam, {}, {"ru", 1}, 0, 1, 50, "de", 0,
         {{"**", 0}, {"ru", 1}}},
        {"no team of a special country's own and both marked", kTeam, {"**", 1}, {"kz", 1}, 1, 1, 50, "ru", -1,
         {{"**", 1}, {"kz", 1}}},
        {"deathmatch: team 0 and the countries stay empty", kDeathmatch, {}, {}, 2, 0, 50, "ru", 0, {{}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetMode(c.mode);
        // Vehicles of the case before would count towards the teams, and Room hands out the same
        // ids again.
        BattleState::allVehicles.clear();
        // With "kz" special as well, a team can belong to a special country other than the
        // newcomer's.
        MatchMaker::specialCountries = {"ru", "kz"};
        Room(c.first, c.second, 0, c.players0, 0, c.players1);
        MatchMaker matchMaker;
        EXPECT_EQ(matchMaker.GetTeamForNewPlayer(Newcomer(c.newcomer, c.country)), c.team);
        // Compared in every case, so a refusal or a bot's choice that changed the marks would show
        // up too.
        EXPECT_EQ(Teams(), c.after);
    }
}

TEST_F(MatchMakerTeamsTest, AFullTeamMakesRoomByRemovingABotAboveTheLeastBotCount) {
    // Team 0 is full with 3 players and 2 bots, team 1 with 5 players. The "bcn" of 4 is above the
    // least count of 3 although only two bots stand here, so the limit goes by the property and
    // not by the vehicles.
    Room({"**", 5}, {"**", 5}, 4, 3, 2, 5);
    MatchMaker matchMaker;
    EXPECT_EQ(matchMaker.GetTeamForNewPlayer(Newcomer(60, "de")), 0);
    // The bot's removal is looked for only after a frame has passed.
    Frames(1);
    EXPECT_FALSE(BattleState::allVehicles.contains(900));
    // One place is enough for one newcomer, so the second bot stays.
    EXPECT_TRUE(BattleState::allVehicles.contains(901));
    EXPECT_FALSE(log.ContainsPart(LogLevel::Error, "Only master"));
}

TEST_F(MatchMakerTeamsTest, AtTheLeastBotCountAFullRoomRefuses) {
    // Same vehicles as in the test above; only the bot count drops from 4 to 3, which is no longer
    // above the minimum.
    Room({"**", 5}, {"**", 5}, 3, 3, 2, 5);
    MatchMaker matchMaker;
    EXPECT_EQ(matchMaker.GetTeamForNewPlayer(Newcomer(60, "de")), -1);
    Frames(1);
    EXPECT_EQ(BattleState::allVehicles.size(), 10u);
}

TEST_F(MatchMakerTeamsTest, RoomsWithoutOrWithBrokenCountries) {
    MatchMaker matchMaker;
    // The room of the fixture was made without "cntr".
    EXPECT_EQ(matchMaker.GetTeamForNewPlayer(Newcomer(60, "de")), 0);
    // One entry where two teams are needed: a player is refused with an error line.
    net::Network::SetRoomProperties({{"cntr", net::ObjectArray{RoomCountryInfo().ToValue()}}});
    Run(0.1);
    EXPECT_EQ(matchMaker.GetTeamForNewPlayer(Newcomer(61, "de")), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Incorrect RoomCountryInfo[] length"));
    EXPECT_EQ(matchMaker.GetTeamForNewPlayer(Newcomer(950, "de")), 0);  // bots need no countries
    // A number in place of the list takes another error path than a list of the wrong length, but
    // refuses the player just the same.
    net::Network::SetRoomProperties({{"cntr", 5}});
    Run(0.1);
    EXPECT_EQ(matchMaker.GetTeamForNewPlayer(Newcomer(62, "de")), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RoomCountryInfo[] is NULL"));
    // A missing list counts as having empty teams, while two teams that both carry a code do not.
    EXPECT_TRUE(MatchMaker::EmptyTeamsPresent(nullptr));
    const std::vector<RoomCountryInfo> marked{{"**", 1}, {"ru", 1}};
    EXPECT_FALSE(MatchMaker::EmptyTeamsPresent(&marked));
}

TEST_F(MatchMakerTeamsTest, OutsideARoomNoBotIsKicked) {
    net::Network::LeaveRoom();
    Run(0.1);
    SpawnBot(900, 0);
    // Outside a room the count is -1, not 0, and the kick reports failure although a bot stands in
    // team 0.
    EXPECT_EQ(MatchMaker::TotalBotsInThisRoom(), -1);
    EXPECT_FALSE(MatchMaker::KickBotFromTeam(0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MatchMaker.TotalBotsInThisRoom: not in a room"));
}

// ---- platoon rooms ----

TEST_F(MatchMakerTeamsTest, PlatoonMembersPlayInTeamZeroOthersInTeamOneBotsInTheSmaller) {
    net::Network::SetRoomProperties({{"bcn", 0}});
    Run(0.1);
    // The list is sent as JSON text. It holds 7, the id of the platoon set below, which is what
    // makes the peer a member.
    peer->SetProperties({{"pl", "[3, 7]"}});
    Run(0.1);
    const std::int32_t member = peer->Actor();
    PlatoonMatchMaker matchMaker;
    matchMaker.SetPlatoonThatCreatedThisRoom(PlatoonMatchMaker::Platoon{7, 2});
    EXPECT_EQ(matchMaker.GetTeamForNewPlayer(Newcomer(member, "de")), 0);
    // The local player is in the room, but this test gives it no platoon list, so it goes to the
    // other side.
    EXPECT_EQ(matchMaker.GetTeamForNewPlayer(Newcomer(net::Network::LocalPlayer().ActorNumber, "de")), 1);
    EXPECT_EQ(matchMaker.GetTeamForNewPlayer(Newcomer(77, "de")), 1);  // no such player
    Spawn(1, 0);
    // One vehicle against none sends the bot to team 1; after the next spawn the teams are level
    // and the tie goes to team 0.
    EXPECT_EQ(matchMaker.GetTeamForNewPlayer(Newcomer(950, "de")), 1);
    Spawn(2, 1);
    EXPECT_EQ(matchMaker.GetTeamForNewPlayer(Newcomer(951, "de")), 0);
    // Countries play no part in platoon rooms.
    EXPECT_EQ(net::Network::CurrentRoom()->CustomProperties.Find("cntr"), nullptr);

    // Ids 3 to 6 join id 1 and fill team 0 with five. The member is refused rather than sent to
    // team 1, which still has room.
    for (std::int32_t id = 3; id < 7; ++id) Spawn(id, 0);
    EXPECT_EQ(matchMaker.GetTeamForNewPlayer(Newcomer(member, "de")), -1);
}

TEST_F(MatchMakerTeamsTest, PlatoonIdsComeFromThePlayersJsonList) {
    struct Case {
        net::Value pl;
        std::vector<std::int32_t> ids;
    };
    // Text that is no JSON list gives no ids, and neither does a property that is no text. Inside
    // a list a wrong element is skipped and the others are kept, so [1,"x",2] gives 1 and 2.
    const Case cases[] = {{"[12,40]", {12, 40}}, {"", {}}, {"not json", {}}, {"{\"a\":1}", {}},
                          {"[1,\"x\",2]", {1, 2}}, {5, {}}};
    for (const Case& c : cases) {
        net::Player player;
        player.CustomProperties.Set("pl", c.pl);
        EXPECT_EQ(PlatoonMatchMaker::PlatoonIdsOf(player), c.ids);
    }
    EXPECT_TRUE(PlatoonMatchMaker::PlatoonIdsOf(net::Player{}).empty());
}

}  // namespace
