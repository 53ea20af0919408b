// The battle vehicle as its effect and sound controllers read it: answered from the controller
// beside the adapter, the defaults without a controller or record, and the clips and look-up of a
// vehicle template.
#include "src/vehicles/base/fx_vehicle_adapter.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/json.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/net/scripted_peer.h"
#include "platform/render/quality_settings.h"
#include "src/fx/audio/sound_controller_tank_ug.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;

class FxVehicleAdapterTest : public kr_test::VehicleTest {
protected:
    // The adapter goes on the vehicle's own game object because it answers from the controller
    // beside it. On any other object it would fall back to its defaults.
    static FxVehicleAdapter* Adapted(TestVehicle* vehicle) {
        return vehicle->gameObject()->AddComponent<FxVehicleAdapter>();
    }
};

TEST_F(FxVehicleAdapterTest, TheOwnVehicleAPeersAndABotAnswerFromTheirControllers) {
    Join(false);
    const std::int32_t me = net::Network::LocalPlayer().ActorNumber;
    TestVehicle* mine = Spawn(me);
    mine->data->armor = 40;
    mine->data->speed = 20.0f;
    mine->othersLayerMask = 0x30;
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->transform()->SetParent(mine->transform());
    const FxVehicleAdapter* own = Adapted(mine);
    // The global level is set to 3 so that the own vehicle and the copy give different answers:
    // the own vehicle reads 3, while the copy below still answers 1.
    render::QualitySettings::SetQualityLevel(3);

    EXPECT_EQ(own->PlayerId(), me);
    EXPECT_EQ(own->OwnerId(), me);
    EXPECT_TRUE(own->IsMain());
    EXPECT_TRUE(own->IsMine());
    EXPECT_EQ(own->Armor(), 40);
    EXPECT_EQ(own->MaxArmor(), 100);
    // The ratio is current armor over maximum armor, here 40 / 100 = 0.4.
    EXPECT_FLOAT_EQ(own->HealthRatio(), 0.4f);
    EXPECT_FLOAT_EQ(own->MaxSpeed(), mine->MaxSpeed());
    EXPECT_EQ(own->OthersLayerMask(), 0x30);
    EXPECT_EQ(own->Body(), body->transform());
    EXPECT_EQ(own->QualityLevel(), 3);
    // Both flags change after the adapter was added, so these checks fail if the adapter keeps
    // values from its start instead of asking the controller on each call.
    mine->isExploded = true;
    mine->isAvailable = false;
    EXPECT_TRUE(own->IsExploded());
    EXPECT_FALSE(own->IsAvailable());

    // A copy turned to face +x, backing up at 3 m/s as its stream says.
    TestVehicle* theirs = Spawn(peer->Actor(), 1, {}, peer->Actor());
    theirs->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // Yaw 90 turns the copy's forward axis to +x, so a velocity of -3 along x is -3 m/s along that
    // axis. The sign survives the conversion to km/h: -3 * 3.6 = -10.8.
    theirs->correctVelocity = {-3.0f, 0.0f, 0.0f};
    const FxVehicleAdapter* copy = Adapted(theirs);
    EXPECT_EQ(copy->OwnerId(), peer->Actor());
    EXPECT_FALSE(copy->IsMine());
    EXPECT_FALSE(copy->IsMain());
    EXPECT_NEAR(copy->CurrentSpeed(), -3.0f, 1e-4f);
    EXPECT_NEAR(copy->SpeedKmH(), -10.8f, 1e-3f);
    EXPECT_EQ(copy->QualityLevel(), 1);

    const FxVehicleAdapter* bot = Adapted(SpawnBot(905));
    EXPECT_EQ(bot->PlayerId(), 905);
    // A bot separates two questions that agree for the own vehicle: it is driven here, so IsMine
    // holds, but it is not the player's vehicle, so IsMain does not.
    EXPECT_EQ(bot->OwnerId(), me) << "the master drives the bots";
    EXPECT_TRUE(bot->IsMine());
    EXPECT_FALSE(bot->IsMain());
}

TEST_F(FxVehicleAdapterTest, WithoutARecordOrAControllerItAnswersTheDefaults) {
    engine::GameObject* unset = engine::GameObject::Create("Unset");
    // This vehicle has a controller but no record. Armor and its maximum both default to 1, not 0,
    // which keeps the health ratio at a full 1 / 1.
    unset->AddComponent<TestVehicle>();
    const FxVehicleAdapter* early = unset->AddComponent<FxVehicleAdapter>();
    EXPECT_EQ(early->PlayerId(), 0);
    EXPECT_EQ(early->Armor(), 1);
    EXPECT_EQ(early->MaxArmor(), 1);
    EXPECT_FLOAT_EQ(early->MaxSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(early->HealthRatio(), 1.0f);

    // With no controller at all the adapter still reports itself available, but belongs to nobody
    // and stands still.
    const FxVehicleAdapter* alone = engine::GameObject::Create("Alone")->AddComponent<FxVehicleAdapter>();
    EXPECT_EQ(alone->OwnerId(), 0);
    EXPECT_FALSE(alone->IsMine());
    EXPECT_TRUE(alone->IsAvailable());
    EXPECT_FLOAT_EQ(alone->CurrentSpeed(), 0.0f);
    EXPECT_EQ(alone->Body(), nullptr);
    EXPECT_EQ(alone->QualityLevel(), 1);
}

TEST_F(FxVehicleAdapterTest, ATemplatesSoundControllerFindsItWithItsClipsAndReadsTheVehicleAddedLater) {
    Json root = Json::parse(R"({"name": "Tank", "components": [
        {"type": "FxVehicleAdapter", "fields": {"clips": {"minEnginePitch": 0.5, "maxEngineVolume": 0.7}}},
        {"type": "SoundControllerTankUG"}]})");
    engine::GameObject* tank = engine::Instantiate(engine::ObjectTemplate(std::move(root), "Tank"));
    const auto* adapter = tank->GetComponent<FxVehicleAdapter>();
    const auto* sound = tank->GetComponent<SoundControllerTankUG>();
    ASSERT_NE(adapter, nullptr);
    ASSERT_NE(sound, nullptr);
    // The link between the two components is already made by instantiation, before any vehicle
    // exists on the object.
    EXPECT_EQ(sound->tankController, adapter);
    EXPECT_FLOAT_EQ(adapter->Clips().minEnginePitch, 0.5f);
    EXPECT_FLOAT_EQ(adapter->Clips().maxEngineVolume, 0.7f);

    // The vehicle arrives after the adapter, so the adapter must look for its controller when
    // asked and must not settle on an early miss.
    auto* vehicle = tank->AddComponent<TestVehicle>();
    vehicle->data = std::make_shared<TankData>();
    vehicle->data->playerId = 12;
    vehicle->data->speed = 20.0f;
    vehicle->correctVelocity = {0.0f, 0.0f, 5.0f};
    EXPECT_EQ(adapter->PlayerId(), 12);
    Frames(1);
    // After one frame the sound controller has read the speed through the adapter: 5 m/s forward
    // is 5 * 3.6 = 18 km/h, divided by the maximum speed.
    EXPECT_NEAR(sound->carSpeedQ, 18.0f / vehicle->MaxSpeed(), 1e-4f);
}

}  // namespace
