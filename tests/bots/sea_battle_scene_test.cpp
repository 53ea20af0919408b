// The naval title's battle map opened from its bundles as the client opens it: the ground camera,
// the naval interface with its sight and fire button, the sea's baked mesh at the water line; then
// seeded battles of nine bot ships and the pilot's own ship, where the bots sail, fire salvos, sink
// one another and respawn, their wrecks sink and go back, and no ship leaves the sea or the water
// line, breaks, or stands still longer than its stuck check allows.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_path.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/render/camera.h"
#include "platform/render/camera_pre_cull.h"
#include "src/battle_state/battle_state.h"
#include "src/bots/brains/brain_settings.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/weapons/atgw_missile_dq.h"
#include "src/weapons/torpedo_dq.h"
#include "src/data/game_data.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "src/fx/scenery/map_particles.h"
#include "src/fx/scenery/water_plane.h"
#include "src/hud/controls/fire_button_base.h"
#include "src/hud/indicators/radar_controller.h"
#include "src/hud/shell/battle_gui.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/bots/support/bot_stillness.h"
#include "tests/bots/support/mixed_sounds.h"
#include "tests/bots/support/wreck_watch.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

using kr_test::BattleScene;
using kr_test::Placement;

constexpr const char* kMap = "scnb_dq_map_01";
// The sea inside the map's walls.
constexpr float kSeaHalfSize = 600.0f;

class SeaBattleSceneTest : public kr_test::EngineTest {};

TEST_F(SeaBattleSceneTest, TheMapCarriesTheNavalInterfaceTheCameraAndTheSeaMeshAtTheWaterLine) {
    BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = kMap, .title = Interface::Dolquay});
    ASSERT_EQ(battle.Open(), "");
    const auto placed = kr_test::PlacedComponents(engine::AllRootObjects());
    const std::vector<Placement> table{
        {"BattleController", {}},
        {"BotDispatcher", {}},
        {"GroundCamera", {}},
        {"MapParticles",
         [](engine::Component& c) { return static_cast<MapParticles&>(c).WaterTrail() != nullptr ? "" : "no water trail"; }},
        {"NavMeshSurface", {}},
        {"Map", {}},
        {"SpawnPoints", {}},
        {"BonusPoints", {}},
        {"BattleGUI", {}},
        {"Module_GunSightDQ", {}},
        {"FireButtonDQ",
         [](engine::Component& c) {
             return static_cast<FireButtonBase&>(c).shellType == ShellType::Usual ? "" : "not the cannon's button";
         }},
    };
    for (const std::string& missing : kr_test::MissingPlacements(placed, table)) ADD_FAILURE() << missing;
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "NavMeshSurface"));

    // Every spawn point lies on the sea's mesh at the water line (within one voxel of the bake), clear
    // of the islands.
    const auto* surface = engine::FindObjectOfType<nav::NavMeshSurface>();
    ASSERT_NE(surface, nullptr);
    const float voxel = surface->settings.voxelSize;
    for (const auto& [name, component] : placed) {
        if (name != "SpawnPoints") continue;
        for (int t = 0; t < component->transform()->childCount(); ++t) {
            const engine::Transform* team = component->transform()->GetChild(t);
            for (int p = 0; p < team->childCount(); ++p) {
                const engine::Transform* point = team->GetChild(p);
                nav::NavMeshHit hit;
                ASSERT_TRUE(nav::NavMesh::SamplePosition(point->position(), hit, voxel, nav::NavArea::kAllAreas))
                    << point->name() << " of team " << team->name() << " is off the sea";
                EXPECT_NEAR(hit.position.y, 0.0f, voxel) << point->name() << " of team " << team->name();
            }
        }
    }
}

TEST_F(SeaBattleSceneTest, TheSeaSurfaceFollowsTheBattleCameraOnItsGridAtTheWaterLine) {
    BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = kMap, .title = Interface::Dolquay});
    ASSERT_EQ(battle.Open(), "");
    auto* sea = engine::FindObjectOfType<WaterSystem::WaterPlane>();
    ASSERT_NE(sea, nullptr) << "no water plane on the sea map";
    render::Camera* camera = render::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(sea->mainCamera.Get(), camera);
    EXPECT_EQ(camera->depthTextureMode(), render::DepthTextureMode::Depth);
    camera->transform()->SetPosition({-107.0f, 40.0f, 30.0f});
    camera->transform()->SetRotation(engine::Quaternion::identity());
    render::CameraPreCull::onPreCull.Invoke(camera);
    EXPECT_EQ(sea->transform()->position(), (engine::Vector3{-106.25f, 0.0f, 37.5f}));
}

