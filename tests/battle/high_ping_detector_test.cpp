/*
 * Runs a HighPingDetector in a simulated room and checks when it gives the master role away, when
 * it disconnects and how it works out its averages. The fixture makes this client the master of a
 * deathmatch, scripted peers publish their ping properties, and EnterBattle starts the detector's
 * routines. Latency is set one way on the room, so the measured ping is twice that value. The
 * tests write their GameData settings before EnterBattle, then Step moves messages and frames
 * forward together. Outcomes are read from the log and from the network state.
 */
#include "src/battle/high_ping_detector.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "src/battle/battle_controller.h"
#include "src/data/game_data.h"
#include "tests/testing/value_scope.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

constexpr double kHighLatency = 0.3;  // a round trip of 600 ms
// A round trip of 20 ms.
constexpr double kLowLatency = 0.01;

class HighPingDetectorTest : public kr_test::VehicleTest {
protected:
    HighPingDetectorTest() {
        SetMode(static_cast<std::int32_t>(GameData::GameMode::Deathmatch));
        engine::GameObject::Create("Ping")->AddComponent<HighPingDetector>();
        // This client is the master with peer "a" in the room.
        Join(false);
    }
    // Frames of 0.1 s, the room's messages moving in steps of 0.01 s between them.
    void Step(double seconds) {
        // The end is fixed once, before the first pass. Repeated additions of 0.1 leave a rounding
        // error, and the margin of 1e-9 keeps it from adding a frame: Step(1.0) makes ten passes.
        for (const double end = now + seconds; now < end - 1e-9;) {
            Run(0.1);
            runtime.RunFrames(1, 0.1f);
        }
    }
    // Peer "a" and a second peer publish their pings; only "a" is ready to take the role.
    void PeersPublish(std::int32_t readyPing, std::int32_t readyAverage, std::int32_t unreadyPing) {
        peer->SetProperties({{"Ping", readyPing}, {"AveragePing", readyAverage}, {"ReadyToTakeMastery", true}});
        other = &room.AddPeer("b", "app", "v1");
        // The pauses let each request reach the room before the next one: "b" connects, joins, and
        // then publishes.
        Run(0.1);
        other->JoinRoom("r");
        Run(0.1);
        other->SetProperties({{"Ping", unreadyPing}, {"AveragePing", unreadyPing}, {"ReadyToTakeMastery", false}});
        Run(0.1);
    }
    // The own vehicle enters the battle: both routines start.
    void EnterBattle() { MakeMine(Spawn(battle->myPlayerId)); }
    // Matches the text only up to the new master's name, so it holds whoever receives the role. A
    // test that cares about the receiver compares actor numbers too.
    bool HandedOver(const char* reason) const {
        return log.ContainsPart(engine::LogLevel::Log,
                            fmt::format("[HighPingDetector] Switch master from me. Reason: {0}; new master: ", reason));
    }
    // One high-ping check a second, each with the latency of its letter ('H' high, 'L' low).
    void Checks(std::string_view pattern) {
        for (const char check : pattern) {
            room.SetOneWayLatency(check == 'H' ? kHighLatency : kLowLatency);
            Step(1.0);
        }
    }

    net::ScriptedPeer* other = nullptr;
    // The tests tune the ping settings the options would give.
    kr_test::ValueScope<std::int32_t> maxPing{GameData::maxPing};
    // These scopes put back the values they found, so a limit of 100000 set by one test does not
    // reach the next.
    kr_test::ValueScope<std::int32_t> maxMasterPing{GameData::maxMasterPing};
    kr_test::ValueScope<std::int32_t> maxPingToSwitchMaster{GameData::maxPingToSwitchMaster};
    kr_test::ValueScope<float> intervalCP{GameData::intervalCP};
};

TEST_F(HighPingDetectorTest, ALastingHighPingHandsTheRoleToTheReadyPeerAfterThreePasses) {
    // Both limits lie far above the 600 ms measured here, so no disconnect for high ping gets in
    // before the handover.
    GameData::maxPing = GameData::maxMasterPing = 100000;
    PeersPublish(400, 400, 50);
    EnterBattle();
    room.SetOneWayLatency(kHighLatency);
    Step(2.5);
    EXPECT_FALSE(HandedOver("MaxPing"));
    Step(1.0);
    EXPECT_TRUE(HandedOver("MaxPing")) << "to \"a\": the quicker \"b\" is not ready";
    Step(1.0);
    ASSERT_NE(net::Network::MasterClient(), nullptr);
    EXPECT_EQ(net::Network::MasterClient()->ActorNumber, peer->Actor());
}

