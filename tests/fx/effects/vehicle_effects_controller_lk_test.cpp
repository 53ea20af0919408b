/*
 * Drives the controller through dispatcher events and checks the effects it switches on a fake
 * tank. Health events show, hide and tint the fire and smoke, depending on armour, graphics level
 * and whether the tank has exploded. Engine events play the start puff and raise dust from a
 * template held by MapParticles. Events carry a player id, and the controller answers only to its
 * own vehicle's. The fixture runs one frame before each test, so the controller has started by the
 * time events are sent.
 */
#include "src/fx/effects/vehicle_effects_controller_lk.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/particle_system.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/fx/audio/vehicle_state_dispatcher.h"
#include "src/fx/effects/particle_system_wrapper.h"
#include "src/fx/scenery/map_particles.h"
#include "tests/fx/effects/effects_fixture.h"
#include "tests/fx/fake_vehicle.h"

namespace {

using kr_test::FakeVehicle;

engine::GameObject* Child(const char* name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent);
    return object;
}

class VehicleEffectsControllerLKTest : public kr_test::EffectsTest {
protected:
    VehicleEffectsControllerLKTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        SetGraphicsLevel(GraphicsLevel::normalQuality);
        engine::GameObject* tank = engine::GameObject::Create("Tank");
        // The tank is assembled while inactive, so the controller wakes with its vehicle, effects
        // and dust points all in place.
        tank->SetActive(false);
        vehicle = tank->AddComponent<FakeVehicle>();
        fire = Child("Fire", tank->transform());
        fire->AddComponent<render::ParticleSystem>();
        smoke = Child("Smoke", tank->transform());
        smoke->AddComponent<render::ParticleSystem>();
        engine::GameObject* puff = Child("Puff", tank->transform());
        start = puff->AddComponent<render::ParticleSystem>();
        // With play on awake off, a playing puff can only be the controller's doing.
        start->SetPlayOnAwake(false);
        dustPoint = Child("Dust", tank->transform())->transform();
        dustPoint->SetLocalPosition({0, 0, -2});
        effects = tank->AddComponent<VehicleEffectsControllerLK>();
        effects->fireEffect = fire->AddComponent<ParticleSystemWrapper>();
        effects->smokeEffect = smoke->AddComponent<ParticleSystemWrapper>();
        effects->startEffect = start;
        effects->dustEffectPoints = {dustPoint};
        tank->SetActive(true);
        Frames(1);
    }
    void Health(std::int32_t armor) {
        // The vehicle and the event are given the same armour, so the result is the same whichever
        // of them the controller reads.
        vehicle->armor = armor;
        EventInfo_II info(vehicle->playerId, armor);
        Dispatcher::SendLocalEvent(EventId::TankHealthChanged, &info);
    }
    void Engine(EngineState state) {
        // The event carries two integers, so the state is sent as its number. The fake vehicle
        // itself is left unchanged.
        EventInfo_II info(vehicle->playerId, static_cast<std::int32_t>(state));
        Dispatcher::SendLocalEvent(EventId::EngineStateChanged, &info);
    }

    FakeVehicle* vehicle = nullptr;
    engine::GameObject* fire = nullptr;
    engine::GameObject* smoke = nullptr;
    render::ParticleSystem* start = nullptr;
    engine::Transform* dustPoint = nullptr;
    VehicleEffectsControllerLK* effects = nullptr;
};

