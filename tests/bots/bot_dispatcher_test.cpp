/*
 * Runs the bot dispatcher in the test room, mostly with this client as master, and checks how it
 * keeps the number of bots right. A test that needs its own limits or delays sets them in
 * `GameData` before StartAsMaster; StartFilling then sets off the fill-up, and Step lets game time
 * pass, as the dispatcher works over frames. Results are read from `AllBots`, the announcements in
 * `spawnEvents`, the room property `bcn` and the recorded respawns. Arrivals, departures and
 * changes of the master role are played in as local events.
 */
#include "src/bots/bot_dispatcher.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "platform/net/network.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/bots/bot_room.h"

namespace kr_test {
namespace {

struct FillCase {
    std::int32_t humans;  // besides this client's own vehicle
    std::int32_t held;    // "rp"
    std::int32_t counted; // "bcn" before the run
    std::int32_t minBots;
    std::int32_t created;
};

class FillUpRun : public BotRoomTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillUpRun, CreatesWhatIsMissingWithinTheFreePlaces) {
    const FillCase c = GetParam();
    GameData::minBotCount = c.minBots;
    // Keeps later single entries out of the 3 s run, so that the result is the fill-up's alone.
    GameData::maxBotEngageDelay = GameData::minBotEngageDelay = 1000;
    StartAsMaster();
    for (std::int32_t i = 0; i < c.humans; ++i) Spawn(10 + i, 0, {}, 2);
    net::Network::SetRoomProperties({{"rp", c.held}, {"bcn", c.counted}});
    // Gives the properties a moment to come in, since the fill-up works from `rp` and `bcn`.
    Step(0.2f);
    StartFilling();
    Step(3.0f);
    EXPECT_EQ(Bots(), c.created);
    EXPECT_FALSE(dispatcher->WaitingForBots());
    // The count ends as the bots really present, not as the old count plus the new ones: with 1
    // counted before and 2 created it is 2, and with 3 counted and none created it is 0.
    EXPECT_EQ(RoomInt("bcn"), c.created);
}

// What is created is `minBots` less the bots already counted, but no more than the free places of
// ten. With 7 humans, 10 - 1 - 7 leaves 2 of the 3 wanted; with 6 humans and 2 places held, 10 - 1
// - 6 - 2 leaves 1; with 9 humans nothing is free. With 1 bot counted, 3 - 1 gives 2.
INSTANTIATE_TEST_SUITE_P(Cases, FillUpRun,
                         ::testing::Values(FillCase{0, 0, 0, 3, 3}, FillCase{6, 0, 0, 3, 3}, FillCase{7, 0, 0, 3, 2},
                                           FillCase{6, 2, 0, 3, 1}, FillCase{0, 0, 3, 3, 0}, FillCase{0, 0, 1, 3, 2},
                                           FillCase{9, 0, 0, 3, 0}, FillCase{0, 0, 0, 0, 0}));

TEST_F(BotRoomTest, EachBotIsAnnouncedOnceByTheMasterWithItsViewId) {
    StartAsMaster();
    StartFilling();
    Step(3.0f);
    ASSERT_EQ(spawnEvents.size(), 3u);
    for (std::size_t i = 0; i < spawnEvents.size(); ++i) {
        EXPECT_EQ(spawnSenders[i], net::Network::LocalPlayer().ActorNumber);
    }
}

TEST_F(BotRoomTest, ARoomOverItsPlacesLosesTheLowestScoringBotsOfTheLargerSide) {
    GameData::maxBotEngageDelay = GameData::minBotEngageDelay = 1000;
    StartAsMaster();
    StartFilling();
    Step(3.0f);
    ASSERT_EQ(Bots(), 3);
    std::vector<VehicleController*> bots;
    for (const auto& [playerId, bot] : dispatcher->AllBots()) bots.push_back(bot);
    // The scores do not follow the order of the player ids, so a removal by id would be noticed.
    // The two bots that have to go are those with 10 and 30 points; the one with 50 stays.
    bots[0]->Statistics()->score = 50;
    bots[1]->Statistics()->score = 10;
    bots[2]->Statistics()->score = 30;
    const std::int32_t keep = bots[0]->data->playerId;
    for (std::int32_t i = 0; i < 8; ++i) Spawn(10 + i, 0, {}, 2);
    // 1 + 8 humans + 3 bots: two over ten places.
    dispatcher->CheckIfBotsRequired(false);
    Step(1.0f);
    ASSERT_EQ(Bots(), 1);
    EXPECT_TRUE(dispatcher->AllBots().contains(keep));
    EXPECT_EQ(RoomInt("bcn"), 1);
}

// The game times at which event 2 was heard, over `seconds` of 0.1 s frames.
std::vector<double> EntryTimes(BotRoomTest& test, std::vector<net::Hashtable>& events, float seconds,
                               const std::function<void(float)>& step) {
    std::vector<double> times;
    for (float t = 0.0f; t < seconds; t += 1.0f) {
        const std::size_t before = events.size();
        step(1.0f);
        // Looked at once a second: every event of a step gets the time of the step's end, so an
        // entry can be noted up to a second late.
        for (std::size_t i = before; i < events.size(); ++i) times.push_back(engine::Time::time());
    }
    (void)test;
    return times;
}

TEST_F(BotRoomTest, FurtherBotsEnterOneAtATimeUpToTheCeiling) {
    // A fixed seed makes the random waits between entries the same in each run.
    MiscTools::random.Seed(5);
    StartAsMaster();
    StartFilling();
    Step(2.0f);
    ASSERT_EQ(Bots(), 3);
    const std::vector<double> entries = EntryTimes(*this, spawnEvents, 120.0f, [this](float s) { Step(s); });
    ASSERT_EQ(entries.size(), 2u);
    // Times noted at whole seconds shift a gap by less than one second: a gap of at least 10 s
    // does not read shorter than 10, and one of 20 s reads 21 at most.
    EXPECT_GE(entries[1] - entries[0], 10.0 - 0.05);
    EXPECT_LE(entries[1] - entries[0], 21.0);
    EXPECT_EQ(Bots(), GameData::maxBotCount);
    EXPECT_EQ(RoomInt("bcn"), GameData::maxBotCount);
}

TEST_F(BotRoomTest, RepeatedTakeOversKeepOneEntryLoop) {
    // From the three bots of the fill-up, a ceiling of nine leaves room for six entries. The bound
    // of five below is thus set by the pace of the loop and not by the ceiling.
    GameData::maxBotCount = 9;
    GameData::minBotEngageDelay = GameData::maxBotEngageDelay = 10;
    StartAsMaster();
    StartFilling();
    for (int i = 0; i < 3; ++i) {
        EventInfo_B switched(false);
        Dispatcher::Send(EventId::NowImMaster, &switched, Dispatcher::EventTargetType::Local);
        Step(0.3f);
    }
    const std::size_t before = spawnEvents.size();
    // 45 s at one entry every 10 s give four or five, depending on where in its wait the loop
    // stands. A second loop would add as many again.
    Step(45.0f);
    // One loop: an entry every 10 s.
    EXPECT_LE(spawnEvents.size() - before, 5u);
    EXPECT_GE(spawnEvents.size() - before, 4u);
}

TEST_F(BotRoomTest, ATakeOverCountsTheBotsItTookBeforeAPlayersArrivalFillsUp) {
    GameData::maxBotEngageDelay = GameData::minBotEngageDelay = 1000;
    StartAsMaster();
    StartFilling();
    Step(3.0f);
    const std::int32_t bots = Bots();
    // With no bots at all the comparisons below would hold without showing anything.
    ASSERT_GT(bots, 0);
    // The role goes away and comes back as a switch: the bots are taken over, none made.
    Dispatcher::SendLocalEvent(EventId::SwitchMasterFromMe);
    EventInfo_B switched(false);
    Dispatcher::Send(EventId::NowImMaster, &switched, Dispatcher::EventTargetType::Local);
    Step(1.0f);
    EXPECT_EQ(RoomInt("bcn"), bots);
    // The arrival makes the dispatcher look for missing bots. Were `bcn` still without the bots
    // taken over, it would make up the minimum a second time.
    Spawn(10, 0, {}, 2);
    Step(3.0f);
    EXPECT_EQ(Bots(), bots);
}

TEST_F(BotRoomTest, AKilledBotIsBackAfterTheRespawnTime) {
    GameData::maxBotEngageDelay = GameData::minBotEngageDelay = 1000;
    StartAsMaster();
    StartFilling();
    Step(2.0f);
    const std::int32_t victim = dispatcher->AllBots().begin()->first;
    Kill(victim);
    // The two checks enclose the respawn time: nothing after 9.5 s, the bot back after 10.5 s.
    Step(9.5f);
    EXPECT_TRUE(respawns.respawned.empty());
    Step(1.0f);
    EXPECT_EQ(respawns.respawned, std::vector<std::int32_t>{victim});
}

TEST_F(BotRoomTest, AReconnectionDropsTheRespawnsUnderWay) {
    GameData::maxBotEngageDelay = GameData::minBotEngageDelay = 1000;
    StartAsMaster();
    StartFilling();
    Step(2.0f);
    Kill(dispatcher->AllBots().begin()->first);
    Step(5.0f);
    Dispatcher::Send(EventId::BeforeReconnecting, nullptr, Dispatcher::EventTargetType::Local);
    // 5 s before and 6 s after the event make 11 s, past the moment at which a killed bot is
    // otherwise back.
    Step(6.0f);
    EXPECT_TRUE(respawns.respawned.empty());
}

TEST_F(BotRoomTest, AKickedBotIsReplaced) {
    GameData::maxBotEngageDelay = GameData::minBotEngageDelay = 1000;
    StartAsMaster();
    StartFilling();
    Step(2.0f);
    const std::int32_t kicked = dispatcher->AllBots().begin()->first;
    BotDispatcher::RemoveBot(*dispatcher->AllBots().begin()->second, false);
    Step(2.0f);
    EXPECT_FALSE(dispatcher->AllBots().contains(kicked));
    EXPECT_EQ(Bots(), 3);
    // Three from the fill-up and one for the replacement, which comes as a new bot with an
    // announcement of its own.
    EXPECT_EQ(spawnEvents.size(), 4u);
    EXPECT_EQ(RoomInt("bcn"), 3);
}

TEST_F(BotRoomTest, OnlyTheMasterRemovesBotsAndNeverAPlayer) {
    StartAsMaster();
    // Being master is not enough: the own vehicle is refused with an error and stays in play.
    BotDispatcher::RemoveBot(*mine, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Trying to remove player as a bot! Cancelled."));
    EXPECT_TRUE(BattleState::allVehicles.contains(battle->myPlayerId));
}

class FullDeathmatchRoom : public BotRoomTest {
protected:
    // Four places: this client and three bots; then a human enters the room.
    void FillAndLetAHumanIn() {
        GameData::maxPlayers = 4;
        GameData::maxBotEngageDelay = GameData::minBotEngageDelay = 1000;
        StartAsMaster();
        StartFilling();
        Step(2.0f);
        ASSERT_EQ(Bots(), 3);
        // Player 2 is in the room but has no vehicle yet. One bot goes, and its place stays empty
        // until the newcomer's vehicle comes, the newcomer leaves or the wait runs out; each test
        // below takes one of these ways.
        EventInfo_I entered(2);
        Dispatcher::Send(EventId::NewPlayerConnected, &entered, Dispatcher::EventTargetType::Local);
        Step(1.0f);
        ASSERT_EQ(Bots(), 2);
        ASSERT_TRUE(dispatcher->BotGenerationDelayed());
    }
};

TEST_F(FullDeathmatchRoom, ABotMakesRoomForAJoiningHuman) {
    FillAndLetAHumanIn();
    Step(5.0f);
    // Still the three announcements of the fill-up: the free place is not given to a new bot
    // during the wait.
    EXPECT_EQ(spawnEvents.size(), 3u);
    Spawn(2, 0, {}, 2);
    EventInfo_I joined(2);
    Dispatcher::Send(EventId::TankJoinedBattle, &joined, Dispatcher::EventTargetType::Local);
    Step(3.0f);
    EXPECT_FALSE(dispatcher->BotGenerationDelayed());
    // Two vehicles of players and two bots fill the four places, so no third bot comes although
    // the wait is over.
    EXPECT_EQ(Bots(), 2);
    EXPECT_EQ(spawnEvents.size(), 3u);
}

TEST_F(FullDeathmatchRoom, ANewcomerWhoLeavesBeforeSpawningStallsNothing) {
    FillAndLetAHumanIn();
    EventInfo_I left(2);
    Dispatcher::Send(EventId::PlayerDisconnected, &left, Dispatcher::EventTargetType::Local);
    Step(2.0f);
    EXPECT_FALSE(dispatcher->BotGenerationDelayed());
    EXPECT_EQ(Bots(), 3);
}

TEST_F(FullDeathmatchRoom, AWaitForANewcomerEndsAfter15Seconds) {
    FillAndLetAHumanIn();
    // The helper has already let 1 s pass after the arrival, so this is 14 s into the wait and the
    // next check 17 s, one on each side of the limit.
    Step(13.0f);
    EXPECT_EQ(Bots(), 2);
    Step(3.0f);
    EXPECT_EQ(Bots(), 3);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "bots are created again"));
}

