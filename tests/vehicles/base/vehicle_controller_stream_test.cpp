// The base state stream: what the owner writes, how a copy buffers and shows it 0.6 s late.
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/net/custom_types.h"
#include "platform/net/event_options.h"
#include "platform/net/internal_events.h"
#include "platform/net/net_stream.h"
#include "platform/net/network.h"
#include "platform/physics/rigidbody.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/player_stat.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

// The base stream carries a yaw only for vehicles with a turret, so the tests need one that
// returns a turret to cover the fifth item.
class TurretVehicle : public kr_test::TestVehicle {
public:
    engine::Transform* Turret() const override { return turret; }
};

// Builds a peer's copy by hand in the state a finished set-up would leave, so that each test can
// feed it states and move the clock without waiting for frames.
class VehicleStreamTest : public kr_test::VehicleTest {
protected:
    void SetUp() override {
        Join(false);
        owner = peer->Actor();
        auto* object = engine::GameObject::Create("Copy");
        object->AddComponent<physics::Rigidbody>()->SetIsKinematic(true);
        copy = object->AddComponent<TurretVehicle>();
        copy->turret = engine::GameObject::Create("Turret")->transform();
        copy->turret->SetParent(object->transform());
        copy->data = std::make_shared<TankData>();
        copy->data->playerId = owner;
        copy->data->maxArmor = copy->data->armor = 100;
        copy->statistics = std::make_shared<PlayerStat>();
        copy->NetView().ViewId = owner * 100000 + 1;
        copy->NetView().OwnerActorNr = owner;
        copy->rb = object->GetComponent<physics::Rigidbody>();
        BattleState::allVehicles[owner] = copy;
        // Registering the view lets states sent through the room find the copy. Receive does not
        // need it, as it calls the vehicle directly.
        net::Network::RegisterView(copy->NetView());
    }

    // A state of the owner sent at `time` on the network clock, read by the copy.
    void Receive(double time, float x, bool available = true, float yaw = 0.0f, engine::Vector3 velocity = {}) {
        net::NetStream stream;
        // The order of the items is the stream's format: position, rotation, velocity,
        // availability and, with a turret, the yaw.
        stream.BeginRead({engine::Vector3{x, 0.0f, 0.0f}, engine::Quaternion::identity(), velocity, available, yaw});
        copy->OnNetSerializeView(stream, net::MessageInfo{owner, time, &copy->NetView()});
    }
    // Shifts the test clock by the distance still missing: at network time 3.0 a call with 10.75
    // adds 7.75 seconds.
    void SetNetTime(double time) { now += time - net::Network::Time(); }
    float X() const { return copy->transform()->position().x; }

    kr_test::VehicleLinksFake links;
    TurretVehicle* copy = nullptr;
    std::int32_t owner = 0;
};

// Makes the vehicles that other clients instantiate and starts their set-up.
class Spawner : public net::InstantiateHandler {
public:
    // The view's id, owner and data are filled in before the set-up starts, because the set-up
    // reads them. The task is kept so that the test can see when it ends and whether it failed.
    net::NetworkView* OnNetInstantiate(const net::InstantiateInfo& info) override {
        auto* object = engine::GameObject::Create(info.PrefabName);
        object->AddComponent<physics::Rigidbody>();
        vehicle = object->AddComponent<kr_test::TestVehicle>();
        vehicle->NetView().ViewId = info.ViewId;
        vehicle->NetView().OwnerActorNr = info.Owner;
        vehicle->NetView().InstantiationData = info.Data;
        setUp = vehicle->OnNetInstantiate(info.Info);
        return &vehicle->NetView();
    }
    void OnNetDestroy(net::NetworkView&) override {}

    kr_test::TestVehicle* vehicle = nullptr;
    engine::Task<> setUp;
};