TEST_F(VehicleEffectsControllerLKTest, FireAndSmokeByHealthGraphicsLevelAndExplosion) {
    // Both objects were created active, so the controller has hidden them by now.
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_FALSE(smoke->activeSelf());
    // Smoke shows at 30 and fire joins it at 25, while at 60 there is neither. An explosion or
    // medium quality hides both even at 25. The rows share one tank, so the effects also have to
    // come back after being hidden, as in the fifth row.
    const struct {
        std::int32_t armor;
        GraphicsLevel level;
        bool exploded;
        bool fire, smoke;
    } cases[] = {
        {30, GraphicsLevel::normalQuality, false, false, true},
        {25, GraphicsLevel::normalQuality, false, true, true},
        {25, GraphicsLevel::normalQuality, true, false, false},
        {25, GraphicsLevel::mediumQuality, false, false, false},
        {10, GraphicsLevel::ultraQuality, false, true, true},
        {60, GraphicsLevel::highQuality, false, false, false},
    };
    for (const auto& c : cases) {
        SetGraphicsLevel(c.level);
        vehicle->isExploded = c.exploded;
        // The health event comes last because it is what makes the controller look at the level
        // and the explosion flag again.
        Health(c.armor);
        EXPECT_EQ(fire->activeSelf(), c.fire) << c.armor << " " << EnumNames::Name(c.level) << " " << c.exploded;
        EXPECT_EQ(smoke->activeSelf(), c.smoke) << c.armor << " " << EnumNames::Name(c.level) << " " << c.exploded;
    }
}

TEST_F(VehicleEffectsControllerLKTest, FireColourBlendsTowardsTheFinalColourWithDamage) {
    Health(0);
    EXPECT_EQ(fire->GetComponent<render::ParticleSystem>()->startColor(), VehicleEffectsControllerLK::FIRE_FINAL_COLOR);
    Health(50);
    EXPECT_EQ(smoke->GetComponent<render::ParticleSystem>()->startColor(),
              engine::Color(0.175f, 0.175f, 0.175f, 1.0f));
    // The armour really is 0 here, so an event wrongly accepted for the other player would change
    // the smoke's colour. It stays at the grey set for 50.
    vehicle->armor = 0;
    EventInfo_II another(vehicle->playerId + 1, 0);
    Dispatcher::SendLocalEvent(EventId::TankHealthChanged, &another);
    EXPECT_EQ(smoke->GetComponent<render::ParticleSystem>()->startColor(),
              engine::Color(0.175f, 0.175f, 0.175f, 1.0f));
}

TEST_F(VehicleEffectsControllerLKTest, OwnTankPuffsAndRaisesDustWhileAccelerating) {
    engine::GameObject* map = engine::GameObject::Create("MapParticles");
    engine::GameObject* dust = engine::GameObject::Create("GroundDust");
    auto* dustSystem = dust->AddComponent<render::ParticleSystem>();
    dustSystem->SetPlayOnAwake(false);
    // The template is the scene's own system; the controller puts a copy of it under each dust
    // point.
    map->AddComponent<MapParticles>()->groundDustLK = dustSystem;

    Engine(EngineState::ForwardAcceleration);
    EXPECT_TRUE(start->isPlaying());
    ASSERT_EQ(dustPoint->childCount(), 1);
    const auto* made = dustPoint->GetChild(0)->gameObject()->GetComponent<render::ParticleSystem>();
    EXPECT_TRUE(made->isPlaying());
    // The copy sits exactly on its point, which is itself 2 behind the tank.
    EXPECT_EQ(dustPoint->GetChild(0)->localPosition(), engine::Vector3(0, 0, 0));
    Engine(EngineState::Movement);
    EXPECT_TRUE(made->isEmitting());
    Engine(EngineState::Idle);
    // Idle ends the emission but keeps the copy, so the point still has a single child after three
    // state changes.
    EXPECT_FALSE(made->isEmitting());
    EXPECT_EQ(dustPoint->childCount(), 1);
}

TEST_F(VehicleEffectsControllerLKTest, NoDustTemplateWarnsAtEachStateChangeAndAnotherTankRaisesNone) {
    Engine(EngineState::ForwardAcceleration);
    Engine(EngineState::Idle);
    // This counts every warning logged so far, one for each of the two engine events, so the setup
    // must not log any of its own.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    // The text is matched as written, so it has to change together with the controller's message.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Не навешен эффект MapParticles.groundDustLK!"));
    EXPECT_EQ(dustPoint->childCount(), 0);

    vehicle->isMain = false;
    start->Stop();
    // Stopping ends only the emission. The frames let the remaining particles die, so that the
    // puff no longer counts as playing before the next event.
    Frames(20);
    Engine(EngineState::BackwardAcceleration);
    EXPECT_FALSE(start->isPlaying());
}

}  // namespace
