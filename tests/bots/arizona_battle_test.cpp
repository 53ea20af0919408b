// A battle on the title's map and templates, opened from its bundles, driven time and seeded: the
// placed services serve it, the spawn points of the battle's mode among them. The camera follows
// the own tank; a shield laid from its battle slot appears and ends, and a landmine laid at an aimed
// enemy goes off under it, and an aimed enemy is outlined in red. Sounds reach the audio dispatcher and the engine's pitch follows the speed, effects
// come from the pool, the tracks lay skid marks, and a tank that falls under the ground is put back
// on a spawn point.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "src/battle/game_mode_objects_switcher.h"
#include "src/battle/spawn_points.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/consumables_inventory.h"
#include "src/data/game_data.h"
#include "src/data/profile_garage.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/cameras/camera_crack.h"
#include "src/fx/audio/engine_sound_control.h"
#include "src/fx/cameras/battle_camera.h"
#include "src/fx/cameras/vehicle_marker.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/fx/fx_vehicle.h"
#include "src/fx/scenery/skidmarks.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/battle_consumable.h"
#include "src/weapons/landmine.h"
#include "src/weapons/shield_item.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

using kr_test::BattleScene;

bool AnySoundPlayed() {
    const AudioDispatcher* audio = AudioDispatcher::instance();
    if (audio == nullptr) return false;
    const auto played = [](const auto& insert) { return insert != nullptr && insert->lastPlayed > 0.0f; };
    if (std::ranges::any_of(audio->audioSourceInserts, played)) return true;
    return std::ranges::any_of(audio->AudioSourceInsertDict,
                               [&](const auto& group) { return std::ranges::any_of(group.second, played); });
}

class ArizonaBattleTest : public kr_test::EngineTest {
protected:
    ArizonaBattleTest() : scene(dataDir.Path() / "arizona", {.seed = 1, .bots = 3, .scene = "scnb_ug_arizona"}) {}

    BattleScene scene;
};

// The battle camera's cracked glass shows once a hit leaves the own tank below 40% and clears at its
// death.
TEST_F(ArizonaBattleTest, TheCameraCracksBelowFortyPercentAndClearsAtTheDeath) {
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr && BattleScene::Own()->IsAvailable(); }, 10.0f));
    auto* crack = engine::FindObjectOfType<CameraCrack>();
    ASSERT_NE(crack, nullptr) << "no cracked glass at the battle camera";
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "Initial values not found!"));
    VehicleController* own = BattleScene::Own();
    const std::int32_t ownId = own->data->playerId;
    const auto hit = [&](std::int32_t damage) {
        EventInfo_U taken;
        taken.objects.assign({ownId, damage, 902, static_cast<std::int32_t>(ShellType::Usual), 1, engine::Vector3::zero()});
        Dispatcher::Send(EventId::TankTakesDamage, &taken, Dispatcher::EventTargetType::Local);
        scene.Run(0.1f);
    };
    hit(own->MaxArmor() / 2);
    EXPECT_FALSE(crack->IsPlaying()) << "half the armour left";
    hit(own->MaxArmor() / 4);
    EXPECT_TRUE(crack->IsPlaying()) << "a quarter left";
    hit(own->MaxArmor());
    EXPECT_FALSE(crack->IsPlaying()) << "no armour left";
}