// The radar carries the map's picture from the bundle "minimap", scrolled to the own ship's place
// between the map's corners and turned with its heading.
TEST_F(SeaBattleSceneTest, TheRadarScrollsTheMapsPictureWithTheOwnShip) {
    BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = kMap, .title = Interface::Dolquay});
    ASSERT_EQ(battle.Open(), "");
    RadarController* radar = RadarController::Instance();
    ASSERT_NE(radar, nullptr);
    ASSERT_TRUE(battle.RunUntil([radar] { return BattleScene::Own() != nullptr && radar->MinimapMaterial() != nullptr; }, 20.0f))
        << "no own ship or no map picture";
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "minimap"));
    ASSERT_TRUE(radar->minimapObject);
    EXPECT_TRUE(radar->minimapObject->activeInHierarchy());
    EXPECT_EQ(radar->MinimapMaterial()->name().rfind("minimap_scnb_dq_map_01", 0), 0u) << radar->MinimapMaterial()->name();
    engine::Transform* bl = RadarController::MapCornerBL();
    engine::Transform* tr = RadarController::MapCornerTR();
    ASSERT_TRUE(bl != nullptr && tr != nullptr);
    ASSERT_EQ(tr->parent(), bl);

    battle.Run(1.0f);
    const VehicleController* own = BattleScene::Own();
    const engine::Vector3 p = bl->InverseTransformPoint(own->transform()->position());
    const engine::Vector2 offset = radar->MinimapMaterial()->mainTextureOffset();
    EXPECT_NEAR(offset.x, -0.25f + p.x / tr->localPosition().x, 1e-3f);
    EXPECT_NEAR(offset.y, -0.25f + p.z / tr->localPosition().z, 1e-3f);
    EXPECT_NEAR(radar->minimapObject->transform()->localEulerAngles().y, own->transform()->eulerAngles().y, 0.5f);
}

// Every ship, the bots' too, sounds its explosion and collisions from its sound collection.
TEST_F(SeaBattleSceneTest, AShipsExplosionAndCollisionsSoundFromItsSoundCollection) {
    BattleScene battle(dataDir.Path() / "battle", {.bots = 1, .pilot = false, .scene = kMap, .title = Interface::Dolquay});
    ASSERT_EQ(battle.Open(), "");
    ASSERT_TRUE(battle.RunUntil(
        [] { return BattleScene::Own() != nullptr && BattleScene::Bots().size() == 1 && BattleScene::Bots().front()->IsAvailable(); },
        20.0f));
    const std::array<SoundsCollectionEnum, 2> heard{SoundsCollectionEnum::Explosion, SoundsCollectionEnum::Collision};
    for (VehicleController* ship : {BattleScene::Own(), BattleScene::Bots().front()}) {
        EXPECT_TRUE(SoundsCollectionData::ContainsAndFilled(ship->soundsCD.get(), heard)) << ship->data->playerId;
    }
    ASSERT_FALSE(kr_test::MixedClipPlaying("explosion"));
    BattleScene::Bots().front()->PlayExplosionSound();
    EXPECT_TRUE(kr_test::MixedClipPlaying("explosion"));
}

// The ship's guided missile and torpedo, taken from the title's battle items as a launch takes
// them, sound their launch and every kind of hit from their collection.
TEST_F(SeaBattleSceneTest, TheMissileAndTheTorpedoSoundTheirLaunchAndHitsFromTheirCollection) {
    BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = kMap, .title = Interface::Dolquay});
    ASSERT_EQ(battle.Open(), "");
    const std::array<SoundsCollectionEnum, 4> heard{SoundsCollectionEnum::Shot, SoundsCollectionEnum::HitVehicle,
                                                    SoundsCollectionEnum::HitTerrain, SoundsCollectionEnum::HitWater};
    const auto collectionOf = [this](const char* name) -> const SoundsCollectionData* {
        const auto load = AssetBundleManager::LoadAssetAsync(AssetBundleManager::GameBundle("vehicles"), name,
                                                             typeid(engine::ObjectTemplate));
        Frames(1);
        const auto item = load->GetAsset<engine::ObjectTemplate>();
        if (item == nullptr) return nullptr;
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        holder->SetActive(false);
        engine::GameObject* made = engine::Instantiate(*item, holder->transform());
        if (const auto* missile = made->GetComponent<ATGWMissileDQ>()) return missile->soundsCD.get();
        if (const auto* torpedo = made->GetComponent<TorpedoDQ>()) return torpedo->soundsCD.get();
        return nullptr;
    };
    for (const char* name : {"Missile", "Torpedo"}) {
        EXPECT_TRUE(SoundsCollectionData::ContainsAndFilled(collectionOf(name), heard)) << name;
    }
}

// Three minutes of a seeded battle of nine bot ships and the pilot's own ship.
constexpr float kBattleSeconds = 180.0f;
// Longer than this out of the sea is a bot that left the map.
constexpr float kLongestOutside = 15.0f;

