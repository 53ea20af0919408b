// The machine gun in driven time: its stream of pooled shells on the owner's client and on a
// copy, the copy's aim within the owner's shooting angle, and its stop at the owner's death.
#include "src/weapons/machine_gun.h"

#include <cmath>

#include "platform/engine/mathf.h"
#include "src/weapons/shell.h"
#include "tests/weapons/item_fixture.h"

namespace {

using kr_test::TestVehicle;

// A vehicle whose gun may turn 45 degrees off its forward direction.
class WideAngleVehicle : public TestVehicle {
public:
    float MaxShootAngle() const override { return 45.0f; }
};

class MachineGunTest : public kr_test::ItemTest {
protected:
    // The record must exist before a gun is set up from it. Its last figure, 5.0f, is the firing
    // time in seconds: at a shot every 0.25 s it gives the 20 shots expected below.
    MachineGunTest() {
        Record(R"("modifier": 2, "value": 10)", "MachineGun", 5.0f);
        Dispatcher::Subscribe(EventId::MyTankShots, {this, &MachineGunTest::OnShot}, 3);
    }
    void TearDown() override {
        // The subscription holds a pointer to this fixture, so it is withdrawn with the same
        // object and method pair before the base class tears the battle down.
        Dispatcher::Unsubscribe(EventId::MyTankShots, {this, &MachineGunTest::OnShot});
        ItemTest::TearDown();
    }
    void OnShot(EventId /*id*/, EventInfo* info) {
        // Shots of other weapons arrive under the same event. A payload of another class, or one
        // whose int1 is not 7, leaves the counter alone.
        if (const auto* shot = dynamic_cast<const EventInfo_I*>(info); shot != nullptr && shot->int1 == 7) ++ownShots;
    }
    MachineGun* Gun(std::int32_t ownerId, net::ActorNumber actor, std::int32_t targetId) {
        auto* gun = Add<MachineGun>();
        EXPECT_TRUE(SetUp(*gun, Aimed(ownerId, targetId), actor));
        return gun;
    }
    int ownShots = 0;
};

TEST_F(MachineGunTest, ItFiresEveryQuarterSecondForItsDurationOnEachClient) {
    TestVehicle* remote = Remote();
    // A Ref turns false once its object is destroyed. The loop condition and the checks on removal
    // rely on that, so a raw pointer would not do here.
    const engine::Ref<MachineGun> own = Gun(mine->data->playerId, Me(), remote->data->playerId);
    const engine::Ref<MachineGun> copy = Gun(remote->data->playerId, peer->Actor(), mine->data->playerId);
    // 24 frames make 0.24 s, just short of the first shot at 0.25 s; the next three reach 0.27 s,
    // past the first shot and well before the second.
    Frames(24, 0.01f);
    EXPECT_EQ(own->ShotCount(), 0);
    EXPECT_EQ(copy->ShotCount(), 0);
    Frames(3, 0.01f);
    EXPECT_EQ(own->ShotCount(), 1) << "the first shot a quarter second after the gun was made";
    EXPECT_EQ(copy->ShotCount(), 1);
    std::int32_t fired = 0;
    for (int frame = 0; frame < 500 && own; ++frame) {
        // The count is read before the frame because the gun may be gone after it. It can
        // therefore miss a shot fired in the last frame, hence the tolerance of one.
        fired = own->ShotCount();
        Frames(1, 0.01f);
    }
    EXPECT_FALSE(own) << "the owner removes its gun at the end";
    EXPECT_NEAR(fired, 20, 1);
    EXPECT_GE(ownShots, fired - 1) << "each shot a pooled shell of the machine gun's type";
    ASSERT_TRUE(copy) << "a copy stays until its owner's removal arrives";
    EXPECT_FALSE(copy->IsShooting());
    EXPECT_NEAR(copy->ShotCount(), 20, 1);
}

TEST_F(MachineGunTest, ACopyAimsAtItsTargetOnlyWithinTheOwnersShootingAngle) {
    auto* remote = engine::GameObject::Create("Remote")->AddComponent<WideAngleVehicle>();
    SetUpPlayerVehicle(*remote, peer->Actor(), 2, peer->Actor());
    TestVehicle* aimed = Spawn(3);
    MachineGun* copy = Gun(remote->data->playerId, peer->Actor(), aimed->data->playerId);
    const engine::Vector3 gun = copy->transform()->position();
    struct Row {
        float degrees;  // off the gun's forward (+z); the owner's limit is 45
        bool atTarget;
    };
    for (const Row row : {Row{40.0f, true}, Row{60.0f, false}}) {
        SCOPED_TRACE(row.degrees);
        const float radians = row.degrees * engine::Mathf::Deg2Rad;
        // The target is put 50 units away at the row's angle: 40 degrees gives an offset of about
        // (32.1, 0, 38.3). Beyond 45 degrees the copy is expected to fall back to straight ahead,
        // an angle of 0.
        aimed->transform()->SetPosition(gun + engine::Vector3{std::sin(radians), 0.0f, std::cos(radians)} * 50.0f);
        const engine::Vector3 direction = copy->GetCloneShotDirection();
        EXPECT_NEAR(engine::Vector3::Angle(direction, engine::Vector3::forward()), row.atTarget ? row.degrees : 0.0f,
                    0.01f);
    }
    // No vehicle in this test has the id 55, so the lookup of the target finds nothing.
    MachineGun* lost = Gun(remote->data->playerId, peer->Actor(), 55);
    EXPECT_EQ(lost->Target(), nullptr);
    EXPECT_NEAR(engine::Vector3::Angle(lost->GetCloneShotDirection(), engine::Vector3::forward()), 0.0f, 0.01f)
        << "without its target here a copy fires straight";
}

TEST_F(MachineGunTest, TheOwnersDeathStopsItAtOnceOnTheOwnersClient) {
    TestVehicle* remote = Remote();
    const engine::Ref<MachineGun> own = Gun(mine->data->playerId, Me(), remote->data->playerId);
    // 12 frames of 0.05 s make 0.6 s, enough for the first shots but far from the end of the 5 s,
    // so only the death can remove the gun.
    Frames(12, 0.05f);
    const int before = ownShots;
    EXPECT_GT(before, 0);
    EventInfo_III killed(mine->data->playerId, remote->data->playerId, 0);
    Dispatcher::Send(EventId::TankKilled, &killed, Dispatcher::EventTargetType::Local);
    Frames(1, 0.05f);
    EXPECT_FALSE(own);
    // One more second would hold four further shots if anything kept firing.
    Frames(20, 0.05f);
    EXPECT_EQ(ownShots, before);
}

}  // namespace
