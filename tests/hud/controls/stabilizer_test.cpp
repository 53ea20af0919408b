// The stabiliser button starts the own spaceship's levelling and lights its sprite while pressed.
#include "src/hud/controls/stabilizer.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/sliced_sprite.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/vehicles/air_sea/spaceship_controller.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// Adds nothing to the vehicle fixture; it only gives the test below a suite name of its own.
class StabilizerTest : public kr_test::VehicleTest {};

TEST_F(StabilizerTest, APressLevelsTheOwnShipAndLightsTheSpriteUntilReleased) {
    Join(false);
    auto* object = engine::GameObject::Create("Ship");
    object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
    auto* ship = object->AddComponent<SpaceshipController>();
    SetUpPlayerVehicle(*ship, battle->myPlayerId);
    ship->rb = object->GetComponent<physics::Rigidbody>();
    // The 40 degree roll gives the levelling something to do. From a level start the angle check
    // at the end would pass even if the press did nothing.
    ship->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 40.0f));
    battle->myVehicle = ship;

    auto* holder = engine::GameObject::Create("Stabilizer");
    // The object stays inactive until sprStabilize is set, so the component becomes active with
    // its sprite already in place.
    holder->SetActive(false);
    auto* button = holder->AddComponent<Stabilizer>();
    auto* sprite = engine::GameObject::Create("Sprite")->AddComponent<ui::SlicedSprite>();
    // The starting alpha of 0.5 differs from the 1.0 expected while pressed, and it is the value
    // the release has to bring back.
    sprite->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    button->sprStabilize = sprite;
    holder->SetActive(true);
    // Sent only after battle->myVehicle is set and the button is active, so that a listener can
    // find the ship.
    Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);

    button->OnStabilizerBtnDown();
    EXPECT_TRUE(ship->isStabilizing);
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
    button->OnStabilizerBtnUp();
    EXPECT_FLOAT_EQ(sprite->color().a, 0.5f);
    For(1.0f, 0.02f);
    EXPECT_FALSE(ship->isStabilizing) << "level again";
    EXPECT_NEAR(engine::Quaternion::Angle(ship->transform()->rotation(), engine::Quaternion::identity()), 0.0f, 0.1f);
}

}  // namespace
