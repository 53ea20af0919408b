/*
 * Drives the battle report client through whole battles against the devserver and checks what
 * arrives there. Events queue up in the client and go out in batches, 20 s of driven time apart; a
 * failed batch is retried after 2 s, and the end of a battle is sent without waiting for the
 * interval. The tests advance the clock with `RunUntilAttempts`, which returns once a post was
 * counted, and then pump until the batch or the callback shows up. Result fields come from the
 * answer to the batch that carries the end.
 */
#include "src/server/battle_server.h"

#include <gtest/gtest.h>

#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/profile_info.h"
#include "tests/server/battle_fixture.h"

namespace {

using kr_test::BattleTest;
using kr_test::Paths;
using Json = devserver::BattleRoutes::Json;

// The expected lists are in the order the client writes the fields, not alphabetical, so these
// checks rely on `Json` keeping insertion order.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST_F(BattleTest, AWholeBattleReportedInBatchesUpToItsResult) {
    StartServer();
    battle->PrepareToBattle();
    battle->Kill(501, 40);
    battle->Death(502);
    // Queued before the start: nothing goes without a battle id.
    Frames(30, 0.02f);
    // Prepares nothing here: a second `PrepareToBattle` would drop the two events queued above.
    ASSERT_TRUE(StartBattle(false, false));
    EXPECT_EQ(battle->battleId, 1);
    EXPECT_EQ(Attempts(), 0);

    const Json start = server->battle().Starts().at(0);
    EXPECT_EQ(Keys(start), (std::vector<std::string>{"tank", "room", "map", "mapId", "player", "level", "mode", "fuel",
                                                     "netVersion", "protocolVersion", "isCreateRoom",
                                                     "consumablesInBattle", "timeStarted", "ping"}));
    EXPECT_EQ(Keys(start["room"]), (std::vector<std::string>{"name", "maxPlayers", "isOpen", "isVisible", "summary"}));
    EXPECT_EQ(start["room"]["name"], "arena-1");
    // The room's "mp" value 3 goes out twice, as the number `mapId` and as the string `map`; "lv"
    // and "gm" become `level` and `mode`.
    EXPECT_EQ(start["mapId"], 3);
    EXPECT_EQ(start["map"], "3");
    EXPECT_EQ(start["level"], 2);
    EXPECT_EQ(start["mode"], 1);
    EXPECT_EQ(Keys(start["player"]), (std::vector<std::string>{"teamId", "isVip", "isNewbie", "level", "armor",
                                                               "damage", "rocketDamage", "rof", "ircmRof", "speed"}));
    EXPECT_EQ(start["player"]["teamId"], 1);
    // Vehicle parameters travel as strings. The fixture supplies armor and speed, and one it
    // leaves out, such as damage, is sent as "0".
    EXPECT_EQ(start["player"]["armor"], "150");
    EXPECT_EQ(start["player"]["speed"], "42.5");
    EXPECT_EQ(start["player"]["damage"], "0");
    EXPECT_EQ(start["netVersion"], "1.91");
    EXPECT_EQ(start["protocolVersion"], "room-7");
    // The pair {12, 2} from the fixture, id and amount, becomes a key and a string value.
    EXPECT_EQ(start["consumablesInBattle"], Json::parse(R"({"12": "2"})"));
    // -1 says the battle clock is not running yet; a start with a running clock sends 0.
    EXPECT_EQ(start["timeStarted"], -1);
    EXPECT_EQ(start["tank"]["tankId"], 1);

    // The first batch 20 s after the answer, with the early events in order.
    EXPECT_NEAR(RunUntilAttempts(1), 20.0f, 0.1f);
    // `Attempts` counts a post as soon as the server has recorded it, so the batch itself is
    // waited for separately.
    ASSERT_TRUE(Pump([&] { return Batches().size() == 1; }));
    const auto first = Batches().at(0);
    EXPECT_EQ(first.battleId, 1);
    ASSERT_EQ(first.events.size(), 2u);
    EXPECT_EQ(Paths(first), (std::vector<std::string>{"/battle/kill", "/battle/death"}));
    // Event ids run on through the whole battle, across batches: 0 and 1 here, 2 and 3 in the next
    // batch, 4 and 5 in the last.
    EXPECT_EQ(first.events[0]["eventId"], 0);
    EXPECT_EQ(first.events[1]["eventId"], 1);
    EXPECT_EQ(Keys(first.events[0]), (std::vector<std::string>{"victimId", "experience", "stats", "ping", "timestamp",
                                                               "timeInBattle", "timeInBattleNet", "path", "eventId"}));
    const Json& stats = first.events[0]["stats"];
    EXPECT_EQ(Keys(stats).front(), "odometer");
    // The space at the end is part of the key as it is sent; trimming it would change the report
    // format.
    EXPECT_EQ(Keys(stats).back(), "clientArmor ");
    EXPECT_EQ(stats.size(), 32u);

