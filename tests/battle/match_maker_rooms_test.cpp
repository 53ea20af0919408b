// The room search of both matchmakers against the lobby list of the in-process test room, whose
// rooms scripted peers make and fill.
#include "src/battle/match_maker.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/binder.h"
#include "platform/di/context.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "src/battle/platoon_match_maker.h"
#include "src/battle/platoon_membership.h"
#include "src/bots/bot_dispatcher.h"
#include "src/core/i_logger.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "platform/render/quality_settings.h"
#include "tests/battle/join_reports.h"
#include "tests/battle/matchmaking_setup.h"
#include "tests/testing/value_scope.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using engine::LogLevel;

constexpr std::int32_t kMap = 801;
constexpr std::int32_t kTeamMode = 2;
constexpr std::int32_t kDeathmatchMode = 1;

// A room as its creator lists it: players, the lobby properties and the two teams of "cntr"
// (made when listed, as the record's type is registered by then).
struct Listing {
    std::string name;
    // Includes the creator: List() makes the room with one peer and lets players - 1 others join.
    int players = 1;
    net::Hashtable properties;
    bool open = true;
    std::array<RoomCountryInfo, 2> teams{};
};

// The value of "cntr": an array of two team records in a fixed order. Without arguments both are
// default records, as in a newly created room.
net::Value Teams(RoomCountryInfo first = {}, RoomCountryInfo second = {}) {
    return net::ObjectArray{first.ToValue(), second.ToValue()};
}

// The properties a room needs to be readable, apart from "cntr", which List() adds from the
// listing's teams.
net::Hashtable Props(std::int32_t level, std::int32_t gameMode) {
    return {{"mp", kMap}, {"lv", level}, {"gm", gameMode}, {"rp", 0}, {"bcn", 0}};
}

// Takes the table by value, so calls can be nested to set several keys and the caller's table
// stays as it was.
net::Hashtable With(net::Hashtable properties, const char* key, net::Value value) {
    properties.Set(key, std::move(value));
    return properties;
}

// Keeps the table's own order, and the tests compare that order as well as the names.
std::vector<std::string> Keys(const net::Room& room) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : room.CustomProperties) keys.push_back(key);
    return keys;
}

// A verbose channel that keeps its lines.
class KeptLines : public KR::ILogger {
public:
    bool IsVerboseEnabled() const override { return true; }
    bool IsLogEnabled() const override { return true; }
    bool IsWarningEnabled() const override { return true; }
    bool IsErrorEnabled() const override { return true; }
    // The four severities share one list in call order, so a comparison of the whole list also
    // notices an unexpected warning or error.
    void Verbose(std::string_view message) override { lines.emplace_back(message); }
    void Log(std::string_view message) override { lines.emplace_back(message); }
    void Warning(std::string_view message) override { lines.emplace_back(message); }
    void Error(std::string_view message) override { lines.emplace_back(message); }
    std::vector<std::string> lines;
};

// Membership as the matchmaker asks for it. The list starts empty, which means the player belongs
// to no platoon until a test fills it.
class MyPlatoons : public PlatoonMembership {
public:
    std::vector<std::int32_t> MyPlatoonIds() const override { return ids; }
    std::vector<std::int32_t> ids;
};

class MatchMakerRoomsTest : public kr_test::VehicleTest {
protected:
    // The rules and countries set here and the bots' weights a draw sets go with the test.
    kr_test::ValueScope<std::optional<std::vector<MatchmakerRule>>> rules{MatchMaker::matchmakerRules};
    kr_test::ValueScope<std::set<std::string>> countries{MatchMaker::specialCountries};
    kr_test::ValueScope<std::map<BotBehaviours, std::int32_t>> botWeights{BotDispatcher::botTypePriorities};

