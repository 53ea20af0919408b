/*
 * Sends the event for the player's own vehicle at two quality levels and counts the clouds that
 * appear under it. The fixture links a battle whose vehicle is a tank with a body and an effects
 * node beneath it, and the particles answer the event by creating their prefab there. Because the
 * reaction goes through the dispatcher and the battle link, both have to exist before the event is
 * sent.
 */
#include "src/fx/scenery/map_particles.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality_settings.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/fx/audio/countdown_battle.h"
#include "tests/testing/engine_fixture.h"

namespace {

struct ParticlesBattle : CountdownBattle {
    // Hands out whichever transform the fixture has stored, so no real battle has to run.
    engine::Transform* MyVehicle() const override { return vehicle; }
    engine::Transform* vehicle = nullptr;
};

class MapParticlesTest : public kr_test::EngineTest {
protected:
    MapParticlesTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        UpwardLink<CountdownBattle>::Install(&battle);
        engine::GameObject* tank = engine::GameObject::Create("Tank");
        tank->transform()->SetPosition({3, 0, 0});
        engine::GameObject* bodyObject = engine::GameObject::Create("Body");
        // The nesting matters: the clouds are looked for under Tank, Body, Effects, and not
        // directly under the tank.
        bodyObject->transform()->SetParent(tank->transform());
        effects = engine::GameObject::Create("Effects")->transform();
        effects->SetParent(bodyObject->transform());
        battle.vehicle = tank->transform();

        particles = engine::GameObject::Create("MapParticles")->AddComponent<MapParticles>();
        particles->cloudsColor = {0.9f, 0.8f, 0.7f, 0.5f};
        particles->cloudsPrefab = std::make_shared<engine::ObjectTemplate>(
            Json{{"name", "Clouds"}, {"components", {{{"type", "ParticleSystem"}}}}}, "test");
        // Five levels, starting at index 1, which is one below the first level that gets clouds.
        render::QualitySettings::SetLevels({{"Low"}, {"Medium"}, {"Normal"}, {"High"}, {"Ultra"}}, 1);
    }
    // The link points at a member of this fixture, so it is cleared before that member is gone.
    ~MapParticlesTest() override { UpwardLink<CountdownBattle>::Install(nullptr); }

    ParticlesBattle battle;
    engine::Transform* effects = nullptr;
    MapParticles* particles = nullptr;
};

TEST_F(MapParticlesTest, CloudsFollowTheOwnVehicleFromQualityTwoOnly) {
    EXPECT_EQ(MapParticles::Instance(), particles);
    Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
    // The event arrives at level 1, so nothing is created.
    EXPECT_EQ(effects->childCount(), 0);

    render::QualitySettings::SetQualityLevel(2);
    Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
    ASSERT_EQ(effects->childCount(), 1);
    const engine::Transform* clouds = effects->GetChild(0);
    // A zero local position puts the clouds right on the effects node, wherever the vehicle
    // stands.
    EXPECT_EQ(clouds->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(clouds->gameObject()->GetComponent<render::ParticleSystem>()->startColor(), particles->cloudsColor);

    // Each event creates a new copy and leaves the earlier one alone, so the count goes from 1 to
    // 2.
    Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
    EXPECT_EQ(effects->childCount(), 2);
}

}  // namespace