    // A failed batch goes again 2 s later, with what was queued meanwhile.
    server->SetFault("/battle/events", {devserver::Fault::Kind::Status0, 1002});
    battle->UseConsumable(12);
    // 20 s after the first batch. This is the post that fails, with one event in it.
    EXPECT_NEAR(RunUntilAttempts(2), 20.0f, 0.1f);
    // The fault is read as the post is recorded, so the retry finds it gone.
    server->ClearFaults();
    battle->BuyHastenRespawn();
    EXPECT_NEAR(RunUntilAttempts(3), 2.0f, 0.1f);
    ASSERT_TRUE(Pump([&] { return Batches().size() == 2; }));
    // The retry is built from the queue again, so the event of the failed post comes first, still
    // with id 2, and the later one follows it.
    EXPECT_EQ(Paths(Batches().at(1)), (std::vector<std::string>{"/battle/useConsumable", "/battle/buyHastenRespawn"}));
    EXPECT_EQ(Batches().at(1).events[0]["eventId"], 2);

    // The end goes with the next frame and its answer is the result.
    services.rank = 2;
    // These values reach the result by way of the server: 7 hits of 9 shots are 77.8 percent,
    // rounded to 78, and `ProperEndBattle` 1 sets `isProperBattleEnd`.
    services.stats = {{"Shoots", 9}, {"Hits", 7}, {"ProperEndBattle", 1}};
    battle->Death(503);
    int finished = -1;
    battle->EndBattle("NormalDisconnectForUserRequest", [&](bool ok) { finished = ok; });
    EXPECT_TRUE(battle->IsWaitingForBattleEnd());
    EXPECT_GE(RunUntilAttempts(4), 0.0f);
    EXPECT_LT(RunUntilAttempts(4), 0.1f);
    ASSERT_TRUE(Pump([&] { return finished >= 0; }));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(battle->IsWaitingForBattleEnd());
    const auto last = Batches().back();
    EXPECT_EQ(Paths(last), (std::vector<std::string>{"/battle/death", "/battle/end"}));
    const Json& end = last.events[1];
    EXPECT_EQ(Keys(end), (std::vector<std::string>{"place", "isProperBattleEnd", "isNetDisconnect", "isEnoughPlayers",
                                                   "disconnectCause", "controllerStats", "stats", "ping", "timestamp",
                                                   "timeInBattle", "timeInBattleNet", "path", "eventId"}));
    EXPECT_EQ(end["eventId"], 5);
    EXPECT_EQ(battle->result.place, 2);
    EXPECT_TRUE(battle->result.isProperBattleEnd);
    // The server adds up the reported events over all batches: the kill of 501 gives one frag, the
    // deaths by 502 and 503 give two.
    EXPECT_EQ(battle->result.frags, 1);
    EXPECT_EQ(battle->result.deaths, 2);
    EXPECT_EQ(battle->result.shoots, 9);
    EXPECT_EQ(battle->result.Accuracy(), 78);
    EXPECT_EQ(battle->result.award, ProfileInfo::Price::Silver(1500));
    EXPECT_TRUE(services.errors.empty());
}

// One post and three retries, then the callback gets false, the waiting ends, and the failure is
// logged and shown to the player.
TEST_F(BattleTest, TheEndIsTriedFourTimesTwoSecondsApartThenGivenUp) {
    StartServer();
    ASSERT_TRUE(StartBattle());
    server->SetFault("/battle/events", {devserver::Fault::Kind::Http502});
    int finished = -1;
    battle->EndBattle("NormalDisconnectForUserRequest", [&](bool ok) { finished = ok; });
    ASSERT_GE(RunUntilAttempts(1), 0.0f);
    for (int attempt = 2; attempt <= 4; ++attempt) EXPECT_NEAR(RunUntilAttempts(attempt), 2.0f, 0.1f) << attempt;
    ASSERT_TRUE(Pump([&] { return finished >= 0; }));
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(battle->IsWaitingForBattleEnd());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Battle result load failed!"));
    EXPECT_EQ(services.errors, (std::vector<std::string>{
                                   "BattleServer|OnEndBattleRequestFaild|HTTP Manager|Error to send battle statistic "
                                   "after end battle; Count try end battle request = 4;"}));
    EXPECT_EQ(services.messages, (std::vector<std::string>{"NetDisconnect"}));
    // 25 s is longer than the 20 s interval, so a negative return shows that neither a retry nor a
    // regular batch follows.
    EXPECT_LT(RunUntilAttempts(5, 25.0f), 0.0f);
}

