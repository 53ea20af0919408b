// Regressions of three ways a battle's records got lost or a failure read as success.
#include "src/server/battle_server.h"

#include <gtest/gtest.h>

#include "tests/server/battle_fixture.h"

namespace {

using kr_test::BattleTest;
using kr_test::Paths;

// After an end report was given up, the next battle's failed batches are still retried.
TEST_F(BattleTest, AGivenUpEndLeavesTheNextBattlesRetriesIntact) {
    StartServer();
    ASSERT_TRUE(StartBattle());
    server->SetFault("/battle/events", {devserver::Fault::Kind::Status0, 1002});
    bool ended = false;
    battle->EndBattle("FailureDisconnect", [&](bool) { ended = true; });
    ASSERT_TRUE(Pump([&] { return ended; }, 1000));

    ASSERT_TRUE(StartBattle());
    battle->Kill(77, 30);
    const int before = Attempts();
    ASSERT_GE(RunUntilAttempts(before + 1), 0.0f);
    server->ClearFaults();
    ASSERT_TRUE(Pump([&] { return !Batches().empty(); }, 300));
    EXPECT_EQ(Paths(Batches().at(0)), (std::vector<std::string>{"/battle/kill"}));
    EXPECT_EQ(Batches().at(0).battleId, 2);
}

// The end's callbacks belong to the batch that carries the end, not to one already in flight.
TEST_F(BattleTest, ABatchInFlightAtTheEndDoesNotAnswerForIt) {
    StartServer();
    ASSERT_TRUE(StartBattle());
    battle->Kill(5, 10);
    server->SetFault("/battle/events", {devserver::Fault::Kind::Delay, 0, 300});
    ASSERT_GE(RunUntilAttempts(1), 0.0f);
    services.rank = 3;
    std::size_t batchesWhenFinished = 0;
    int finished = -1;
    battle->EndBattle("NormalDisconnectForUserRequest", [&](bool ok) {
        finished = ok;
        batchesWhenFinished = Batches().size();
    });
    ASSERT_TRUE(Pump([&] { return finished >= 0; }, 3000));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(batchesWhenFinished, 2u);
    EXPECT_EQ(Paths(Batches().at(1)), (std::vector<std::string>{"/battle/end"}));
    EXPECT_EQ(battle->result.place, 3);
    EXPECT_EQ(battle->result.frags, 1);
    EXPECT_FALSE(battle->IsWaitingForBattleEnd());
}

// Events of a battle whose start failed never go out under the next battle's id.
TEST_F(BattleTest, EventsOfAFailedStartAreDroppedWhenTheNextBattleIsPrepared) {
    StartServer();
    server->SetFault("/battle/start", {devserver::Fault::Kind::Status0, 1002});
    battle->PrepareToBattle();
    battle->Kill(1, 10);
    battle->Death(2);
    EXPECT_FALSE(StartBattle());
    EXPECT_EQ(battle->battleId, -1);
    server->ClearFaults();

    ASSERT_TRUE(StartBattle());
    battle->Death(3);
    ASSERT_GE(RunUntilAttempts(1), 0.0f);
    ASSERT_TRUE(Pump([&] { return !Batches().empty(); }));
    const auto batch = Batches().at(0);
    EXPECT_EQ(Paths(batch), (std::vector<std::string>{"/battle/death"}));
    EXPECT_EQ(batch.events[0]["killerId"], 3);
    EXPECT_EQ(batch.events[0]["eventId"], 0);
}

}  // namespace