    MatchMakerRoomsTest() {
        // Comes first because the team records can be turned into network values only once their
        // type is registered.
        GameData::NetSerializersRegistration();
        kr_test::MatchmakingGarage(5, 0);
        // One rule with a chance of 100 for the normal room, so the search does not depend on luck
        // and the vehicle's own group is drawn.
        kr_test::MatchmakingRules(R"([{"battlesLimit": 1000, "normalRoomChance": 100}])");
        ProfileInfo::level = 20;
        // "de" is not among the special countries set below, so the player counts for the side
        // listed as "**" and not for "ru".
        ProfileInfo::countryCode = "de";
        MatchMaker::specialCountries = {"ru"};
        // A room is full at 10 busy places, and the minimum of 3 bots is counted among them.
        // Outside platoons a room is therefore closed from 7 players on, since 7 + 3 = 10.
        GameData::maxPlayers = 10;
        GameData::isBotsEnabled = true;
        GameData::minBotCount = 3;
        SetMode(kTeamMode);
        UpwardLink<PlatoonMembership>::Install(&platoons);
        // The search works only inside the lobby; the short run lets the connection get there
        // before a test starts.
        net::Network::Connect("v1");
        Run(0.1);
    }
    // The link refers to a member of this fixture, so it is cleared before that member is
    // destroyed.
    ~MatchMakerRoomsTest() override { UpwardLink<PlatoonMembership>::Install(nullptr); }

    void List(const std::vector<Listing>& rooms) {
        for (const Listing& listing : rooms) {
            net::RoomOptions options;
            options.IsOpen = listing.open;
            options.CustomRoomProperties = listing.properties;
            options.CustomRoomProperties.Set("cntr", Teams(listing.teams[0], listing.teams[1]));
            // Every property is listed for the lobby, because a search from outside the room sees
            // only the listed ones.
            for (const auto& [key, value] : options.CustomRoomProperties) {
                options.CustomRoomPropertiesForLobby.push_back(key);
            }
            // The creator must have made the room before the others can join it by name, hence the
            // run that follows. The peers' names are built from the room's name and a number and
            // so stay distinct.
            room.AddPeer(listing.name + "#0", "app", "v1").CreateRoom(listing.name, options);
            Run(0.05);
            for (int i = 1; i < listing.players; ++i) {
                room.AddPeer(listing.name + "#" + std::to_string(i), "app", "v1").JoinRoom(listing.name);
            }
            Run(0.05);
        }
    }

    // A platoon matchmaker made by the injector, as the battle binds it, whose verbose lines `lines` keeps.
    PlatoonMatchMaker& LoggedPlatoonMatchMaker() {
        // The logger is bound under the id of the matchmaker's channel, and before the context is
        // completed, so the injector can supply it when the matchmaker is made.
        context.Bind<KR::ILogger>().FromInstance(lines).WithId(PlatoonMatchMaker::kLogChannel);
        context.Bind<IMatchMaker>().To<PlatoonMatchMaker>().AsTransient();
        context.Complete();
        // The member keeps the transient object alive, so the returned reference stays valid as
        // long as the fixture.
        made = std::dynamic_pointer_cast<PlatoonMatchMaker>(context.Resolve<IMatchMaker>());
        EXPECT_NE(made, nullptr);
        return *made;
    }

    MyPlatoons platoons;
    std::shared_ptr<KeptLines> lines = std::make_shared<KeptLines>();
    di::Context context;
    std::shared_ptr<PlatoonMatchMaker> made;
};

struct SelectCase {
    // Also identifies the case: the test compares this text to find the one row that must log an
    // error.
    const char* what;
    std::int32_t gameMode;
    std::int32_t vehicleGroup;
    std::vector<Listing> rooms;
    const char* chosen;  // "" for none
    std::int32_t count;
    // This default and the next repeat the fixture's values, so a row names them only where it
    // differs.
    int minBotCount = 3;
    std::int32_t playerLevel = 20;
};

// What the discovered test's name shows of its case.
void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.what; }

