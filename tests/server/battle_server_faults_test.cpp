// Regressions of ways a battle's records got lost, a failure read as success, or another client
// filled the report.
#include "src/server/battle_server.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "src/core/travelling_event_senders.h"
#include "src/core/upward_link.h"
#include "src/data/bonus_type.h"
#include "tests/server/battle_fixture.h"

namespace {

using kr_test::BattleTest;
using kr_test::Paths;

constexpr std::int32_t kRoomMaster = 2;

// The room's master is the one other client of the battle; ids 1 to 9 are players.
class MasterOnlySenders : public TravellingEventSenders {
public:
    bool InBattle(std::int32_t sender) const override { return sender == kRoomMaster; }
    bool IsMaster(std::int32_t sender) const override { return sender == kRoomMaster; }
    bool IsPlayerId(std::int32_t playerId) const override { return playerId >= 1 && playerId <= 9; }
};

void FromRoomMaster(EventId id, std::shared_ptr<EventInfo> info) {
    net::CustomValue body;
    body.code = Dispatcher::NetEventAdapter::TYPE_CODE;
    body.bytes = Dispatcher::NetEventAdapter::SerializeAdapter({static_cast<std::int32_t>(id), std::move(info)});
    Dispatcher::OnNetEvent(Dispatcher::DISPATCHER_EVENT_CODE, net::Value(std::move(body)), kRoomMaster);
}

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

// A take the master credits is reported only against a take this client asked for: a flood of
// credits adds one report for the one bonus its own vehicle touched, and the end still goes.
TEST_F(BattleTest, OnlyTakesThisClientAskedForEnterTheReport) {
    MasterOnlySenders senders;
    UpwardLink<TravellingEventSenders>::Install(&senders);
    StartServer();
    ASSERT_TRUE(StartBattle());
    const auto credit = [] { return std::make_shared<EventInfo_III>(static_cast<std::int32_t>(BonusType::Gold), 5, 7); };
    FromRoomMaster(EventId::ItemTaken, credit());
    EventInfo_II othersRequest(41, 8);
    Dispatcher::SendLocalEvent(EventId::TryingTakeItem, &othersRequest);
    FromRoomMaster(EventId::ItemTaken, credit());
    EventInfo_II ownRequest(42, 7);
    Dispatcher::SendLocalEvent(EventId::TryingTakeItem, &ownRequest);
    for (int i = 0; i < 200; ++i) FromRoomMaster(EventId::ItemTaken, credit());
    int finished = -1;
    battle->EndBattle("NormalDisconnectForUserRequest", [&](bool ok) { finished = ok; });
    ASSERT_TRUE(Pump([&] { return finished >= 0; }, 1000));
    UpwardLink<TravellingEventSenders>::Install(nullptr);

    EXPECT_EQ(finished, 1);
    std::vector<std::string> paths;
    for (const auto& batch : Batches()) std::ranges::copy(Paths(batch), std::back_inserter(paths));
    EXPECT_EQ(paths, (std::vector<std::string>{"/battle/takeItem", "/battle/end"}));
    int warnings = 0;
    for (const auto& entry : log.Entries())
        warnings += entry.text.find("credited a bonus this client did not ask for") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