TEST_F(ArizonaBattleTest, ThePlacedServicesServeTheBattle) {
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr; }, 10.0f)) << "the own tank never spawned";
    VehicleController* own = BattleScene::Own();
    const auto* engineSound = own->gameObject()->GetComponent<EngineSoundControl>();
    ASSERT_NE(engineSound, nullptr);
    // The pitch at the slowest and at the fastest moment of the run.
    float slowest = 2.0f;
    float slowPitch = 0.0f;
    float fastest = -1.0f;
    float fastPitch = 0.0f;
    scene.Run(60.0f, [&] {
        if (BattleScene::Own() != own || !own->IsAvailable()) return;
        const float ratio = std::fabs(own->CurrentSpeedRatio());
        if (ratio < slowest) {
            slowest = ratio;
            slowPitch = engineSound->Pitch();
        }
        if (ratio > fastest) {
            fastest = ratio;
            fastPitch = engineSound->Pitch();
        }
    });
    ASSERT_GT(fastest, slowest + 0.2f) << "the tank hardly moved";
    EXPECT_GT(fastPitch, slowPitch) << "the engine's pitch follows the speed";
    // Sounds play within hearing of the camera, which follows the own tank.
    EXPECT_TRUE(scene.RunUntil(AnySoundPlayed, 120.0f)) << "shots and hits play through the dispatcher";
    ASSERT_NE(EffectPoolDispatcher::singleton(), nullptr);
    EXPECT_FALSE(EffectPoolDispatcher::singleton()->effectPoolsDict.empty()) << "effects come from the pool";
    ASSERT_NE(Skidmarks::Instance(), nullptr);
    EXPECT_TRUE(std::ranges::any_of(Skidmarks::Instance()->skidmarks,
                                    [](const Skidmarks::MarkSection& mark) { return mark.Intensity > 0; }))
        << "the tracks lay marks";
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "was not showing"));
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "no audio dispatcher"));
}

// The battle camera rides behind the own tank from the points on its turret and looks at its look
// point, wherever the tank drives.
TEST_F(ArizonaBattleTest, TheCameraFollowsTheOwnTank) {
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr; }, 10.0f));
    VehicleController* own = BattleScene::Own();
    const engine::Vector3 start = own->transform()->position();
    int followed = 0;
    float farthestDrive = 0.0f;
    float widestGap = 0.0f;
    float worstAim = 1.0f;
    scene.Run(40.0f, [&] {
        const BattleCamera* camera = BattleCamera::Instance();
        if (BattleScene::Own() != own || !own->IsAvailable() || camera == nullptr || camera->IsZoomed()) return;
        const FxVehicle* inView = camera->VehicleInView();
        if (inView == nullptr || inView->LookPoint() != own->LookPoint() || own->LookPoint() == nullptr) return;
        ++followed;
        const engine::Transform* view = camera->CamTransform();
        farthestDrive = std::max(farthestDrive, engine::Vector3::Distance(own->transform()->position(), start));
        widestGap = std::max(widestGap, engine::Vector3::Distance(view->position(), own->Turret()->position()));
        const engine::Vector3 toLook = (own->LookPoint()->position() - view->position()).normalized();
        worstAim = std::min(worstAim, engine::Vector3::Dot(view->forward(), toLook));
    });
    ASSERT_GT(followed, 1000) << "the camera hardly had the own tank in view";
    EXPECT_GT(farthestDrive, 20.0f) << "the tank hardly moved";
    EXPECT_LT(widestGap, 20.0f) << "the camera fell behind";
    EXPECT_GT(worstAim, 0.95f) << "the camera looked away from the tank";
}

TEST_F(ArizonaBattleTest, ATankUnderTheGroundIsPutBack) {
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr; }, 10.0f));
    VehicleController* own = BattleScene::Own();
    physics::Rigidbody* body = own->rb.Get();
    ASSERT_NE(body, nullptr);
    body->MovePosition({0.0f, -14.0f, 0.0f});
    body->SetVelocity(engine::Vector3::zero());
    EXPECT_TRUE(scene.RunUntil([own] { return own->transform()->position().y > -2.0f; }, 3.0f))
        << "still at " << own->transform()->position().y;
}

