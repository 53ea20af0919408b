// The Ugrastan tank's own stream: what the owner writes, and a copy of peer a's tank that turns its
// turret and steers its wheels from it, teleports away on a respawn and replays the peer's shots.
#include <gtest/gtest.h>

#include "platform/engine/transform.h"
#include "platform/net/internal_events.h"
#include "platform/net/net_stream.h"
#include "platform/net/network.h"
#include "platform/net/room_messages.h"
#include "platform/net/scripted_peer.h"
#include "platform/net/transform_view.h"
#include "src/core/event_payloads.h"
#include "src/data/settings.h"
#include "tests/vehicles/tanks/tank_ug_battle.h"

namespace {

using kr_test::TankUGBattle;

// The graphics level is the settings page's to choose.
struct UgGraphicsChoice : Settings {
    static void Choose(::GraphicsLevel level) { graphicsLevel = level; }
};

class TankUGStreamTest : public TankUGBattle {
protected:
    void SetUp() override {
        copy = SpawnTank(peer->Actor(), {0.0f, 0.6f, 0.0f});
        ASSERT_NE(copy, nullptr);
        ASSERT_FALSE(copy->IsMine());
    }
    // One send of the peer's tank, as its stream writes it: steering, availability, turret yaw,
    // then the transform view's position and rotation.
    void Send(net::Value steering, bool available, float yaw, engine::Vector3 position = {5.0f, 0.6f, 5.0f}) {
        peer->Send(net::RaiseEventRequest{
            net::kObservedStreamEventCode,
            net::MakeStreamContent({copy->NetView().ViewId,
                                    {std::move(steering), available, yaw, position, engine::Quaternion::identity()}}),
            {},
            false});
        Step(0.02);
    }
    float Yaw() const { return copy->Turret()->localEulerAngles().y; }

    TankControllerUG* copy = nullptr;
};

TEST_F(TankUGStreamTest, TheOwnerWritesSteeringTruncatedAvailabilityAndTurretYaw) {
    TankControllerUG* mine = SpawnTank(0, {10.0f, 0.6f, 0.0f});
    mine->Turret()->SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
    for (const auto& [steering, sent] : {std::pair{19.9f, 19}, std::pair{-19.9f, -19}, std::pair{0.4f, 0}}) {
        mine->steering = steering;
        net::NetStream stream;
        stream.BeginWrite();
        mine->OnNetSerializeView(stream, {});
        ASSERT_EQ(stream.Count(), 3u);
        ASSERT_NE(stream.Items()[0].Get<std::int16_t>(), nullptr) << steering;
        EXPECT_EQ(*stream.Items()[0].Get<std::int16_t>(), sent);
        EXPECT_EQ(*stream.Items()[1].Get<bool>(), true);
        EXPECT_NEAR(*stream.Items()[2].Get<float>(), 45.0f, 1e-3f);
    }
}

TEST_F(TankUGStreamTest, ARespawnTeleportsTheCopyOnceWithTheTransformViewOffForAWhile) {
    Send(std::int16_t{0}, true, 0.0f);
    EXPECT_TRUE(copy->IsAvailable());
    EXPECT_EQ(copy->transform()->position(), TankControllerUG::kTeleportPoint);
    net::TransformView* view = copy->m_netTransformView.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->enabled());
    Send(std::int16_t{0}, true, 0.0f);  // available again: no second teleport, the pose waits
    EXPECT_EQ(copy->transform()->position(), TankControllerUG::kTeleportPoint);
    Step(0.3);
    EXPECT_TRUE(view->enabled());
    Send(std::int16_t{0}, true, 0.0f, {7.0f, 0.6f, 3.0f});
    EXPECT_EQ(copy->transform()->position(), (engine::Vector3{7.0f, 0.6f, 3.0f}));
}

TEST_F(TankUGStreamTest, TurretAndSteeringTurnTowardsTheNewerNeighbourThenSnapWhenLate) {
    Send(std::int16_t{0}, true, 0.0f);
    for (int i = 0; i < 5; ++i) Send(std::int16_t{20}, true, 90.0f);
    // 0.6 s behind the newest: the newer neighbour says 90 and 20; at most 180 degrees a second.
    const float before = Yaw();
    Step(0.1, 0.1f);
    EXPECT_LE(engine::Mathf::DeltaAngle(before, Yaw()), 18.0f + 1e-3f);
    EXPECT_GT(engine::Mathf::DeltaAngle(before, Yaw()), 0.0f);
    EXPECT_LE(copy->cloneSteer, 20.0f);
    // The stream is late: the newest state is shown at once.
    Step(1.0, 0.1f);
    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(copy->cloneSteer, 20.0f);
}

TEST_F(TankUGStreamTest, AnEmptyBufferMovesNothing) {
    copy->SetIsAvailable(true);  // in play, so not a wreck whose turret goes straight
    copy->Turret()->SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
    copy->cloneSteer = 7.0f;
    Step(1.0, 0.1f);
    EXPECT_NEAR(Yaw(), 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(copy->cloneSteer, 7.0f);
    EXPECT_EQ(copy->m_TimestampCount, 0);
}

TEST_F(TankUGStreamTest, AStateWithAMistypedItemIsDroppedWithOneLine) {
    Send(19.9f, true, 0.0f);
    EXPECT_EQ(copy->m_TimestampCount, 0);
    EXPECT_FALSE(copy->IsAvailable());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "a state of the stream with a missing, mistyped or not finite item"));
}

TEST_F(TankUGStreamTest, ThePeersShotsAreReplayedAboveTheLowestGraphicsLevel) {
    Send(std::int16_t{0}, true, 0.0f);
    Step(0.5);
    UgGraphicsChoice::Choose(GraphicsLevel::lowQuality);
    peer->RaiseEvent(1, NetEvent(EventId::StartBurstFire, std::make_shared<EventInfo_II>(peer->Actor(), 0)));
    Step(0.1);
    EXPECT_EQ(ActiveShells(), 0);
    UgGraphicsChoice::Choose(GraphicsLevel::normalQuality);
    peer->RaiseEvent(1, NetEvent(EventId::StartBurstFire, std::make_shared<EventInfo_II>(peer->Actor(), 0)));
    Step(0.1);
    EXPECT_EQ(ActiveShells(), 1);
}

}  // namespace
