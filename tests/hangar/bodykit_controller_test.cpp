// The bodykit controller's shield: the title's shield object shown and hidden, and the particle
// look played only where the title shows it.
#include "src/hangar/bodykit_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/battle/battle_controller.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/shield_effect.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// Puts both particle looks on one shield object, so a test can see that the wrong title's look
// stays off as well as that the right one plays.
class BodykitControllerTest : public kr_test::VehicleTest {
protected:
    // A vehicle with its title's shield object and both particle looks on it.
    BodykitController* Vehicle(VehicleController* vehicle) {
        // The name is built from the current title's short name, so a test must set the title
        // before it calls this.
        shield = engine::GameObject::Create(GameData::InterfaceShortName() + "_armor_shield");
        shield->transform()->SetParent(vehicle->transform(), false);
        // Hidden at first, so an active shield later can only be the work of ShowShield.
        shield->SetActive(false);
        yorvath = shield->AddComponent<ShieldEffectYVH>();
        vyndral = shield->AddComponent<ShieldEffectVY>();
        // Added last, when the shield object already hangs under the vehicle.
        return vehicle->gameObject()->AddComponent<BodykitController>();
    }

    engine::GameObject* shield = nullptr;
    ShieldEffectYVH* yorvath = nullptr;
    ShieldEffectVY* vyndral = nullptr;
};

TEST_F(BodykitControllerTest, TheOwnYorvathVehiclePlaysItsShieldAndHidesIt) {
    GameData::SetCurrentGame(Game::Yorvath);
    kr_test::TestVehicle* own = Spawn(1);
    // These two fields make the spawned vehicle the player's own, which is the case where Yorvath
    // plays its particles.
    battle->myVehicle = own;
    battle->myPlayerId = own->data->playerId;
    BodykitController* bodykit = Vehicle(own);
    bodykit->ShowShield(true, 10.0f);
    EXPECT_TRUE(shield->activeSelf());
    EXPECT_TRUE(yorvath->IsActive());
    EXPECT_FALSE(vyndral->IsActive());
    bodykit->ShowShield(false, 0.0f);
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_FALSE(yorvath->IsActive()) << "switched off with its object";
}

TEST_F(BodykitControllerTest, AVyndralBotShowsThePlainShieldOnly) {
    GameData::SetCurrentGame(Game::Vyndral);
    // The bot is never set as the player's vehicle, so the shield object appears but its particle
    // look stays off.
    BodykitController* bodykit = Vehicle(SpawnBot(901));
    bodykit->ShowShield(true, 10.0f);
    EXPECT_TRUE(shield->activeSelf());
    EXPECT_FALSE(vyndral->IsActive());
}

TEST_F(BodykitControllerTest, WithoutAShieldObjectNothingHappens) {
    // No shield object is created here; ShowShield has to accept that without logging an error.
    kr_test::TestVehicle* own = Spawn(1);
    auto* bodykit = own->gameObject()->AddComponent<BodykitController>();
    bodykit->ShowShield(true, 10.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