TEST_F(BattleTest, AFloodOfEventsGoesOutInBatchesTheServerTakesAndTheEndIsStillPaid) {
    StartServer();
    ASSERT_TRUE(StartBattle());
    // Far more than one batch holds. The client sends the front part of the queue and keeps the
    // rest, which the warning below reports.
    for (int victim = 1; victim <= 200; ++victim) battle->Kill(victim, 1);
    ASSERT_GE(RunUntilAttempts(1), 0.0f);
    ASSERT_TRUE(Pump([&] { return Batches().size() == 1; }));
    EXPECT_GT(Batches().at(0).events.size(), 0u);
    EXPECT_LT(Batches().at(0).events.size(), 200u);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "of 200 queued events go in this batch, the rest in the next"));

    // Together with the leftovers of the first batch this overfills the end batch as well. The end
    // must still go in the very next post, as its last event, or the battle would have no result.
    for (int victim = 201; victim <= 400; ++victim) battle->Kill(victim, 1);
    int finished = -1;
    battle->EndBattle("NormalDisconnectForUserRequest", [&](bool ok) { finished = ok; });
    ASSERT_GE(RunUntilAttempts(2), 0.0f);
    ASSERT_TRUE(Pump([&] { return finished >= 0; }));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Paths(Batches().back()).back(), "/battle/end");
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "the end batch would pass 6144 bytes;"));
    EXPECT_GT(battle->result.frags, 0);
}

// The error is still recorded for "FailureDisconnect"; the message box is kept for an end the
// player asked for.
TEST_F(BattleTest, AnImproperEndThatFailsShowsNoMessage) {
    StartServer();
    ASSERT_TRUE(StartBattle());
    server->SetFault("/battle/events", {devserver::Fault::Kind::Status0, 1002});
    bool done = false;
    battle->EndBattle("FailureDisconnect", [&](bool) { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }, 1000));
    EXPECT_EQ(services.errors.size(), 1u);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BattleTest, WithoutAUsableBattleIdTheEndIsNotWaitedFor) {
    StartServer();
    battle->PrepareToBattle();
    bool called = false;
    // No battle has started, so there is no id to report under. The callback is not called at all,
    // not even with false, and a caller must check `IsWaitingForBattleEnd` before relying on it.
    battle->EndBattle("NormalDisconnectForUserRequest", [&](bool) { called = true; });
    EXPECT_FALSE(battle->IsWaitingForBattleEnd());

    // An id of 0 counts as a successful start but not as a usable battle: events and the end stay
    // unsent.
    server->battle().SetNextBattleId(0);
    ASSERT_TRUE(StartBattle());
    EXPECT_EQ(battle->battleId, 0);
    battle->Kill(1, 1);
    battle->EndBattle("NormalDisconnectForUserRequest", [&](bool) { called = true; });
    EXPECT_FALSE(battle->IsWaitingForBattleEnd());
    // 25 s covers a full batch interval, so the queued kill had its chance to go out.
    EXPECT_LT(RunUntilAttempts(1, 25.0f), 0.0f);
    EXPECT_FALSE(called);
}

TEST_F(BattleTest, ReportsFollowTheTutorialTheTakerAndTheBattleClock) {
    StartServer();
    ASSERT_TRUE(StartBattle(true));
    EXPECT_EQ(server->battle().Starts().at(0)["timeStarted"], 0);
    // The clock already runs since the start, so this adds no "/battle/begin" to the batch.
    battle->StartTimer(5);
    // The last number is the taker. The fixture's own player is 7, so the take by 8 is left out
    // and the one by 7 is reported.
    EventInfo_III other(static_cast<std::int32_t>(BonusType::Health), 30, 8);
    EventInfo_III mine(static_cast<std::int32_t>(BonusType::Reload), 1, 7);
    Dispatcher::SendLocalEvent(EventId::ItemTaken, &other);
    Dispatcher::SendLocalEvent(EventId::ItemTaken, &mine);
    // From here on the kill and the second take are dropped, while the death and the purchase are
    // reported regardless of the tutorial.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    battle->Kill(9, 10);
    Dispatcher::SendLocalEvent(EventId::ItemTaken, &mine);
    battle->Death(9);
    battle->BuyRespawnBonus(BonusType::Attack, 3);
    ASSERT_GE(RunUntilAttempts(1), 0.0f);
    ASSERT_TRUE(Pump([&] { return Batches().size() == 1; }));
    const auto batch = Batches().at(0);
    EXPECT_EQ(Paths(batch), (std::vector<std::string>{"/battle/takeItem", "/battle/death", "/battle/buyBonus"}));
    EXPECT_EQ(batch.events[0]["item"], "Reload");
    EXPECT_EQ(batch.events[0]["amount"], 1);
    EXPECT_EQ(batch.events[2]["type"], "Attack");
    // A respawn bonus is priced in gold, with the amount 3 sent as a string.
    EXPECT_EQ(batch.events[2]["price"], Json::parse(R"({"currency": "Gold", "value": "3"})"));
}

TEST_F(BattleTest, TheFirstOtherVehicleStartsTheClockOnce) {
    StartServer();
    ASSERT_TRUE(StartBattle());
    battle->StartTimer(4);
    // The first call fixed the start at 4; a second vehicle neither moves it nor queues another
    // event.
    battle->StartTimer(6);
    ASSERT_GE(RunUntilAttempts(1), 0.0f);
    ASSERT_TRUE(Pump([&] { return Batches().size() == 1; }));
    const auto batch = Batches().at(0);
    EXPECT_EQ(Paths(batch), (std::vector<std::string>{"/battle/begin"}));
    EXPECT_EQ(batch.events[0]["timeStarted"], 4);
}

}  // namespace
