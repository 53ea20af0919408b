// Ground dust: one puff per rocking at the first contact point, none from a dead vehicle or one
// that has touched nothing.
#include <array>
#include <memory>
#include <span>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/fx/scenery/map_particles.h"
#include "src/vehicles/tanks/dust_controller.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// Makes the collision handler callable, so a test can hand over chosen contact points without
// simulating a collision.
class TouchableDust : public DustController {
public:
    using DustController::OnCollisionEnter;
};

class DustControllerTest : public kr_test::VehicleTest {
protected:
    DustControllerTest() {
        // Joining comes first because the vehicle is spawned under the local actor number. The
        // pool and the map's dust template are also created before the dust component.
        Join(false);
        engine::GameObject::Create("EffectPoolDispatcher")->AddComponent<EffectPoolDispatcher>();
        engine::GameObject::Create("MapParticles")->AddComponent<MapParticles>()->groundDust =
            std::make_shared<engine::ObjectTemplate>();
        vehicle = Spawn(net::Network::LocalPlayer().ActorNumber);
        vehicle->rb = vehicle->gameObject()->AddComponent<physics::Rigidbody>();
        // Without gravity the body does not fall, and its motion comes from the rates given to
        // `Rock`.
        vehicle->rb->SetUseGravity(false);
        dust = vehicle->gameObject()->AddComponent<TouchableDust>();
    }

    void Touch() {
        physics::Collision collision;
        // The span refers to the fixture's array and copies nothing, so a test moves a contact by
        // editing `contacts` and touching again.
        collision.contacts = std::span<const physics::ContactPoint>(contacts);
        dust->OnCollisionEnter(collision);
    }
    // Upright again, turning at `rates` for a frame.
    void Rock(engine::Vector3 rates) {
        // Clearing the rotation stops turns from earlier calls adding up, so the calls differ in
        // their rates alone.
        vehicle->transform()->SetRotation(engine::Quaternion::identity());
        vehicle->rb->SetAngularVelocity(rates);
        Frames(1);
    }
    // The dust effects shown, and whether one of them is at `point`.
    static int Puffs() {
        engine::Transform* effects = EffectPoolDispatcher::GetEffectsParent();
        int shown = 0;
        // Each active child adds 1. Hidden effects remain children of the same parent and add 0.
        for (int i = 0; i < effects->childCount(); ++i) shown += effects->GetChild(i)->gameObject()->activeSelf();
        return shown;
    }
    static bool PuffAt(engine::Vector3 point) {
        engine::Transform* effects = EffectPoolDispatcher::GetEffectsParent();
        for (int i = 0; i < effects->childCount(); ++i) {
            if (effects->GetChild(i)->position() == point) return true;
        }
        return false;
    }

    kr_test::TestVehicle* vehicle = nullptr;
    TouchableDust* dust = nullptr;
    std::array<physics::ContactPoint, 2> contacts{physics::ContactPoint{{1.0f, 0.0f, 2.0f}, {}},
                                                  physics::ContactPoint{{-1.0f, 0.0f, 2.0f}, {}}};
};

TEST_F(DustControllerTest, OnePuffPerRockingAtTheFirstContact) {
    Rock({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Puffs(), 0) << "nothing touched yet";
    // The next rocking has the same rates with no calm frame between, so the one without a contact
    // must not have used up the puff.
    Touch();
    Rock({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Puffs(), 1);
    EXPECT_TRUE(PuffAt(contacts[0].point));
    EXPECT_FALSE(PuffAt(contacts[1].point));

    // The next contact is elsewhere: a new puff shows only after the vehicle calmed down.
    contacts[0].point = {3.0f, 0.0f, 3.0f};
    Touch();
    // 0.6 about the forward axis still counts as rocking, so the vehicle has not calmed since the
    // first puff and the moved contact shows none.
    Rock({0.0f, 0.0f, 0.6f});
    EXPECT_FALSE(PuffAt(contacts[0].point)) << "still the same rocking";
    // Even a fast turn about the vertical ends the rocking, which readies the next puff.
    Rock({0.0f, 3.0f, 0.0f});
    EXPECT_FALSE(dust->isDusting) << "a turn about the vertical is calm";
    // The same rate with the opposite sign, to show that the direction of the roll does not
    // matter.
    Rock({0.0f, 0.0f, -0.6f});
    EXPECT_TRUE(PuffAt(contacts[0].point));
}

TEST_F(DustControllerTest, ADeadVehicleMakesNoDust) {
    // The contact is recorded while the vehicle is still alive, so the missing puff is down to
    // `isAvailable` alone.
    Touch();
    vehicle->isAvailable = false;
    Rock({2.0f, 0.0f, 2.0f});
    EXPECT_EQ(Puffs(), 0);
}

}  // namespace
