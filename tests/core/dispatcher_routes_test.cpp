// The dispatcher's network routes against the in-process test room with scripted peers.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "platform/net/test_room.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/hex.h"

namespace {

using ::testing::ElementsAre;
using Target = Dispatcher::EventTargetType;
using kr_test::FromHex;
using kr_test::Hex;

class DispatcherRoutesTest : public kr_test::EngineTest {
protected:
    DispatcherRoutesTest() : room([this] { return now; }, 0.05) {
        room.Install();
        net::Network::SetAppId("app");
        net::Network::SetAuthUserId("me");
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        Dispatcher::Subscribe(EventId::TankOutOfTime, Dispatcher::EventSubscribeHandler([this](EventId, EventInfo* info) {
                                  seen.push_back(info->ToString() + " from " + std::to_string(Dispatcher::CurrentSender()));
                              }),
                              Dispatcher::NORMAL_PRIORITY);
    }
    ~DispatcherRoutesTest() override {
        net::Network::Reset();
        net::CustomTypes::Clear();
    }

    void Run(double seconds) {
        for (const double end = now + seconds; now < end - 1e-9;) {
            now += 0.01;
            net::Network::Service();
        }
    }
    // This client and two peers in room "r"; `peerIsMaster` lets peer a make the room.
    void Join(bool peerIsMaster) {
        a = &room.AddPeer("a", "app", "v1");
        b = &room.AddPeer("b", "app", "v1");
        net::Network::Connect("v1");
        Run(0.2);
        if (peerIsMaster) {
            a->CreateRoom("r", net::RoomOptions{});
            Run(0.2);
            net::Network::JoinRoom("r");
        } else {
            net::Network::CreateRoom("r", net::RoomOptions{});
            Run(0.2);
            a->JoinRoom("r");
        }
        Run(0.2);
        b->JoinRoom("r");
        Run(0.2);
        a->ClearReceived();
        b->ClearReceived();
    }
    // The bodies of the dispatcher events a peer received.
    static std::vector<std::string> Bodies(const net::ScriptedPeer& peer) {
        std::vector<std::string> bodies;
        for (const net::EventMessage& e : peer.Events()) {
            const auto* custom = e.Content.Get<net::CustomValue>();
            if (e.Code == 1 && custom != nullptr && custom->code == 'A') bodies.push_back(Hex(custom->bytes));
        }
        return bodies;
    }
    static net::Value Body(const char* hex) {
        net::CustomValue custom;
        custom.code = 'A';
        custom.bytes = FromHex(hex);
        return net::Value(std::move(custom));
    }

