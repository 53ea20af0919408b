// The Lokmara map's scenery, opened from its bundles as the client opens it: the hangar fans turn
// their blades, the radar, the vane and the beacon's glow turn, the beacon's range pulses, the clouds
// scroll, the wind sock swings, the chimney smokes and the storm flashes; the hangar lamps light only
// near the camera, the east hangar's gate opens for a tank that drives up to it and closes behind it,
// and the radar's material and the shadow distance follow the graphics level.
#include <algorithm>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/quality_settings.h"
#include "src/core/dispatcher.h"
#include "src/data/quality_manager.h"
#include "src/data/settings.h"
#include "src/fx/scenery/gate_control.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::BattleScene;

constexpr const char* kScenery = "Level_lk_1/Scenery";

engine::Transform* SceneryPart(const char* path) {
    engine::GameObject* scenery = engine::GameObject::Find(kScenery);
    return scenery != nullptr ? scenery->transform()->Find(path) : nullptr;
}

// The level the settings page chose.
struct ChosenLevel : Settings {
    static void Choose(::GraphicsLevel level) { graphicsLevel = level; }
};

class MapSceneryTest : public kr_test::EngineTest {
protected:
    MapSceneryTest() { ChosenLevel::Choose(GraphicsLevel::lowQuality); }
    ~MapSceneryTest() override { ChosenLevel::Choose(GraphicsLevel::highQuality); }
};

TEST_F(MapSceneryTest, TheTurningPartsTurnAndTheBeaconAndTheCloudsMove) {
    BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = "scnb_lk_1", .title = Interface::Lokmara});
    ASSERT_EQ(battle.Open(), "");
    struct Turning {
        const char* path;
        float degreesPerSecond;
        engine::Vector3 axis;
    };
    const Turning turning[] = {{"HangarFan_E/Blades", 240.0f, engine::Vector3::right()},
                               {"HangarFan_W/Blades", 240.0f, engine::Vector3::right()},
                               {"BunkerRadar", 45.0f, engine::Vector3::up()},
                               {"WindVane", 20.0f, engine::Vector3::up()},
                               {"BunkerBeacon/Glow", 180.0f, engine::Vector3::up()}};
    engine::Quaternion before[std::size(turning)];
    for (std::size_t i = 0; i < std::size(turning); ++i) {
        const engine::Transform* part = SceneryPart(turning[i].path);
        ASSERT_NE(part, nullptr) << turning[i].path;
        before[i] = part->localRotation();
    }
    render::Light* beacon = SceneryPart("BunkerBeacon")->GetComponent<render::Light>();
    ASSERT_NE(beacon, nullptr);
    render::Renderer* clouds = SceneryPart("Clouds")->GetComponent<render::Renderer>();
    ASSERT_TRUE(clouds != nullptr && clouds->material() != nullptr);
    const float cloudsBefore = clouds->material()->GetTextureOffset("_MainTex").y;
    const engine::Transform* sock = SceneryPart("WindSock");
    ASSERT_NE(sock, nullptr);
    const float sockHeight = sock->localPosition().y;
    float lowest = 100.0f;
    float highest = 0.0f;
    // A fifth of a second: every part turns less than half a turn, so the angle shows how far it went.
    battle.Run(0.2f, [&] {
        lowest = std::min(lowest, beacon->range());
        highest = std::max(highest, beacon->range());
    });
    for (std::size_t i = 0; i < std::size(turning); ++i) {
        // About its own axis, by its speed over the run (give or take a frame and a half).
        const engine::Quaternion after = SceneryPart(turning[i].path)->localRotation();
        const engine::Quaternion expected = before[i] * engine::Quaternion::AngleAxis(turning[i].degreesPerSecond * 0.2f, turning[i].axis);
        EXPECT_LT(engine::Quaternion::Angle(expected, after), turning[i].degreesPerSecond * 0.03f) << turning[i].path;
        EXPECT_GT(engine::Quaternion::Angle(before[i], after), turning[i].degreesPerSecond * 0.1f) << turning[i].path << " hardly turned";
    }
    // The sock swings out to the same point every cycle: up and over, not yet halfway there.
    EXPECT_GT(sock->localPosition().y, sockHeight + 0.02f);
    EXPECT_LT(sock->localPosition().y, sockHeight + 0.4f);
    EXPECT_GT(sock->eulerAngles().z, 0.5f);
    EXPECT_LT(sock->eulerAngles().z, 12.0f);
    // The west hangar's chimney made its smoke from the effect template, in the template's place.
    const engine::Transform* chimney = SceneryPart("HangarChimney_W");
    ASSERT_NE(chimney, nullptr);
    ASSERT_EQ(chimney->childCount(), 1);
    const engine::Transform* smoke = chimney->GetChild(0);
    EXPECT_NE(smoke->GetComponent<render::ParticleSystem>(), nullptr);
    EXPECT_EQ(smoke->localPosition(), (engine::Vector3{0.0f, 1.5f, 0.0f}));
    EXPECT_GE(lowest, 4.0f);
    EXPECT_LE(highest, 9.0f);
    EXPECT_GT(highest - lowest, 0.3f) << "the beacon's range stood still";
    EXPECT_GT(clouds->material()->GetTextureOffset("_MainTex").y, cloudsBefore) << "the clouds stood still";
}