TEST_F(VehicleStreamTest, APeersVehicleArrivesWithItsRecordAndFollowsItsStream) {
    // The vehicle record travels as a custom type, so its serializer must be registered before a
    // record is packed into the instantiate content.
    GameData::NetSerializersRegistration();
    Spawner spawner;
    net::Network::SetInstantiateHandler(&spawner);
    TankData record;
    record.playerName = "a-tanker";
    record.maxArmor = record.armor = 80;
    const int viewId = owner * 100000 + 7;
    peer->RaiseEvent(net::kInstantiateEventCode,
                     net::MakeInstantiateContent({"TankUG", {}, engine::Quaternion::identity(), viewId,
                                                  net::Value(net::ObjectArray{net::CustomTypes::Make(record)})}));
    Run(0.1);
    ASSERT_NE(spawner.vehicle, nullptr);
    Frames(10);
    ASSERT_TRUE(spawner.setUp.isDone());
    EXPECT_FALSE(spawner.setUp.IsFaulted());
    EXPECT_EQ(spawner.vehicle->data->playerName, "a-tanker");
    EXPECT_EQ(spawner.vehicle->data->playerId, owner);
    EXPECT_FALSE(spawner.vehicle->IsAvailable());

    // Four items are enough here, since this vehicle has no turret and expects no yaw.
    const net::ObjectArray state{engine::Vector3{5.0f, 0.0f, 1.0f}, engine::Quaternion::identity(), engine::Vector3{},
                                 true};
    peer->RaiseEvent(net::kObservedStreamEventCode, net::MakeStreamContent({viewId, state}));
    // A copy shows states 0.6 seconds late, so a full second is enough for this one to take
    // effect. It also brings the vehicle into play.
    Run(1.0);
    Frames(1);
    EXPECT_TRUE(spawner.vehicle->IsAvailable());
    EXPECT_EQ(spawner.vehicle->transform()->position(), (engine::Vector3{5.0f, 0.0f, 1.0f}));
    // The spawner is a local object, so the network must let go of it before the test ends.
    net::Network::SetInstantiateHandler(nullptr);
}

TEST_F(VehicleStreamTest, ACopyShowsItsOwnerHalfASecondAndMoreLate) {
    Receive(10.0, 0.0f, true, 0.0f);
    Receive(10.1, 1.0f, true, 10.0f);
    Receive(10.2, 2.0f, true, 30.0f);
    // The time shown is 10.75 - 0.6 = 10.15, halfway between the states at 10.1 and 10.2. The
    // position is therefore 1 + 0.5 * (2 - 1) = 1.5, while the yaw moves from 10 by just 0.5
    // degrees.
    SetNetTime(10.75);
    copy->MoveClone();
    EXPECT_NEAR(X(), 1.5f, 1e-4f);
    // The turret steps by at most t degrees from the older yaw, it does not interpolate.
    EXPECT_NEAR(copy->turret->localEulerAngles().y, 10.5f, 1e-3f);
    EXPECT_TRUE(copy->IsAvailable());
}

// When two states are nearly at the same time, the fraction between them is not computed and the
// older one is shown as it is. The time shown is 10.00001, where plain interpolation would already
// give 0.8.
TEST_F(VehicleStreamTest, StatesCloserThanATenThousandthShowTheOlder) {
    Receive(10.0, 0.0f);
    Receive(10.00005, 4.0f);
    SetNetTime(10.60001);
    copy->MoveClone();
    EXPECT_NEAR(X(), 0.0f, 1e-4f);
}

// The time shown, 11.4, is past the only state. The copy stays at that state and is not carried on
// along its velocity, though the velocity itself is still taken over.
TEST_F(VehicleStreamTest, ALateStreamHoldsTheNewestStateWithItsVelocity) {
    Receive(10.0, 3.0f, true, 20.0f, {1.0f, 0.0f, 0.0f});
    SetNetTime(12.0);
    copy->MoveClone();
    EXPECT_FLOAT_EQ(X(), 3.0f);
    EXPECT_NEAR(copy->turret->localEulerAngles().y, 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(copy->correctVelocity.x, 1.0f);
}

// The change from out of play to in play marks a respawn. The copy must then jump to the new place
// instead of gliding there from where it was destroyed.
TEST_F(VehicleStreamTest, ARespawnForgetsTheOlderStatesAndJumps) {
    Receive(10.0, 0.0f, false);
    SetNetTime(10.7);
    copy->MoveClone();
    EXPECT_FALSE(copy->IsAvailable());
    Receive(10.8, 50.0f, true, 40.0f);
    // The turret is turned by hand so that its reset shows: it ends at 0, neither here nor at the
    // streamed yaw of 40.
    copy->turret->SetLocalEulerAngles({0.0f, 40.0f, 0.0f});
    EXPECT_TRUE(copy->IsRespawned());
    copy->MoveClone();
    EXPECT_TRUE(copy->IsAvailable());
    // The time shown is 10.1, well before the new state at 10.8, so reaching 50 at once means that
    // the delay was skipped.
    EXPECT_FLOAT_EQ(X(), 50.0f);
    EXPECT_NEAR(copy->turret->localEulerAngles().y, 0.0f, 1e-3f);
    // The new state overwrites each slot of the buffer, so no later interpolation can reach back
    // to the old place. The count stays as it was.
    for (const auto& state : copy->m_BufferedState) EXPECT_FLOAT_EQ(state.pos.x, 50.0f);
    EXPECT_EQ(copy->m_TimestampCount, 2);
}

// After an explosion the owner's states may still say "available" for a moment. The copy ignores
// that flag for a second, or it would come back to life right after exploding.
TEST_F(VehicleStreamTest, AnExplodedCopyIgnoresStreamedAvailabilityForASecond) {
    Receive(10.0, 0.0f, true);
    SetNetTime(10.7);
    copy->MoveClone();
    copy->Explode();
    EXPECT_FALSE(copy->IsAvailable());
    Receive(10.8, 1.0f, true);  // sent before the owner knew
    copy->MoveClone();
    EXPECT_FALSE(copy->IsAvailable());
    // Once the second is over the same buffered state is believed again, with no new one needed.
    For(1.1f);
    copy->MoveClone();
    EXPECT_TRUE(copy->IsAvailable());
}

// With an empty buffer there is nothing to show, so MoveClone must leave both position and
// availability alone.
TEST_F(VehicleStreamTest, NothingMovesBeforeTheFirstState) {
    copy->transform()->SetPosition({7.0f, 0.0f, 0.0f});
    copy->SetIsAvailable(false);
    copy->MoveClone();
    EXPECT_FLOAT_EQ(X(), 7.0f);
    EXPECT_FALSE(copy->IsAvailable());
}

TEST_F(VehicleStreamTest, StatesOutOfOrderAreLoggedAndKept) {
    Receive(10.2, 2.0f);
    Receive(10.1, 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "State inconsistent"));
    EXPECT_EQ(copy->m_TimestampCount, 2);
    // Slot 0 holds the state that arrived last, even though its time is the older one: the buffer
    // follows arrival and is not sorted.
    EXPECT_FLOAT_EQ(copy->m_BufferedState[0].pos.x, 1.0f);
}