// The minimum number of bots takes places even if the room has none yet: 5 players + 1 held seat +
// 4 bots = 10, which is full. Bots above the minimum are left out of the shown count, so 6 players
// and 5 bots with a minimum of 3 give 6 + 3 = 9.
std::vector<SelectCase> SelectCases() {
    // In the team rows my side is "**". "even" has it 3 to 1 ahead and "behind" 1 to 4 short, so
    // "behind" wins in spite of its extra player. "closed" has 6 + 3 = 9 busy places, so it is
    // refused for its five "**" players and not for lack of room. The unreadable room holds its
    // map as the text "801" instead of a number.
    return {
        {"5 players and 1 held seat with 4 bots at least are 10 busy places", kTeamMode, 3,
         {{"full", 5, With(Props(3, kTeamMode), "rp", 1)}}, "", 0, 4},
        {"6 players and 5 bots show 9", kTeamMode, 3, {{"bots", 6, With(Props(3, kTeamMode), "bcn", 5)}}, "bots", 9},
        {"the drawn group is the vehicle's", kTeamMode, 3,
         {{"two", 1, Props(2, kTeamMode)}, {"three", 2, Props(3, kTeamMode)}, {"four", 1, Props(4, kTeamMode)}}, "three", 2},
        {"a sandbox vehicle sees only the sandbox group", kTeamMode, 1,
         {{"one", 1, Props(1, kTeamMode)}, {"sandbox", 3, Props(100, kTeamMode)}}, "sandbox", 3, 3, 6},
        {"outside team battles the emptiest room", kDeathmatchMode, 3,
         {{"busy", 3, Props(3, kDeathmatchMode)}, {"calm", 1, Props(3, kDeathmatchMode)}}, "calm", 1},
        {"in team battles the room where my side is smallest against the other", kTeamMode, 3,
         {{"even", 4, Props(3, kTeamMode), true, {{{"**", 3}, {"ru", 1}}}},
          {"behind", 5, Props(3, kTeamMode), true, {{{"**", 1}, {"ru", 4}}}}},
         "behind", 5},
        {"a full team of my country closes the room", kTeamMode, 3,
         {{"closed", 6, Props(3, kTeamMode), true, {{{"**", 5}, {"ru", 1}}}}}, "", 0},
        {"platoon rooms are never offered", kTeamMode, 3, {{"platoon", 1, With(Props(3, kTeamMode), "pl", 7)}}, "", 0},
        {"closed rooms, other maps and other modes are not offered", kTeamMode, 3,
         {{"shut", 1, Props(3, kTeamMode), false},
          {"elsewhere", 1, With(Props(3, kTeamMode), "mp", 802)},
          {"deathmatch", 1, Props(3, kDeathmatchMode)}},
         "", 0},
        {"an unreadable room is skipped", kTeamMode, 3,
         {{"bad", 1, With(Props(3, kTeamMode), "mp", "801")}, {"good", 2, Props(3, kTeamMode)}}, "good", 2},
    };
}

class SelectNewRoomTest : public MatchMakerRoomsTest, public testing::WithParamInterface<SelectCase> {};

TEST_P(SelectNewRoomTest, OverListedRooms) {
    const SelectCase& c = GetParam();
    SCOPED_TRACE(c.what);
    // The case's settings replace the fixture's before the rooms are listed and searched.
    SetMode(c.gameMode);
    GameData::minBotCount = c.minBotCount;
    ProfileInfo::level = c.playerLevel;
    List(c.rooms);
    MatchMaker matchMaker;
    // A starting value that no case expects, so the comparison fails if the search leaves the
    // count unwritten.
    std::int32_t count = -5;
    const auto chosen = matchMaker.SelectNewRoom(kMap, false, count, c.vehicleGroup);
    EXPECT_EQ(chosen.value_or(""), c.chosen);
    EXPECT_EQ(count, c.count);
    // The search ran with createIfNeeded false, so even the rows that find nothing must not leave
    // the player in a new room.
    EXPECT_EQ(net::Network::CurrentRoom(), nullptr);
    const bool unreadable = std::string(c.what) == "an unreadable room is skipped";
    // Checked in both directions: the error must appear for the unreadable room and must be absent
    // in all the other cases.
    EXPECT_EQ(log.Contains(LogLevel::Error, "MatchMaker.SelectNewRoom: room has invalid parameters. Skipping."),
              unreadable);
}