TEST_F(MapSceneryTest, TheHangarGateOpensForATankAndClosesBehindIt) {
    BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = "scnb_lk_1", .title = Interface::Lokmara});
    ASSERT_EQ(battle.Open(), "");
    ASSERT_TRUE(battle.RunUntil([] { return BattleScene::Own() != nullptr && BattleScene::Own()->IsAvailable(); }, 10.0f));
    VehicleController* own = BattleScene::Own();
    const GateControl* gate = SceneryPart("HangarGate_E")->GetComponent<GateControl>();
    ASSERT_TRUE(gate != nullptr && gate->leftDoor && gate->rightDoor);
    const engine::Vector3 closedLeft = gate->leftDoor->position();
    battle.Run(0.5f);
    EXPECT_FALSE(gate->open) << "opened with no one at it";

    const auto driveTo = [&](engine::Vector3 at) {
        own->transform()->SetPosition(at);
        own->rb->MovePosition(at);
        own->rb->SetVelocity(engine::Vector3::zero());
    };
    driveTo({49.5f, 1.0f, 20.0f});
    ASSERT_TRUE(battle.RunUntil([gate] { return gate->open; }, 3.0f)) << "the gate stayed shut before the tank";
    EXPECT_NEAR(engine::Vector3::Distance(gate->leftDoor->position(), closedLeft), 3.5f, 1e-3f);
    driveTo({20.0f, 1.0f, 20.0f});
    ASSERT_TRUE(battle.RunUntil([gate] { return !gate->open && !gate->inTransition; }, 3.0f)) << "the gate stayed open";
    EXPECT_NEAR(engine::Vector3::Distance(gate->leftDoor->position(), closedLeft), 0.0f, 1e-3f);
}

// Each hangar's lamp is lit only while the battle camera, behind the own tank, is near it.
TEST_F(MapSceneryTest, TheHangarLampsLightOnlyNearTheCamera) {
    BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = "scnb_lk_1", .title = Interface::Lokmara});
    ASSERT_EQ(battle.Open(), "");
    ASSERT_TRUE(battle.RunUntil([] { return BattleScene::Own() != nullptr && BattleScene::Own()->IsAvailable(); }, 10.0f));
    VehicleController* own = BattleScene::Own();
    const engine::Transform* eastLamp = SceneryPart("HangarLamp_E/Light");
    const engine::Transform* westLamp = SceneryPart("HangarLamp_W/Light");
    ASSERT_TRUE(eastLamp != nullptr && westLamp != nullptr);
    const engine::GameObject* east = eastLamp->gameObject();
    const engine::GameObject* west = westLamp->gameObject();
    struct Case {
        const char* where;
        engine::Vector3 at;
        bool eastLit, westLit;
    };
    for (const Case& c : {Case{"by the east hangar", {35.0f, 1.0f, 20.0f}, true, false},
                          Case{"by the west hangar", {-35.0f, 1.0f, -20.0f}, false, true},
                          Case{"by the east hangar again", {35.0f, 1.0f, 20.0f}, true, false}}) {
        own->transform()->SetPosition(c.at);
        own->rb->MovePosition(c.at);
        own->rb->SetVelocity(engine::Vector3::zero());
        battle.Run(1.0f);
        EXPECT_EQ(east->activeSelf(), c.eastLit) << c.where;
        EXPECT_EQ(west->activeSelf(), c.westLit) << c.where;
    }
}