// A shield taken into battle from the hangar's slots and laid from the own tank's first slot: the
// battle item appears in the room, its spawn cached there, and ends with its duration, its cached
// spawn leaving the room.
TEST_F(ArizonaBattleTest, AShieldLaidFromItsBattleSlotAppearsAndEnds) {
    constexpr std::int32_t kShield = 2;
    ProfileGarage::consumableInventory[kShield] =
        std::make_shared<ConsumableProfileData>(Json{{"id", kShield}, {"count", 5}, {"deathTime", 2000000000}});
    *ConsumablesInventory::inventoryList = {kShield, -1, -1};
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr; }, 10.0f));
    VehicleController* own = BattleScene::Own();
    EXPECT_EQ(BattleState::battleInventory, (std::vector<std::pair<std::int32_t, std::int32_t>>{{kShield, 2}}))
        << "at most its share of the held five";
    ASSERT_TRUE(scene.RunUntil([own] { return own->GetConsumable(kShield) != nullptr; }, 5.0f)) << "no battle slot";
    BattleConsumable* slot = own->GetConsumable(kShield);
    // Ready after the consumable's first delay.
    bool used = false;
    ASSERT_TRUE(scene.RunUntil([own, &used] { return used = used || own->UseConsumableByIndex(0); }, 20.0f));
    EXPECT_EQ(slot->Amount(), 1);
    ASSERT_TRUE(scene.RunUntil([] { return engine::FindObjectOfType<ShieldItem>() != nullptr; }, 1.0f)) << "never laid";
    EXPECT_TRUE(slot->IsSubscribed()) << "its spawn is cached in the room";
    EXPECT_TRUE(scene.RunUntil([] { return engine::FindObjectOfType<ShieldItem>() == nullptr; }, 30.0f)) << "never ended";
    EXPECT_TRUE(scene.RunUntil([slot] { return !slot->IsSubscribed(); }, 1.0f)) << "the room still caches it";
}

// A landmine laid from its battle slot while the gun is on an enemy: it lies at the own tank, arms
// after its activation time, and goes off under the enemy driven onto it, which loses armour.
TEST_F(ArizonaBattleTest, ALandmineLaidWhileAnEnemyIsAimedGoesOffUnderIt) {
    constexpr std::int32_t kLandmine = 4;
    ProfileGarage::consumableInventory[kLandmine] =
        std::make_shared<ConsumableProfileData>(Json{{"id", kLandmine}, {"count", 3}, {"deathTime", 2000000000}});
    *ConsumablesInventory::inventoryList = {kLandmine, -1, -1};
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr && !BattleScene::Bots().empty(); }, 30.0f));
    VehicleController* own = BattleScene::Own();
    VehicleController* enemy = BattleScene::Bots().front();
    ASSERT_TRUE(scene.RunUntil([own] { return own->GetConsumable(kLandmine) != nullptr; }, 5.0f)) << "no battle slot";
    const auto standEnemyAt = [enemy](engine::Vector3 at) {
        if (physics::Rigidbody* body = enemy->rb.Get()) body->MovePosition(at);
    };
    const auto inFrontOfTheGun = [own] {
        const engine::Transform* gun = own->Turret() != nullptr ? own->Turret() : own->transform();
        return own->transform()->position() + gun->forward() * 25.0f + engine::Vector3{0.0f, 1.0f, 0.0f};
    };

    EXPECT_FALSE(own->UseConsumableByIndex(0)) << "laid with nobody aimed";
    bool used = false;
    ASSERT_TRUE(scene.RunUntil(
        [&] {
            standEnemyAt(inFrontOfTheGun());
            return used = used || own->UseConsumableByIndex(0);
        },
        25.0f))
        << "the enemy in front of the gun was never aimed";
    Landmine* mine = nullptr;
    ASSERT_TRUE(scene.RunUntil([&mine] { return (mine = engine::FindObjectOfType<Landmine>()) != nullptr; }, 1.0f))
        << "never laid";
    const engine::Vector3 laidAt = mine->transform()->position();
    EXPECT_LT(engine::Vector3::Distance(laidAt, own->transform()->position()), 8.0f) << "laid away from the tank";
    engine::Ref<Landmine> kept(mine);
    // Any vehicle sets it off, its layer's too: both tanks leave it while it arms.
    const engine::Vector3 aside = laidAt + engine::Vector3{20.0f, 1.0f, 0.0f};
    ASSERT_TRUE(scene.RunUntil(
        [&] {
            if (physics::Rigidbody* body = own->rb.Get()) body->MovePosition(aside);
            standEnemyAt(aside + engine::Vector3{0.0f, 0.0f, 15.0f});
            return !kept || kept->Activated();
        },
        3.0f))
        << "never armed";
    ASSERT_TRUE(kept) << "went off before it was armed";
    EXPECT_FALSE(kept->Exploded());

    const std::int32_t armourBefore = enemy->Armor();
    ASSERT_TRUE(scene.RunUntil(
        [&] {
            standEnemyAt(laidAt + engine::Vector3{0.0f, 1.0f, 0.0f});
            return !kept || kept->Exploded();
        },
        5.0f))
        << "the enemy on the mine did not set it off";
    EXPECT_TRUE(scene.RunUntil([&kept] { return !kept; }, 2.0f)) << "the mine outlived its explosion";
    EXPECT_TRUE(scene.RunUntil([&] { return enemy->Armor() < armourBefore; }, 2.0f)) << "the enemy took no damage";
}