TEST_F(HighPingDetectorTest, NoPeerBelowTheSwitchThresholdKeepsTheRole) {
    GameData::maxPing = GameData::maxMasterPing = 100000;
    // Peer "a" reports 500 here, where 400 was low enough to receive the role. The 50 of "b" does
    // not count, as it is not ready.
    PeersPublish(500, 500, 50);
    EnterBattle();
    room.SetOneWayLatency(kHighLatency);
    Step(7.5);
    EXPECT_FALSE(HandedOver("MaxPing"));
    EXPECT_TRUE(BattleState::IsMasterClient());
}

TEST_F(HighPingDetectorTest, AClearlyLowerAverageTakesTheRoleAtTheThirtiethSample) {
    GameData::maxPing = GameData::maxMasterPing = 100000;
    // With a switch limit of 1000, a ping of 600 is not too high in itself, which leaves the
    // comparison of averages to move the role.
    GameData::maxPingToSwitchMaster = 1000;
    PeersPublish(560, 565, 50);
    EnterBattle();
    room.SetOneWayLatency(kHighLatency);
    Step(30.5);
    EXPECT_FALSE(HandedOver("AveragePing")) << "30 samples, the average comes at the next pass";
    Step(1.0);
    EXPECT_TRUE(HandedOver("AveragePing")) << "600 against 565";
    const net::Value* average = net::Network::LocalPlayer().CustomProperties.Find("AveragePing");
    ASSERT_NE(average, nullptr);
    EXPECT_EQ(average->AsInt(), 600);
}

TEST_F(HighPingDetectorTest, TheFourthHighPingOfAWindowDisconnects) {
    GameData::intervalCP = 0.0f;  // no master switching in this test
    EnterBattle();
    Step(0.5);
    Checks("HHHL");
    EXPECT_TRUE(net::Network::InRoom());
    Checks("H");
    Step(0.5);  // the request's way at 600 ms
    EXPECT_FALSE(net::Network::IsConnected()) << "the master disconnects at once";
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "Disconnect due to high ping!"));
}

TEST_F(HighPingDetectorTest, ThreeAndThreeHighPingsAcrossWindowsDoNotDisconnect) {
    GameData::intervalCP = 0.0f;
    EnterBattle();
    Step(0.5);
    // Checks 6 to 11 are high, three on each side of the eighth check. A count that ran on across
    // that border would reach its fourth high ping at check 9 and disconnect.
    Checks("LLLLLHHH" "HHHLLLLL");
    EXPECT_TRUE(net::Network::InRoom());
    EXPECT_TRUE(net::Network::LocalPlayer().CustomProperties.Find("Ping") == nullptr)
        << "with \"intervalCp\" 0 no ping is published";
}

TEST_F(HighPingDetectorTest, TheAverageIsRoundedHalfToEvenAndMustFitSixteenBits) {
    // The means are 1.5 and 2.5, and both go to the even neighbour 2.
    EXPECT_EQ(HighPingDetector::AveragePing({1, 2}), 2);
    EXPECT_EQ(HighPingDetector::AveragePing({2, 3}), 2);
    // 40000 is above 32767, the largest signed 16-bit value.
    EXPECT_THROW(HighPingDetector::AveragePing({40000}), std::overflow_error);
    GameData::intervalCP = 1.0f;
    GameData::intervalAP = 30.0f;
    GameData::timeMP = 3.0f;
    EXPECT_EQ(HighPingDetector::CountPingsForAP(), 30);
    EXPECT_EQ(HighPingDetector::CountStepsMP(), 3);
    // Once the check interval is as long as the averaging interval the count is 0, although 30 /
    // 30 would be 1.
    GameData::intervalCP = 30.0f;
    EXPECT_EQ(HighPingDetector::CountPingsForAP(), 0);
}

}  // namespace