class SeaBotBattleTest : public kr_test::EngineTest, public ::testing::WithParamInterface<std::int32_t> {
public:
    void OnSalvo(EventId, EventInfo*) { ++salvos; }
    void OnKilled(EventId, EventInfo*) { ++kills; }
    void OnRespawned(EventId, EventInfo*) { ++respawns; }

protected:

    // After each frame: the bodies, the time out of the sea and the water line.
    void WatchShips() {
        const float now = engine::Time::time();
        for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
            const engine::Vector3 at = vehicle->transform()->position();
            if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) nonFinite.insert(playerId);
            if (!vehicle->IsBot()) continue;
            const bool outside = vehicle->IsAvailable() && (std::abs(at.x) > kSeaHalfSize || std::abs(at.z) > kSeaHalfSize);
            float& since = outsideSince[playerId];
            if (!outside) since = now;
            longestOutside = std::max(longestOutside, now - since);
            if (vehicle->IsAvailable()) farthestFromWaterLine = std::max(farthestFromWaterLine, std::abs(at.y));
        }
    }

    int salvos = 0;
    int kills = 0;
    int respawns = 0;
    std::set<std::int32_t> nonFinite;
    std::map<std::int32_t, float> outsideSince;
    float longestOutside = 0.0f;
    float farthestFromWaterLine = 0.0f;
};

// The bot ships sail the sea, fire their salvos, sink one another and come back; none leaves the
// sea or the water line, sails beside its wreck or stays stuck, and no body breaks.
TEST_P(SeaBotBattleTest, BotShipsSailAndFireSalvosAtSea) {
    GameData::battleDuration = kBattleSeconds + 60.0f;
    BattleScene battle(dataDir.Path() / "battle", {.seed = GetParam(), .scene = kMap, .title = Interface::Dolquay});
    ASSERT_EQ(battle.Open(), "");
    ASSERT_TRUE(battle.RunUntil([] { return BattleScene::Own() != nullptr && BattleScene::Bots().size() == 9; }, 60.0f))
        << BattleScene::Bots().size() << " bots";
    Dispatcher::Subscribe(EventId::StartBurstFire, {this, &SeaBotBattleTest::OnSalvo}, 3);
    Dispatcher::Subscribe(EventId::TankKilled, {this, &SeaBotBattleTest::OnKilled}, 3);
    Dispatcher::Subscribe(EventId::TankRespawned, {this, &SeaBotBattleTest::OnRespawned}, 3);
    kr_test::BotStillness stillness(BrainSettings());
    kr_test::WreckWatch wrecks;
    float travelled = 0.0f;
    std::map<const VehicleController*, engine::Vector3> last;
    battle.Run(kBattleSeconds, [&] {
        WatchShips();
        stillness.Watch();
        wrecks.Watch();
        for (VehicleController* bot : BattleScene::Bots()) {
            const engine::Vector3 at = bot->transform()->position();
            if (const auto before = last.find(bot); before != last.end() && bot->IsAvailable()) travelled += (at - before->second).magnitude();
            last[bot] = at;
        }
    });

    Dispatcher::Unsubscribe(EventId::StartBurstFire, {this, &SeaBotBattleTest::OnSalvo});
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &SeaBotBattleTest::OnKilled});
    Dispatcher::Unsubscribe(EventId::TankRespawned, {this, &SeaBotBattleTest::OnRespawned});

    for (VehicleController* bot : BattleScene::Bots()) EXPECT_EQ(kr_test::RegisteredName(*bot), "ShipBotController");
    EXPECT_GT(travelled, 9.0f * 1000.0f) << "the bots do not sail";
    EXPECT_GT(salvos, 9) << "the bots hardly fire";
    EXPECT_GE(kills, 10) << "few ships sank in " << salvos << " salvos";
    EXPECT_GT(respawns, 0) << "no sunk ship came back";
    EXPECT_TRUE(nonFinite.empty()) << "a body went non-finite, first player " << *nonFinite.begin();
    EXPECT_LE(longestOutside, kLongestOutside) << "a bot left the sea";
    EXPECT_LE(farthestFromWaterLine, 0.01f) << "a living ship left the water line";
    EXPECT_GE(wrecks.Shown(), 10) << "few wrecks sank";
    EXPECT_GT(wrecks.PutBack(), 0) << "no wreck went back";
    EXPECT_TRUE(wrecks.ShowingInPlay().empty()) << "ship " << *wrecks.ShowingInPlay().begin() << " sails beside its wreck";
    for (const auto& [id, stay] : stillness.Stays()) {
        EXPECT_LE(stay.longest, stillness.Limit()) << "ship " << id << " stood still for " << stay.longest << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeaBotBattleTest, ::testing::Values(1, 2));

}  // namespace
