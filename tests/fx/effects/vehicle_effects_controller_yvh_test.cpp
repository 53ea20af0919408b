/*
 * Drives the effects of one aircraft through a hand-set vehicle and checks what is shown. A test
 * builds the aircraft, then changes the vehicle's fields and either sends a battle event or steps
 * the controller directly with UpdateEffects. Damage and kill effects are expected at once, with
 * no frame between the event and the check, so they depend on the dispatcher made by the fixture.
 * The sound barrier cones come from the shared effect pool and also need the clock to move on.
 */
#include "src/fx/effects/vehicle_effects_controller_yvh.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/particle_system.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "tests/fx/effects/effects_fixture.h"
#include "tests/fx/fake_vehicle.h"

namespace {

using kr_test::FakeVehicle;

engine::GameObject* Effect(const char* name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent);
    object->AddComponent<render::ParticleSystem>();
    return object;
}

// `vehicle` and `effects` refer to the aircraft made last, so after a second MakeAircraft the
// helpers act on that one; a test that still needs the first must keep its own pointer.
class VehicleEffectsControllerYVHTest : public kr_test::EffectsTest {
protected:
    VehicleEffectsControllerYVHTest() {
        // The game is chosen before any component exists, so whatever reads it on activation finds
        // Yorvath.
        GameData::SetCurrentGame(Game::Yorvath);
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        pool = MakeEffectPool();
    }

    VehicleEffectsControllerYVH* MakeAircraft(std::int32_t playerId, bool isMain) {
        engine::GameObject* aircraft = engine::GameObject::Create("Aircraft");
        // The aircraft stays inactive while it is put together, so its components become active
        // only once the vehicle's values and the effect references are in place.
        aircraft->SetActive(false);
        vehicle = aircraft->AddComponent<FakeVehicle>();
        vehicle->playerId = playerId;
        vehicle->isMain = isMain;
        vehicle->body = aircraft->transform();
        effects = aircraft->AddComponent<VehicleEffectsControllerYVH>();
        effects->fireEffect = Effect("Fire", aircraft->transform());
        effects->smokeEffect = Effect("Smoke", aircraft->transform());
        engine::GameObject* speed = engine::GameObject::Create("Speed");
        speed->transform()->SetParent(aircraft->transform());
        Effect("Lines", speed->transform());
        effects->speedEffect = speed;
        engine::GameObject* point = engine::GameObject::Create("Cone");
        point->transform()->SetParent(aircraft->transform());
        point->transform()->SetLocalPosition({0, 0, -3});
        effects->soundBarrierEffectPoint = point->transform();
        effects->soundBarrierEffectPrefab = EffectTemplate("SoundBarrier", 1.0f, true);
        aircraft->SetActive(true);
        // The join event goes out after activation, when the controller can already be listening
        // for it.
        Joined(playerId);
        return effects;
    }
    static void Joined(std::int32_t playerId) {
        EventInfo_I info(playerId);
        Dispatcher::SendLocalEvent(EventId::TankJoinedBattle, &info);
    }
    void Health(std::int32_t armor) {
        // The armor is stored before the event is sent, so the vehicle and the payload give the
        // same value during handling.
        vehicle->armor = armor;
        EventInfo_II info(vehicle->playerId, armor);
        Dispatcher::SendLocalEvent(EventId::TankHealthChanged, &info);
    }
    int Cones() const { return pool->transform()->childCount(); }

    EffectPoolDispatcher* pool = nullptr;
    FakeVehicle* vehicle = nullptr;
    VehicleEffectsControllerYVH* effects = nullptr;
};

TEST_F(VehicleEffectsControllerYVHTest, DamageShowsFireAndSmokeOnTheOwnAircraftOnly) {
    MakeAircraft(1, true);
    Health(45);
    EXPECT_TRUE(effects->fireEffect->activeSelf());
    EXPECT_FALSE(effects->smokeEffect->activeSelf());
    Health(40);
    EXPECT_TRUE(effects->smokeEffect->activeSelf());
    // The health event is repeated with the same armor of 40, so the lower quality level alone
    // accounts for the fire going out.
    vehicle->qualityLevel = 1;
    Health(40);
    EXPECT_FALSE(effects->fireEffect->activeSelf());

    VehicleEffectsControllerYVH* other = MakeAircraft(2, false);
    Health(10);
    EXPECT_FALSE(other->fireEffect->activeSelf());
    EXPECT_FALSE(other->smokeEffect->activeSelf());
    EXPECT_FALSE(other->speedEffect->activeSelf());
    // The first value is the player who was killed: here the other aircraft, which shows no fire
    // even then. The kill test passes 1 first to hit the own aircraft.
    EventInfo_III killed(2, 1, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &killed);
    EXPECT_FALSE(other->fireEffect->activeSelf());
}

TEST_F(VehicleEffectsControllerYVHTest, KillShowsTheFinalFireWhateverTheHealth) {
    MakeAircraft(1, true);
    // Armor is still the default 100 of 100, at which no damage effect would be due, so the fire
    // and smoke come from the kill alone.
    EventInfo_III killed(1, 2, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &killed);
    EXPECT_TRUE(effects->fireEffect->activeSelf());
    EXPECT_EQ(effects->fireEffect->GetComponent<render::ParticleSystem>()->startColor(),
              VehicleEffectsControllerYVH::FIRE_FINAL_COLOR);
    EXPECT_TRUE(effects->smokeEffect->activeSelf());
}

TEST_F(VehicleEffectsControllerYVHTest, SpeedLinesFadeInWithSpeed) {
    MakeAircraft(1, true);
    // The speed object has no particle system of its own; the one entry is the system on its child
    // "Lines".
    ASSERT_EQ(effects->speedEffects.size(), 1u);
    vehicle->pureAccelerationProgress = 0.5f;
    effects->UpdateEffects(0.0f);
    EXPECT_FLOAT_EQ(effects->speedEffects.front()->startColor().a, 0.0f);
    effects->UpdateEffects(1.0f);
    EXPECT_FLOAT_EQ(effects->speedEffects.front()->startColor().a, VehicleEffectsControllerYVH::SPEED_EFFECT_ALPHA / 2);
}

TEST_F(VehicleEffectsControllerYVHTest, OneSoundBarrierConeAtMostEveryTenSeconds) {
    MakeAircraft(1, true);
    For(11.0f);
    const float progress[] = {0.7f, 0.8f, 0.9f, 0.95f};
    // Progress climbs through four values with a step and a frame at each, yet the whole climb may
    // give only one cone.
    for (float p : progress) {
        vehicle->pureAccelerationProgress = p;
        effects->UpdateEffects(1.0f);
        Frames(1);
    }
    EXPECT_EQ(Cones(), 1);
    engine::GameObject* cone = pool->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(cone->transform()->position(), engine::Vector3(0, 0, -3));

    // Progress falls back to 0.7 and climbs to 0.8 again after the pause. The pool still has one
    // child and that child is playing, so the second cone is the first object used again.
    For(10.0f);
    vehicle->pureAccelerationProgress = 0.7f;
    effects->UpdateEffects(1.0f);
    vehicle->pureAccelerationProgress = 0.8f;
    effects->UpdateEffects(1.0f);
    EXPECT_EQ(Cones(), 1);
    EXPECT_TRUE(cone->GetComponent<render::ParticleSystem>()->isPlaying());
}

}  // namespace