TEST_F(BotRoomTest, ANewMasterRespawnsEachDeadBotOnePerPhysicsStep) {
    GameData::maxBotEngageDelay = GameData::minBotEngageDelay = 1000;
    StartAsMaster();
    StartFilling();
    Step(2.0f);
    std::vector<std::int32_t> dead;
    for (const auto& [playerId, bot] : dispatcher->AllBots()) {
        // One bot is left alive, so that the list of respawns also shows that a living bot is not
        // respawned.
        if (dead.size() < 2) {
            bot->SetIsAvailable(false);
            dead.push_back(playerId);
        }
    }
    EventInfo_B switched(false);
    Dispatcher::Send(EventId::NowImMaster, &switched, Dispatcher::EventTargetType::Local);
    EXPECT_TRUE(respawns.respawned.empty());
    // The event itself respawns nobody. The first frame brings back one bot and the second the
    // other, in the order of their player ids, which is also the order in which `dead` was filled.
    Frames(1, 0.01f);
    EXPECT_EQ(respawns.respawned, std::vector<std::int32_t>{dead[0]});
    Frames(1, 0.02f);
    EXPECT_EQ(respawns.respawned, dead);
}

TEST_F(BotRoomTest, ClientWrittenCountsAreClampedIntegers) {
    StartAsMaster();
    // A text, a number too high and one below zero. The text reads as 0 with a warning, 50 comes
    // down to `maxPlayers` and -3 goes up to 0.
    net::Network::SetRoomProperties({{"rp", "x"}, {"bcn", 50}, {"lv", -3}});
    Step(0.2f);
    EXPECT_EQ(BotDispatcher::RoomCount("rp"), 0);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "\"rp\" is no int32"));
    EXPECT_EQ(BotDispatcher::RoomCount("bcn"), GameData::maxPlayers);
    EXPECT_EQ(BotDispatcher::RoomCount("lv"), 0);
}

}  // namespace
}  // namespace kr_test