    double now = 1000.0;
    net::TestRoom room;
    net::ScriptedPeer* a = nullptr;
    net::ScriptedPeer* b = nullptr;
    std::vector<std::string> seen;
};

// TankOutOfTime 102 with EventInfo_I 7: 66 00 00 00 | 07 00 00 00.
constexpr const char* kBody = "66 00 00 00 07 00 00 00";

TEST_F(DispatcherRoutesTest, ToAllDeliversHereFirstThenToEveryOtherWithoutEcho) {
    Join(false);
    EventInfo_I info(7);
    Dispatcher::Send(EventId::TankOutOfTime, &info, Target::ToAll);
    EXPECT_THAT(seen, ElementsAre("EventInfo_I: int1 = 7 from 0"));
    Run(0.2);
    EXPECT_THAT(Bodies(*a), ElementsAre(kBody));
    EXPECT_THAT(Bodies(*b), ElementsAre(kBody));
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(DispatcherRoutesTest, ToOthersSkipsTheLocalHandlers) {
    Join(false);
    EventInfo_I info(7);
    Dispatcher::Send(EventId::TankOutOfTime, &info, Target::ToOthers);
    Run(0.2);
    EXPECT_TRUE(seen.empty());
    EXPECT_THAT(Bodies(*a), ElementsAre(kBody));
    EXPECT_THAT(Bodies(*b), ElementsAre(kBody));
}

TEST_F(DispatcherRoutesTest, ToSpecificReachesThatActorOnlyAndOwnNumberStaysLocal) {
    Join(false);
    EventInfo_I info(7);
    Dispatcher::Send(EventId::TankOutOfTime, &info, Target::ToSpecific, b->Actor());
    Dispatcher::Send(EventId::TankOutOfTime, &info, Target::ToSpecific, net::Network::LocalPlayer().ActorNumber);
    Run(0.2);
    EXPECT_TRUE(Bodies(*a).empty());
    EXPECT_THAT(Bodies(*b), ElementsAre(kBody));
    EXPECT_THAT(seen, ElementsAre("EventInfo_I: int1 = 7 from 0"));
}

TEST_F(DispatcherRoutesTest, ToMasterStaysHereOnTheMaster) {
    Join(false);
    EventInfo_I info(7);
    Dispatcher::Send(EventId::TankOutOfTime, &info, Target::ToMaster);
    Run(0.2);
    EXPECT_THAT(seen, ElementsAre("EventInfo_I: int1 = 7 from 0"));
    EXPECT_TRUE(Bodies(*a).empty());
    EXPECT_TRUE(Bodies(*b).empty());
}

TEST_F(DispatcherRoutesTest, ToMasterAndToSpecificMasterGoToTheMasterPeer) {
    Join(true);
    EventInfo_I info(7);
    Dispatcher::Send(EventId::TankOutOfTime, &info, Target::ToMaster);
    Dispatcher::Send(EventId::TankOutOfTime, &info, Target::ToSpecific, a->Actor());
    Run(0.2);
    EXPECT_TRUE(seen.empty());
    EXPECT_THAT(Bodies(*a), ElementsAre(kBody, kBody));
    EXPECT_TRUE(Bodies(*b).empty());
}

TEST_F(DispatcherRoutesTest, ReceivedEventsReachTheHandlersWithTheirSender) {
    Join(false);
    a->RaiseEvent(1, Body(kBody));
    Run(0.2);
    EXPECT_THAT(seen, ElementsAre(fmt::format("EventInfo_I: int1 = 7 from {0}", a->Actor())));
    // After the delivery a local send names no sender again.
    EventInfo_I info(1);
    Dispatcher::SendLocalEvent(EventId::TankOutOfTime, &info);
    EXPECT_EQ(seen.back(), "EventInfo_I: int1 = 1 from 0");
}

TEST_F(DispatcherRoutesTest, BodiesDecodedByThePackageArriveToo) {
    net::CustomTypes::Register<Dispatcher::NetEventAdapter>('A', &Dispatcher::NetEventAdapter::SerializeAdapter,
                                                            &Dispatcher::NetEventAdapter::DeserializeAdapter);
    Join(false);
    a->RaiseEvent(1, net::CustomTypes::Make(Dispatcher::NetEventAdapter(102, std::make_shared<EventInfo_I>(9))));
    Run(0.2);
    EXPECT_THAT(seen, ElementsAre(fmt::format("EventInfo_I: int1 = 9 from {0}", a->Actor())));
}

TEST_F(DispatcherRoutesTest, BadBodiesAndOtherCodesAreDropped) {
    Join(false);
    a->RaiseEvent(1, Body("66 00 00"));               // shorter than the id
    a->RaiseEvent(1, Body("66 00 00 00 07 00"));      // payload cut short
    a->RaiseEvent(1, Body("08 07 00 00 07 00 00 00"));  // id 1800
    a->RaiseEvent(1, net::Value(int32_t{5}));         // not an event body
    a->RaiseEvent(2, Body(kBody));                    // not the dispatcher's code
    Run(0.2);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dispatcher: event body shorter than its id"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Dispatcher: body of event 102 dropped"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dispatcher: unknown event id (1800)"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "without an event body"));
}

TEST_F(DispatcherRoutesTest, APayloadIsNeededOutsideTheSimpleRange) {
    Join(false);
    Dispatcher::Send(EventId::TankOutOfTime, nullptr, Target::ToOthers);
    Dispatcher::Send(EventId::MasterDisconnectAnswer, nullptr, Target::ToSpecific, b->Actor());
    Run(0.2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dispatcher: event 102 needs a payload to go to other clients"));
    EXPECT_TRUE(Bodies(*a).empty());
    EXPECT_THAT(Bodies(*b), ElementsAre("46 00 00 00"));
}

}  // namespace