// The storm's light flashes once its lightning has started, for a moment every interval, and is dim between.
TEST_F(MapSceneryTest, TheStormFlashesAtItsInterval) {
    BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = "scnb_lk_1", .title = Interface::Lokmara});
    ASSERT_EQ(battle.Open(), "");
    const engine::Transform* flash = SceneryPart("Storm/Flash");
    ASSERT_NE(flash, nullptr);
    const render::Light* light = flash->GetComponent<render::Light>();
    ASSERT_NE(light, nullptr);
    std::vector<float> flashes;
    bool lit = false;
    battle.Run(13.0f, [&] {
        const bool now = light->intensity() > 3.0f;
        if (now && !lit) flashes.push_back(engine::Time::time());
        lit = now;
    });
    ASSERT_EQ(flashes.size(), 2u) << "one flash each six seconds";
    EXPECT_NEAR(flashes[1] - flashes[0], 6.2f, 0.1f) << "the next flash is scheduled from the end of the last";
    EXPECT_FLOAT_EQ(light->intensity(), 0.6f);
}

// The radar's material follows the chosen graphics level, and the map's shadow distance the engine
// level once the settings are confirmed.
TEST_F(MapSceneryTest, TheRadarsMaterialAndTheShadowDistanceFollowTheGraphicsLevel) {
    BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = "scnb_lk_1", .title = Interface::Lokmara});
    ASSERT_EQ(battle.Open(), "");
    const render::Renderer* radar = SceneryPart("BunkerRadar")->GetComponent<render::Renderer>();
    ASSERT_NE(radar, nullptr);
    struct Case {
        GraphicsLevel level;
        const char* material;
        float shadowDistance;
    };
    // Where the map names no distance for a level, the level's own one stays.
    const std::int32_t levelBefore = QualityManager::CurrentQualityLevel();
    const auto levelsOwn = [](GraphicsLevel level) {
        QualityManager::SetQualityLevel(static_cast<std::int32_t>(level));
        return render::QualitySettings::shadowDistance();
    };
    const float normalsOwn = levelsOwn(GraphicsLevel::normalQuality);
    const float lowsOwn = levelsOwn(GraphicsLevel::lowQuality);
    for (const Case& c : {Case{GraphicsLevel::normalQuality, "Radar_lk", normalsOwn}, Case{GraphicsLevel::highQuality, "Radar_lk", 90.0f},
                          Case{GraphicsLevel::ultraQuality, "Radar_lk", 180.0f}, Case{GraphicsLevel::lowQuality, "Radar_lk_low", lowsOwn}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        ChosenLevel::Choose(c.level);
        QualityManager::SetQualityLevel(static_cast<std::int32_t>(c.level));
        Dispatcher::SendLocalEvent(EventId::SettingsSubmited);
        battle.Run(0.05f);
        ASSERT_NE(radar->sharedMaterial(), nullptr);
        EXPECT_EQ(radar->sharedMaterial()->name(), c.material);
        EXPECT_FLOAT_EQ(render::QualitySettings::shadowDistance(), c.shadowDistance);
    }
    QualityManager::SetCurrentQualityLevel(levelBefore);
}

}  // namespace