// A state is accepted or refused as a whole. Each bad list is wrong in one item, and the good
// items beside it must not get into the buffer either.
TEST_F(VehicleStreamTest, AStateWithABadItemIsDroppedWhole) {
    const net::ObjectArray good{engine::Vector3{}, engine::Quaternion::identity(), engine::Vector3{}, true, 1.0f};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first list would be complete for a vehicle without a turret, but this copy has one and
    // so requires the yaw.
    const std::vector<net::ObjectArray> bad{
        {engine::Vector3{}, engine::Quaternion::identity(), engine::Vector3{}, true},         // no yaw
        {engine::Vector3{}, engine::Quaternion::identity(), engine::Vector3{}, 1, 1.0f},      // flag mistyped
        {engine::Vector3{nan, 0, 0}, engine::Quaternion::identity(), engine::Vector3{}, true, 1.0f},
        {engine::Vector3{}, engine::Quaternion::identity(), engine::Vector3{}, true, nan},
    };
    for (const net::ObjectArray& items : bad) {
        net::NetStream stream;
        stream.BeginRead(items);
        copy->OnNetSerializeView(stream, net::MessageInfo{owner, 10.0, &copy->NetView()});
    }
    EXPECT_EQ(copy->m_TimestampCount, 0);
    // Through the room: the owner's good state arrives, its bad one does not.
    peer->RaiseEvent(net::kObservedStreamEventCode, net::MakeStreamContent({copy->NetView().ViewId, bad[1]}));
    // The good state is sent after the bad one, so its arrival also shows that a refused state
    // does not block the stream.
    peer->RaiseEvent(net::kObservedStreamEventCode, net::MakeStreamContent({copy->NetView().ViewId, good}));
    Run(0.1);
    EXPECT_EQ(copy->m_TimestampCount, 1);
}

// Checks both directions of the stream: the owner's vehicle writes its state and ignores a state
// offered to it, and a copy writes nothing.
TEST_F(VehicleStreamTest, OnlyTheOwnerWritesAndNeverReadsItsOwn) {
    kr_test::TestVehicle* mine = Spawn(net::Network::LocalPlayer().ActorNumber);
    mine->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    net::NetStream stream;
    stream.BeginWrite();
    mine->OnNetSerializeView(stream, net::MessageInfo{0, 0.0, &mine->NetView()});
    ASSERT_EQ(stream.Count(), 4u);  // no turret, no yaw
    EXPECT_EQ(*stream.Items()[0].Get<engine::Vector3>(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    // The same stream is used again, and starting a new write must empty it for the count of 0
    // below to hold.
    stream.BeginWrite();
    copy->OnNetSerializeView(stream, net::MessageInfo{});
    EXPECT_EQ(stream.Count(), 0u);
    stream.BeginRead({engine::Vector3{}, engine::Quaternion::identity(), engine::Vector3{}, true});
    mine->OnNetSerializeView(stream, net::MessageInfo{0, 1.0, &mine->NetView()});
    EXPECT_EQ(mine->m_TimestampCount, 0);
}

}  // namespace