// The cases are named by index, because their descriptions contain spaces, which test names may
// not.
INSTANTIATE_TEST_SUITE_P(Table, SelectNewRoomTest, testing::ValuesIn(SelectCases()),
                         [](const testing::TestParamInfo<SelectCase>& info) { return std::to_string(info.index); });

TEST_F(MatchMakerRoomsTest, OutsideTheLobbyThereIsNoRoomAndCountMinusOne) {
    List({{"r", 1, Props(3, kTeamMode)}});
    // Being in a room of one's own means having left the lobby. The listed room would fit, yet
    // neither matchmaker may offer it or create another.
    ASSERT_TRUE(net::Network::CreateRoom("mine", {}));
    Run(0.1);
    MatchMaker matchMaker;
    std::int32_t count = 0;
    EXPECT_FALSE(matchMaker.SelectNewRoom(kMap, true, count, 3));
    EXPECT_EQ(count, -1);
    PlatoonMatchMaker platoon;
    // Reset, so that the -1 below has to come from the platoon matchmaker and not from the call
    // before.
    count = 0;
    EXPECT_FALSE(platoon.SelectNewRoom(kMap, true, count, 3));
    EXPECT_EQ(count, -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SelectNewRoom: not inside lobby, returning"));
}

TEST_F(MatchMakerRoomsTest, WithoutARoomOneIsCreatedClosedWithTheFourteenPropertiesAndReportedAsAJoin) {
    MatchMaker matchMaker;
    std::int32_t count = -5;
    // Has to exist before the search, which sends the join reports while it runs.
    kr_test::JoinReports reports;
    // Nothing is returned although a room is on its way: the creation is only requested here, and
    // the room becomes the current one after the messages have run.
    EXPECT_FALSE(matchMaker.SelectNewRoom(kMap, true, count, 3));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(reports.lines,
              kr_test::JoinReports::Join("scnb_ug_arizona", "Team", 20, static_cast<int>(ProfileInfo::fuel),
                                         ProfileInfo::currentVehicle, render::QualitySettings::GetQualityLevel()));
    Run(0.1);
    const net::Room* created = net::Network::CurrentRoom();
    ASSERT_NE(created, nullptr);
    EXPECT_FALSE(created->Name.empty());
    EXPECT_FALSE(created->IsOpen);
    EXPECT_TRUE(created->IsVisible);
    EXPECT_EQ(created->MaxPlayers, 10);
    EXPECT_EQ(Keys(*created), (std::vector<std::string>{"lv", "mp", "gm", "rp", "cntr", "bcn", "ct", "nbr", "bc", "eid", "stake",
                                              "goldLeader", "awardPermission", "lm"}));
    EXPECT_EQ(created->PropertiesListedInLobby, (std::vector<std::string>{"mp", "lv", "gm", "rp", "cntr", "bcn"}));
    const net::Hashtable& p = created->CustomProperties;
    EXPECT_EQ(*p.Find("lv"), net::Value(3));
    EXPECT_EQ(*p.Find("mp"), net::Value(kMap));
    EXPECT_EQ(*p.Find("gm"), net::Value(kTeamMode));
    EXPECT_EQ(*p.Find("cntr"), Teams());
    // Only the type is compared for this key, not the value.
    EXPECT_EQ(p.Find("ct")->Type(), net::ValueType::Double);
    EXPECT_EQ(*p.Find("nbr"), net::Value(0.0));
    EXPECT_EQ(*p.Find("eid"), net::Value(1));
    EXPECT_EQ(*p.Find("awardPermission"), net::Value(false));
    EXPECT_EQ(*p.Find("lm"), net::Value(-1));

    // Asks for the options directly, because these two settings are not read from the created
    // room.
    const net::RoomOptions options = MatchMaker::NewRoomOptions(kMap, 3, std::nullopt);
    EXPECT_EQ(options.EmptyRoomTtl, 1);
    EXPECT_TRUE(options.DeleteNullProperties);
}

TEST_F(MatchMakerRoomsTest, ThePreviousRoomIsKeptWhileItsModeMatchesAndItHasPlaces) {
    // With the minimum of 3 bots "open" has 5 busy places and "full" has 10. "other" differs in
    // both mode and map, but it is the mode that rules it out.
    List({{"open", 2, Props(3, kTeamMode)},
          {"full", 7, Props(3, kTeamMode)},
          {"other", 1, With(Props(3, kDeathmatchMode), "mp", 999)},
          {"shut", 1, Props(4, kTeamMode), false}});
    MatchMaker matchMaker;
    EXPECT_EQ(matchMaker.SelectExistingRoom("open"), "open");
    EXPECT_EQ(matchMaker.SelectExistingRoom("full"), std::nullopt);
    EXPECT_EQ(matchMaker.SelectExistingRoom("other"), std::nullopt);
    EXPECT_EQ(matchMaker.SelectExistingRoom("shut"), "shut");  // openness and the map are not asked
    EXPECT_EQ(matchMaker.SelectExistingRoom("gone"), std::nullopt);
}

// ---- platoon rooms ----

TEST_F(MatchMakerRoomsTest, ThePlatoonsLessBusyRoomWinsAndOthersNeverDo) {
    // Three rooms have fewer players than "calm", but each fails on something else: another
    // platoon, no platoon at all, or another map.
    List({{"busy", 4, With(Props(2, kTeamMode), "pl", 7)},
          {"calm", 2, With(Props(2, kTeamMode), "pl", 7)},
          {"emptier", 1, With(Props(2, kTeamMode), "pl", 8)},
          {"plain", 1, Props(2, kTeamMode)},
          {"elsewhere", 1, With(With(Props(2, kTeamMode), "pl", 7), "mp", 802)}});
    PlatoonMatchMaker& matchMaker = LoggedPlatoonMatchMaker();
    // The first number is the platoon's id, matched against "pl"; the second is its level, which
    // becomes "lv" when a room is created.
    matchMaker.SetPlatoonThatCreatedThisRoom(PlatoonMatchMaker::Platoon{7, 2});
    std::int32_t count = 0;
    EXPECT_EQ(matchMaker.SelectNewRoom(kMap, false, count, 0), "calm");
    EXPECT_EQ(count, 2);
    // The lines show the order of the search. "elsewhere" is missing because rooms on other maps
    // are dropped before the check. The rest are tried from the fewest players up, and the search
    // stops at the first room that passes, so "busy" is never checked.
    EXPECT_EQ(lines->lines, (std::vector<std::string>{
                                "PlatoonMatchMaker.SelectNewRoom: map 801, platoon 7",
                                "PlatoonMatchMaker.SelectNewRoom CheckRoomInfo FAILED for room: "
                                "Room: 'emptier' visible,open 1/0 players. "
                                "customProps: {mp=801, lv=2, gm=2, rp=0, bcn=0, pl=8, cntr=[custom 82, custom 82]}",
                                "PlatoonMatchMaker.SelectNewRoom CheckRoomInfo FAILED for room: "
                                "Room: 'plain' visible,open 1/0 players. "
                                "customProps: {mp=801, lv=2, gm=2, rp=0, bcn=0, cntr=[custom 82, custom 82]}",
                                "PlatoonMatchMaker.SelectNewRoom CheckRoomInfo PASSED for room: "
                                "Room: 'calm' visible,open 2/0 players. "
                                "customProps: {mp=801, lv=2, gm=2, rp=0, bcn=0, pl=7, cntr=[custom 82, custom 82]}",
                            }));
    // The earlier room is kept while it still suits the platoon, even though a new search would
    // prefer "calm".
    EXPECT_EQ(matchMaker.SelectExistingRoom("busy"), "busy");
    EXPECT_EQ(matchMaker.SelectExistingRoom("emptier"), std::nullopt);
    EXPECT_EQ(matchMaker.SelectExistingRoom("plain"), std::nullopt);
}

TEST_F(MatchMakerRoomsTest, APlatoonRoomWithFiveMembersTakesNoMemberButNonMembersWhileThereIsRoom) {
    struct Case {
        int players;
        int plc;
        bool member;
        bool offered;
    };
    // Five is the limit for platoon members, counted in "plc", so a sixth is refused while places
    // are left. For others the room's 10 places decide, without the minimum of bots: 9 + 3 would
    // be over 10, yet the third row is offered.
    const Case cases[] = {{5, 5, true, false}, {4, 4, true, true}, {9, 5, false, true}, {10, 5, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << (c.member ? " member" : " non-member"));
        // The room belongs to platoon 7, so the player is a member only if 7 is among the ids.
        platoons.ids = c.member ? std::vector<std::int32_t>{3, 7} : std::vector<std::int32_t>{3};
        net::RoomInfo info;
        info.PlayerCount = c.players;
        info.CustomProperties = With(With(With(Props(2, kTeamMode), "pl", 7), "plc", c.plc), "cntr", Teams());
        // The room is built by hand and read directly, without a lobby. Reading fails if a needed
        // property is missing or of the wrong type, hence the assertion before it is used.
        const auto listed = ListedRoom::Read(info);
        ASSERT_TRUE(listed);
        PlatoonMatchMaker matchMaker;
        matchMaker.SetPlatoonThatCreatedThisRoom(PlatoonMatchMaker::Platoon{7, 2});
        EXPECT_EQ(matchMaker.RoomIsOpenForMe(*listed), c.offered);
    }
}

TEST_F(MatchMakerRoomsTest, APlatoonRoomIsCreatedAtThePlatoonsLevelWithItsIdAfterTheBotCountAndReportedAsAJoin) {
    PlatoonMatchMaker& matchMaker = LoggedPlatoonMatchMaker();
    matchMaker.SetPlatoonThatCreatedThisRoom(PlatoonMatchMaker::Platoon{7, 4});
    std::int32_t count = -5;
    kr_test::JoinReports reports;
    // The vehicle group passed is 1, but the room is created with level 4, that of the platoon.
    EXPECT_FALSE(matchMaker.SelectNewRoom(kMap, true, count, 1));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(reports.lines.size(), 5u);
    ASSERT_FALSE(lines->lines.empty());
    EXPECT_TRUE(lines->lines.back().starts_with("PlatoonMatchMaker.CreateRoom: {lv=4, mp=801, gm=2, rp=0, cntr=["))
        << lines->lines.back();
    Run(0.1);
    const net::Room* created = net::Network::CurrentRoom();
    ASSERT_NE(created, nullptr);
    // The platoon's two keys come directly after "bcn", and the rest follows as in an ordinary
    // room. Both are also listed for the lobby, where the other members' searches read them.
    EXPECT_EQ(Keys(*created), (std::vector<std::string>{"lv", "mp", "gm", "rp", "cntr", "bcn", "pl", "plc", "ct", "nbr", "bc",
                                              "eid", "stake", "goldLeader", "awardPermission", "lm"}));
    EXPECT_EQ(created->PropertiesListedInLobby,
              (std::vector<std::string>{"mp", "lv", "gm", "rp", "cntr", "bcn", "pl", "plc"}));
    EXPECT_EQ(*created->CustomProperties.Find("lv"), net::Value(4));
    EXPECT_EQ(*created->CustomProperties.Find("pl"), net::Value(7));
    // A new room starts without counted members, although its creator may belong to the platoon.
    EXPECT_EQ(*created->CustomProperties.Find("plc"), net::Value(0));
    EXPECT_FALSE(created->IsOpen);
}

}  // namespace