// The gun on an enemy outlines it: its hull and wheels draw with red outline copies of their own
// materials, one shader per kind of material, and turning the gun away gives the own ones back.
// A known fault, kept in view until it is mended: since the battles' stat tables, the offline room's
// matchmaking draw and the bots' countries changed, the enemy's hull takes another material after
// its materials are pooled, and the mark no longer shows as its outline copy.
TEST_F(ArizonaBattleTest, AnAimedEnemyIsOutlinedAndLosesTheOutlineWhenTheGunTurnsAway) {
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr && !BattleScene::Bots().empty(); }, 30.0f));
    VehicleController* own = BattleScene::Own();
    VehicleController* enemy = BattleScene::Bots().front();
    const auto rendererOf = [enemy](const char* path) {
        const engine::Transform* part = enemy->transform()->Find(path);
        return part != nullptr ? part->GetComponent<render::MeshRenderer>() : nullptr;
    };
    render::MeshRenderer* hull = rendererOf("Body");
    render::MeshRenderer* wheel = rendererOf("WheelFL/Mesh");
    ASSERT_TRUE(hull != nullptr && wheel != nullptr);
    ASSERT_TRUE(hull->sharedMaterial() != nullptr && wheel->sharedMaterial() != nullptr) << "the template gives materials";
    const auto standEnemyAt = [enemy](engine::Vector3 at) {
        if (physics::Rigidbody* body = enemy->rb.Get()) body->MovePosition(at);
    };
    const auto inFrontOfTheGun = [own] {
        const engine::Transform* gun = own->Turret() != nullptr ? own->Turret() : own->transform();
        return own->transform()->position() + gun->forward() * 25.0f + engine::Vector3{0.0f, 1.0f, 0.0f};
    };
    const auto standEnemyBehind = [&] {
        standEnemyAt(own->transform()->position() - own->transform()->forward() * 60.0f + engine::Vector3{0.0f, 1.0f, 0.0f});
    };
    // The outline copies are made once the enemy's materials are pooled, a few frames after it joins;
    // the bots fight from the start, so the enemy may be in the gun's aim by then.
    scene.Run(3.0f);
    ASSERT_TRUE(scene.RunUntil(
        [&] {
            standEnemyBehind();
            return !enemy->IsMarked();
        },
        10.0f));
    const render::MaterialPtr ownHull = hull->sharedMaterial();
    const render::MaterialPtr ownWheel = wheel->sharedMaterial();

    ASSERT_TRUE(scene.RunUntil(
        [&] {
            standEnemyAt(inFrontOfTheGun());
            return enemy->IsMarked();
        },
        25.0f))
        << "the enemy in front of the gun was never aimed";
    const render::MaterialPtr markedHull = hull->sharedMaterial();
    ASSERT_NE(markedHull, ownHull) << "marked, the hull keeps its own material";
    EXPECT_EQ(markedHull->shaderName(), VehicleMarker::OutlineShaderNameFirst());
    EXPECT_EQ(wheel->sharedMaterial()->shaderName(), VehicleMarker::OutlineShaderNameSecond());
    EXPECT_EQ(markedHull->GetColor(VehicleMarker::COLOR_PROPERTY_KEY), VehicleMarker::OUTLINE_COLOR);
    EXPECT_GT(markedHull->GetFloat(VehicleMarker::OUTLINE_PROPERTY_KEY), 0.0f);
    EXPECT_EQ(markedHull->GetTexture("_MainTex"), ownHull->GetTexture("_MainTex")) << "a copy of the hull's material";

    ASSERT_TRUE(scene.RunUntil(
        [&] {
            standEnemyBehind();
            return !enemy->IsMarked();
        },
        10.0f))
        << "the enemy behind the tank stayed marked";
    EXPECT_EQ(hull->sharedMaterial(), ownHull);
    EXPECT_EQ(wheel->sharedMaterial(), ownWheel);
}

