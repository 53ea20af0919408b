// The bot ship: it keeps its mass when the master takes it over, its brain is the ship's, its brain
// turns the turret to its target and the self-aiming guns follow, with no target its turret stays
// where it is, a copy without a brain goes quietly, and a new master takes the air and sea bots over.
#include "src/bot_vehicles/ship_bot_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/rigidbody.h"
#include "src/bot_vehicles/aircraft_bot_controller.h"
#include "src/bot_vehicles/spaceship_bot_controller.h"
#include "src/bots/bot_ai.h"
#include "src/bots/brains/ship_bot_ai.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/base/variables_collection_data.h"
#include "tests/bot_vehicles/bot_tank_fixture.h"

namespace {

// Runs the bot ship as the master's own, as a copy in the peer's room and, with an aircraft and a
// spaceship, through the change from one to the other. Each test calls Join first, with false for
// the master's side and true for the copy's, because ownership of the bots rests on it. A brain
// comes from ReanimateBot or from the NowImMaster event; until then GetBotAI is null on a copy.
// The turret tests call TurretRotation themselves.
class ShipBotControllerTest : public kr_test::BotTankTest {
protected:
    // The turret is looked up in the object's tree and set by hand, so Body/Turret has to exist
    // there.
    ShipBotController* Ship(std::int32_t playerId) {
        ShipBotController* ship = MakeBot<ShipBotController>(playerId, {});
        ship->SetTurret(ship->transform()->Find("Body/Turret"));
        return ship;
    }
};

TEST_F(ShipBotControllerTest, ATakenOverShipKeepsItsMassAndSailsWithTheShipBrain) {
    Join(false);
    ShipBotController* ship = Ship(901);
    // Set before the take-over, so a write or a scaling of the mass would show. The second
    // take-over checks that nothing builds up.
    ship->rb->SetMass(1234.0f);
    ship->ReanimateBot();
    EXPECT_FLOAT_EQ(ship->rb->mass(), 1234.0f);
    EXPECT_NE(dynamic_cast<ShipBotAI*>(ship->GetBotAI()), nullptr);
    ship->ReanimateBot();
    EXPECT_FLOAT_EQ(ship->rb->mass(), 1234.0f) << "a second take-over neither";
}

TEST_F(ShipBotControllerTest, TheBrainTurnsTheTurretToItsTargetAndTheGunsFollow) {
    Join(false);
    ShipBotController* ship = Ship(901);
    ShipBotController* enemy = Ship(902);
    // The ship faces +z, so an enemy on +x is 90 degrees to its right.
    enemy->transform()->SetPosition({100.0f, 0.0f, 0.0f});
    auto values = std::make_shared<VariablesCollectionData>();
    using F = VariablesCollectionFloatEnum;
    values->floatsArray = {{F::TurretRotationSpeedQualifier, 10.0f}, {F::ShipTurretSpeedRotation, 5.0f}, {F::RatioDeltaRotationShipTurrets, 5.0f}};
    // The values have to be in the settings before ReadTuning is called.
    ship->vehicleSettings.variablesCD = values;
    ship->ReadTuning();
    engine::Transform* look = engine::GameObject::Create("LookPoint")->transform();
    // The look point hangs on the turret and turns with it. The guns hang on the ship, so they
    // reach the same heading only by turning themselves.
    look->SetParent(ship->Turret(), false);
    ship->vehicleSettings.Set(InnerTransformEnum::LookPoint, look);
    engine::Transform* guns = engine::GameObject::Create("ShipTurret")->transform();
    guns->SetParent(ship->transform(), false);
    ship->vehicleSettings.Set(InnerTransformEnum::ShipTurret, guns);
    ship->ReanimateBot();
    ship->GetBotAI()->SetTarget(enemy);
    // A hundred frames of 0.1 s give the turret and the guns ten seconds to settle.
    for (int i = 0; i < 100; ++i) {
        ship->TurretRotation();
        Frames(1);
    }
    EXPECT_NEAR(ship->Turret()->eulerAngles().y, 90.0f, 5.0f) << "the brain's turret looks at its target, within its aim";
    // Compared with the turret's real heading and not with 90: if the turret rests at 86, the guns
    // must lie between 85 and 87.
    EXPECT_NEAR(guns->eulerAngles().y, ship->Turret()->eulerAngles().y, 1.0f) << "the guns aim along the look point";
    EXPECT_TRUE(ship->IsReadyShoot());
}

TEST_F(ShipBotControllerTest, WithoutATargetTheTurretAxisKeepsItsValueAndTheTurretStays) {
    Join(false);
    ShipBotController* ship = Ship(901);
    ship->ReanimateBot();
    // An axis of 0.4 would turn the turret if it steered, and a yaw of 20 would shrink if centring
    // did. Neither may happen without a target.
    ship->GetBotAI()->SetTurretAxisControl(0.4f);
    ship->Turret()->SetLocalEulerAngles({0.0f, 20.0f, 0.0f});
    ship->TurretRotation();
    EXPECT_FLOAT_EQ(ship->TurretAxisControl(), 0.4f);
    EXPECT_NEAR(ship->Turret()->localEulerAngles().y, 20.0f, 1e-4f);
}

TEST_F(ShipBotControllerTest, ACopyWithoutABrainIdlesAndGoesQuietly) {
    Join(true);
    ShipBotController* copy = Ship(901);
    ASSERT_EQ(copy->GetBotAI(), nullptr);
    Frames(3);
    // No expectation follows: getting through the tear-down and the room's next moments is the
    // check.
    engine::Object::DestroyImmediate(copy->gameObject());
    Run(0.1);
}

// When the master leaves, this client takes over the air and sea bots it held as copies: each
// gets its own working brain, not a placeholder.
TEST_F(ShipBotControllerTest, ANewMasterTakesOverEveryAirAndSeaBotWithItsWorkingBrain) {
    Join(true);
    VehicleController* ship = Ship(901);
    VehicleController* plane = MakeBot<AircraftBotController>(902, {50.0f, 0.0f, 0.0f});
    VehicleController* spaceship = MakeBot<SpaceshipBotController>(903, {100.0f, 0.0f, 0.0f});
    for (VehicleController* copy : {ship, plane, spaceship}) ASSERT_EQ(copy->GetBotAI(), nullptr);
    peer->LeaveRoom();
    // The role passes to this client while the room runs. It must have arrived before NowImMaster
    // is sent, which the assertion makes sure of.
    Run(0.1);
    ASSERT_TRUE(net::Network::IsMasterClient());
    EventInfo_I switched(net::Network::LocalPlayer().ActorNumber);
    Dispatcher::Send(EventId::NowImMaster, &switched, Dispatcher::EventTargetType::Local);
    EXPECT_NE(dynamic_cast<ShipBotAI*>(ship->GetBotAI()), nullptr);
    // For the aircraft and the spaceship the first cast tells the kind of brain and the second
    // rules out the placeholder.
    EXPECT_NE(dynamic_cast<AircraftBotAI*>(plane->GetBotAI()), nullptr);
    EXPECT_EQ(dynamic_cast<DummyAircraftBotAI*>(plane->GetBotAI()), nullptr);
    EXPECT_NE(dynamic_cast<SpaceshipBotAI*>(spaceship->GetBotAI()), nullptr);
    EXPECT_EQ(dynamic_cast<DummySpaceshipBotAI*>(spaceship->GetBotAI()), nullptr);
    EXPECT_EQ(brains.started, 3) << "each brain is started once";
}

}  // namespace