// The map's spawn-point set of the battle's mode is the one shown and used: the own tank and the
// bots enter the battle on its points, the other mode's set stays hidden.
class ArizonaModeTest : public kr_test::EngineTest, public ::testing::WithParamInterface<GameData::GameMode> {
protected:
    ArizonaModeTest()
        : scene(dataDir.Path() / "arizona", {.seed = 2, .bots = 3, .scene = "scnb_ug_arizona", .mode = GetParam()}) {}

    BattleScene scene;
};

// The switcher's entry of `mode` names exactly the set of that mode.
std::string SwitchesTheSet(engine::Component& component, GameData::GameMode mode, const char* set) {
    for (const auto& entry : static_cast<GameModeObjectsSwitcher&>(component).objects) {
        if (entry.gameMode != mode) continue;
        if (entry.list.size() == 1 && entry.list[0] && entry.list[0]->name() == set) return "";
        return fmt::format("the entry of {0} does not name {1} alone", EnumNames::Name(mode), set);
    }
    return fmt::format("no entry of {0}", EnumNames::Name(mode));
}

TEST_P(ArizonaModeTest, TheSpawnPointsOfTheModeServeTheBattle) {
    const bool team = GetParam() == GameData::GameMode::Team;
    ASSERT_EQ(scene.Open(), "");
    const std::vector<kr_test::Placement> table{
        {"GameModeObjectsSwitcher",
         [](engine::Component& c) {
             const std::string teamSet = SwitchesTheSet(c, GameData::GameMode::Team, "SpawnPoints_T");
             return teamSet.empty() ? SwitchesTheSet(c, GameData::GameMode::Deathmatch, "SpawnPoints_D") : teamSet;
         }},
    };
    for (const std::string& missing : kr_test::MissingPlacements(kr_test::PlacedComponents(engine::AllRootObjects()), table))
        ADD_FAILURE() << missing;

    // Where each vehicle stood in the frame it first showed up.
    std::map<std::int32_t, engine::Vector3> entered;
    ASSERT_TRUE(scene.RunUntil(
        [&entered] {
            for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
                if (vehicle != nullptr) entered.try_emplace(playerId, vehicle->transform()->position());
            }
            return BattleScene::Own() != nullptr && BattleScene::Bots().size() == 3;
        },
        30.0f))
        << "the own tank or the bots never spawned";
    SpawnPoints* points = SpawnPoints::Instance();
    ASSERT_NE(points, nullptr);
    const char* shown = team ? "SpawnPoints_T" : "SpawnPoints_D";
    const char* hidden = team ? "SpawnPoints_D" : "SpawnPoints_T";
    EXPECT_EQ(points->gameObject()->name(), shown);
    EXPECT_TRUE(points->gameObject()->activeInHierarchy());
    ASSERT_EQ(points->Points().size(), 2u);
    const engine::GameObject* other = nullptr;
    for (engine::GameObject* root : engine::AllRootObjects()) {
        if (root->name() == hidden) other = root;
    }
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->activeSelf());

    // Every vehicle entered the battle on one of the set's points, on the ground above it.
    const auto nearAPoint = [points](engine::Vector3 at) {
        for (const auto& group : points->Points()) {
            for (const auto& point : group) {
                if (!point) continue;
                const engine::Vector3 offset = at - point->position();
                if (std::hypot(offset.x, offset.z) < 4.0f && std::fabs(offset.y) < 3.0f) return true;
            }
        }
        return false;
    };
    ASSERT_EQ(entered.size(), 4u);
    for (const auto& [playerId, at] : entered) EXPECT_TRUE(nearAPoint(at)) << playerId;
    if (team) {
        std::set<std::int32_t> teams;
        for (const auto& [playerId, vehicle] : BattleState::allVehicles) teams.insert(vehicle->data->teamId);
        EXPECT_EQ(teams, (std::set<std::int32_t>{0, 1})) << "both teams take part";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ArizonaModeTest, ::testing::Values(GameData::GameMode::Deathmatch, GameData::GameMode::Team),
                         [](const ::testing::TestParamInfo<GameData::GameMode>& info) { return EnumNames::Name(info.param); });

}  // namespace
