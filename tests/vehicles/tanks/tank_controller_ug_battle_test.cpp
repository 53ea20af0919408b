// The Ugrastan tank from its template in a battle with peer a: driven and fired by the input
// actions, hit by the peer's batches until it dies, its wreck sinking, and its respawn; its module
// stages shown only on the own tank.
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/input.h"
#include "platform/render/camera.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/audio_source_insert.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/fx/scenery/crash_transform_vehicle.h"
#include "src/hangar/modules.h"
#include "src/vehicles/parts/wheel_ug.h"
#include "src/vehicles/tanks/crashable_vehicle_tank.h"
#include "platform/engine/scene_manager.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/aiming_controller_ug.h"
#include "src/weapons/shell.h"
#include "src/weapons/weapon.h"
#include "tests/vehicles/tanks/tank_ug_battle.h"

namespace {

using kr_test::TankUGBattle;

class TankUGBattleTest : public TankUGBattle {
protected:
    // A hit as the peer sends it: the victim first, then the damage and the shooter's actor
    // number, with the hit point last. The receiver reads the values by position, so their order
    // and types must stay as they are.
    std::shared_ptr<EventInfo_U> Hit(std::int32_t damage) const {
        return std::make_shared<EventInfo_U>(net::ObjectArray{me, damage, peer->Actor(), 0, 1, engine::Vector3{}});
    }
    // Holds a key for the given time. The short step after the release lets the controller read
    // the key as up before the test goes on.
    void Hold(engine::KeyCode key, double seconds) {
        engine::Input::InjectKey(key, true);
        Step(seconds);
        engine::Input::InjectKey(key, false);
        Step(0.02);
    }
};

// One continuous story: each part starts from the state the part before left behind, so the parts
// cannot be reordered or run alone.
TEST_F(TankUGBattleTest, DrivesFiresDiesSinksAndRespawns) {
    TankControllerUG* tank = SpawnTank(0, {0.0f, 0.6f, 0.0f});
    ASSERT_NE(tank, nullptr);
    ASSERT_TRUE(tank->IsMain());
    ASSERT_TRUE(tank->IsAvailable());
    // The hits below name the peer's actor as the shooter, so a vehicle with that id has to be in
    // the battle.
    kr_test::TestVehicle* attacker = Spawn(peer->Actor(), 0, "", peer->Actor());
    Step(1.0);  // settles on its suspension

    // "Move Forward/Backward" drives it along its nose, "Turn Left/Right" turns it.
    const engine::Vector3 start = tank->transform()->position();
    Hold(engine::KeyCode::W, 2.0);
    EXPECT_GT(tank->transform()->position().z - start.z, 1.0f);
    EXPECT_NEAR(tank->transform()->position().x, start.x, 0.3f);
    const float yaw = tank->transform()->eulerAngles().y;
    // W stays down around the whole of Hold, so the tank turns while driving forward.
    engine::Input::InjectKey(engine::KeyCode::W, true);
    Hold(engine::KeyCode::D, 1.5);
    engine::Input::InjectKey(engine::KeyCode::W, false);
    // DeltaAngle takes the short way round the circle: from 350 to 10 degrees it gives 20, where a
    // plain subtraction would give -340.
    EXPECT_GT(engine::Mathf::DeltaAngle(yaw, tank->transform()->eulerAngles().y), 5.0f);
    // Lets the tank come to rest. At 2000 units a yaw change of 0.001 degrees moves the sight by
    // about 0.035, more than the 0.01 allowed below.
    Step(3.0);
    // The static sight far along the turret.
    ASSERT_TRUE(links.hud.staticSight.has_value());
    const engine::Transform* turret = tank->Turret();
    EXPECT_LT(engine::Vector3::Distance(*links.hud.staticSight, turret->position() + turret->forward() * 2000.0f), 1e-2f);

    // "Fire Primary": a pooled shell with the muzzle effect, announced once to the peer.
    tank->shotPrefab = std::make_shared<engine::ObjectTemplate>();
    int replayed = 0;
    Dispatcher::Subscribe(EventId::StartBurstFire,
                          Dispatcher::EventSubscribeHandler([&replayed](EventId, EventInfo*) { ++replayed; }), 3);
    // Empties the peer's list, so that the ids read next belong to this shot alone.
    peer->ClearReceived();
    engine::Input::InjectKeyTap(engine::KeyCode::Space);
    Step(0.1);
    EXPECT_EQ(ActiveShells(), 1);
    // The muzzle effect may hang under the pool's parent or under the cannon's end, so both are
    // counted; together they must hold exactly one.
    EXPECT_EQ(EffectPoolDispatcher::GetEffectsParent()->childCount() + tank->CannonEnd()->childCount(), 1);
    EXPECT_EQ(EventIds(*peer), std::vector<std::int32_t>{206});
    EXPECT_EQ(replayed, 1);  // delivered here too, where the shooter ignores it
    // A second look after more time: neither the tap nor the event delivered back here may lead to
    // another shell.
    Step(0.1);
    EXPECT_EQ(ActiveShells(), 1);

    // The peer's batches: armour, 1504 and "hl"; the killing one sends a single 504.
    int deathAnimations = 0;
    Dispatcher::Subscribe(EventId::DeathAnimationDone,
                          Dispatcher::EventSubscribeHandler([&deathAnimations](EventId, EventInfo*) { ++deathAnimations; }), 3);
    // The test itself answers the kill event by blowing up the tank; the wreck and the death
    // animation checked below follow from this call.
    Dispatcher::Subscribe(EventId::TankKilled,
                          Dispatcher::EventSubscribeHandler([tank](EventId, EventInfo*) { tank->Explode(); }), 3);
    // Turned away from zero before the death, so that the wreck's turret has an angle to copy.
    tank->Turret()->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    peer->ClearReceived();
    peer->RaiseEvent(1, NetEvent(EventId::ShellHit, Hit(30)));
    Step(0.1);
    EXPECT_EQ(tank->Armor(), 70);
    EXPECT_EQ(EventIds(*peer), std::vector<std::int32_t>{1504});
    EXPECT_EQ(net::Network::LocalPlayer().CustomProperties.Find("hl")->AsInt(), 70);
    peer->ClearReceived();
    // 80 is more than the 70 left, so the hit overshoots the armour and kills.
    peer->RaiseEvent(1, NetEvent(EventId::ShellHit, Hit(80)));
    Step(0.1);
    const std::vector<std::int32_t> killed = EventIds(*peer);
    // A death may send other events as well, so the 504s are counted instead of comparing the
    // whole list.
    EXPECT_EQ(std::count(killed.begin(), killed.end(), 504), 1);
    EXPECT_FALSE(tank->IsAvailable());
    EXPECT_EQ(deathAnimations, 1);
    // Cleared by hand first: if the dead tank still updated its sight, the next step would bring
    // it back.
    links.hud.staticSight.reset();
    Step(0.1);
    EXPECT_FALSE(links.hud.staticSight.has_value()) << "no sight while out of play";

    // The wreck: detached, its turret where the live one pointed, sinking 3.5 at 0.33 a second.
    auto* crash = tank->GetComponent<CrashableVehicleTank>();
    CrashTransformVehicle* wreck = crash->crashObject.Get();
    ASSERT_NE(wreck, nullptr);
    EXPECT_TRUE(wreck->gameObject()->activeSelf());
    EXPECT_EQ(wreck->transform()->parent(), nullptr);
    EXPECT_NEAR(wreck->turret->localEulerAngles().y, 30.0f, 1e-3f);
    EXPECT_EQ(wreck->playerId, me);
    const float bottom = crash->destination.y;
    // The wreck starts 3.5 above its destination, so this is how far it has already sunk. At 0.33
    // a second, 0.2 s gives about 0.066, under the limit of 0.1.
    const float sunkAtStart = bottom + 3.5f - wreck->transform()->position().y;
    EXPECT_LT(sunkAtStart, 0.1f);  // 0.2 s of sinking so far
    Step(5.0, 0.1f);
    // Measured against the depth at the start of these 5 s: they must add 5 × 0.33 = 1.65, with
    // the wreck still on its way.
    EXPECT_NEAR(bottom + 3.5f - wreck->transform()->position().y, sunkAtStart + 5.0f * 0.33f, 1e-3f);
    EXPECT_TRUE(crash->isDescending);
    // The whole way takes 3.5 / 0.33, about 10.6 s. With these 5.6 s the wreck has had 10.8 s,
    // enough for 3.56, so stopping at the bottom shows that it does not sink past it.
    Step(5.6, 0.1f);
    EXPECT_NEAR(wreck->transform()->position().y, bottom, 1e-3f);
    EXPECT_FALSE(crash->isDescending);
    EXPECT_EQ(deathAnimations, 1);

    // "Respawn": back in play with full armour, the wreck hidden in place, the physics at rest.
    links.battle.spawn = SpawnPose{{20.0f, 0.6f, 0.0f}, engine::Quaternion::identity()};
    tank->MakeRespawn(true, false);
    Run(0.1);
    EXPECT_TRUE(tank->IsAvailable());
    EXPECT_EQ(tank->Armor(), 100);
    EXPECT_FALSE(wreck->gameObject()->activeSelf());
    // The wreck is a child of the tank again, at its first local position and with its turret
    // straight, ready for another death.
    EXPECT_EQ(wreck->transform()->parent(), tank->transform());
    EXPECT_EQ(wreck->transform()->localPosition(), crash->initialLocalPosition);
    EXPECT_EQ(wreck->turret->localRotation(), engine::Quaternion::identity());
    EXPECT_EQ(tank->rb->velocity(), engine::Vector3{});
    // Torque or steering left over from the drive would set the respawned tank moving without any
    // input.
    for (const AxleInfo& axle : tank->axleInfos) {
        EXPECT_FLOAT_EQ(axle.leftWheel->col->motorTorque(), 0.0f);
        EXPECT_FLOAT_EQ(axle.rightWheel->col->steerAngle(), 0.0f);
    }
    EXPECT_NEAR(tank->transform()->position().x, 20.0f, 0.5f);
    (void)attacker;
}

TEST_F(TankUGBattleTest, AShotWithAShellWaitingInThePoolLaunchesThatShellBeforeTheCallReturns) {
    TankControllerUG* tank = SpawnTank(0, {0.0f, 0.6f, 0.0f});
    ASSERT_NE(tank, nullptr);
    Step(1.0);
    ASSERT_TRUE(tank->PrimaryFire());
    Step(0.1);  // the empty pool made the first shell
    // The search includes inactive shells, so one waiting in the pool is found too and a second
    // one made later could not go unnoticed.
    const std::vector<Shell*> made = engine::FindObjectsOfType<Shell>(true);
    ASSERT_EQ(made.size(), 1u);
    Shell* shell = made[0];
    ASSERT_TRUE(shell->isActiveAndEnabled());
    // Puts the shell out of use, so that the pool has one to offer for the next shot.
    shell->Disactivate();

    tank->GetWeapon(ShellType::Usual)->SetIsReloaded(true);
    // Turned by 40 degrees since the first shot, so a shell that kept its old direction would fail
    // the rotation check.
    tank->ShotPoint()->SetLocalEulerAngles({0.0f, 40.0f, 0.0f});
    ASSERT_TRUE(tank->PrimaryFire());
    // No step is run after the shot: the shell must already be active, with its owner, damage and
    // pose set, when PrimaryFire returns. For the same reason it has not yet moved from the shot
    // point.
    EXPECT_TRUE(shell->isActiveAndEnabled());
    EXPECT_EQ(engine::FindObjectsOfType<Shell>(true).size(), 1u) << "no second shell made";
    EXPECT_EQ(shell->OwnerId(), tank->data->playerId);
    EXPECT_EQ(shell->Damage(), 40);
    EXPECT_LT(engine::Vector3::Distance(shell->transform()->position(), tank->ShotPoint()->position()), 1e-3f);
    EXPECT_LT(engine::Quaternion::Angle(shell->transform()->rotation(), tank->ShotPoint()->rotation()), 1e-2f);
}

TEST_F(TankUGBattleTest, TheTurretFollowsTheAutoAimUntilThePlayerCentresIt) {
    TankControllerUG* tank = SpawnTank(0, {});
    Frames(1, 0.02f);  // the masks and the aiming come a frame after the appearance
    auto* aiming = dynamic_cast<AimingControllerUG*>(tank->GetAimingController());
    ASSERT_NE(aiming, nullptr);
    // A value the player's input does not supply here, so reading 4 back shows that the locked aim
    // is what steers the turret.
    aiming->turretRotationAutoaim = 4.0f;
    aiming->SetLockingState(AimingControllerUG::LockingStates::Locked);
    EXPECT_FLOAT_EQ(tank->TurretAxisControl(), 4.0f);
    EXPECT_EQ(aiming->LockingState(), AimingControllerUG::LockingStates::Locked);
    // Centring wins over the auto-aim: the axis falls from 4 to 0 although the aiming's own value
    // is unchanged.
    tank->SetTurretCentering(true);
    EXPECT_FLOAT_EQ(tank->TurretAxisControl(), 0.0f);
    EXPECT_EQ(aiming->LockingState(), AimingControllerUG::LockingStates::Idle) << "centring forgets the lock";
}

TEST_F(TankUGBattleTest, AHitBatchOnThisTankSoundsAtItsPoint) {
    auto* camera = engine::GameObject::Create("Camera");
    camera->SetTag(std::string(render::Camera::kMainCameraTag));
    camera->AddComponent<render::Camera>();
    camera->AddComponent<audio::AudioListener>();
    auto* dispatcher = engine::GameObject::Create("AudioDispatcher")->AddComponent<AudioDispatcher>();
    TankControllerUG* tank = SpawnTank(0, {0.0f, 0.6f, 0.0f});
    ASSERT_NE(tank, nullptr);
    Spawn(peer->Actor(), 0, "", peer->Actor());
    tank->blowSound = audio::AudioClip::Create("blow", 1.0f);
    // The point is local to the tank that is hit. For an unrotated tank at y 0.6, the point (0, 1,
    // 2) lies at (0, 1.6, 2) in the world.
    auto hit = std::make_shared<EventInfo_U>(net::ObjectArray{me, 10, peer->Actor(), 1, 1, engine::Vector3{0.0f, 1.0f, 2.0f}});
    const engine::Vector3 expected = tank->transform()->TransformPoint({0.0f, 1.0f, 2.0f});
    peer->RaiseEvent(1, NetEvent(EventId::ShellHit, hit));
    Run(0.1);
    int playing = 0;
    for (const auto& insert : dispatcher->audioSourceInserts) {
        // Other sources may be playing too, so those without the blow clip are passed over.
        if (!insert->source || !insert->source->isPlaying() || insert->source->clip() != tank->blowSound) continue;
        ++playing;
        EXPECT_LT(engine::Vector3::Distance(insert->source->transform()->position(), expected), 1e-3f);
    }
    EXPECT_EQ(playing, 1);
}

TEST_F(TankUGBattleTest, MissilesAlternateSidesAndUnknownItemsUseTheShotPoint) {
    TankControllerUG* tank = SpawnTank(0, {0.0f, 0.6f, 0.0f});
    ASSERT_NE(tank, nullptr);
    std::vector<std::string> sides;
    // Asking for the missile point is not a plain lookup: each call moves on to the other side, so
    // one shot must ask just once.
    for (int shot = 0; shot < 4; ++shot) sides.push_back(tank->GetShotPoint(BattleItemKind::ATGWMissile)->gameObject()->name());
    EXPECT_EQ(sides, (std::vector<std::string>{"ShotPoint_ptur_L", "ShotPoint_ptur_R", "ShotPoint_ptur_L",
                                               "ShotPoint_ptur_R"}));
    EXPECT_EQ(tank->GetShotPoint(BattleItemKind::MachineGun)->gameObject()->name(), "ShotPoint_GUN");
    EXPECT_EQ(tank->GetShotPoint(BattleItemKind::GrenadeLauncher)->gameObject()->name(), "ShotPoint_AGS");
    // An item without a point of its own falls back to the main shot point and leaves an error in
    // the log.
    EXPECT_EQ(tank->GetShotPoint(BattleItemKind::Other), tank->ShotPoint());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown BattleItem for shot points!"));
    EXPECT_EQ(tank->GetShotPoint(BattleItemKind::None), tank->ShotPoint());
}

TEST_F(TankUGBattleTest, OnJoiningOnlyTheOwnTankShowsItsReachedModuleStages) {
    // Vehicle 1 with every module up to 12 and armour at 4: stages A (level 2) and B (level 4).
    const Json record = {{"id", 1}, {"tankGroup", 1}};
    auto info = std::make_shared<VehicleInfo>(JsonPrefs(&record));
    for (const ModuleType type :
         {ModuleType::Armor, ModuleType::Engine, ModuleType::Cannon, ModuleType::Reloader, ModuleType::Tracks}) {
        info->moduleUpgradesMaxLevel[type] = 12;
    }
    // The vehicle records and upgrades are static and are read when a tank appears, so they have
    // to be in place before the spawns below.
    GameData::vehicleInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<VehicleInfo>>>();
    (*GameData::vehicleInfos)[1] = info;
    ProfileInfo::vehicleUpgrades = std::make_unique<ProfileInfo::VehicleUpgradesMap>();
    (*ProfileInfo::vehicleUpgrades)[1] = std::make_shared<VehicleUpgrades>(
        1, 0, VehicleUpgrades::LevelMap{{ModuleType::Armor, 4}}, ModuleType::None, 0.0, 0, 0);
    ProfileInfo::SetInstalledVehicle(1);

    // Lists the names of the active stages in the order the component holds them. A tank without
    // the component gives "no stages", so that it cannot pass for a tank that has stages and shows
    // none.
    const auto shownStages = [](const TankControllerUG* tank) {
        std::vector<std::string> shown;
        const Modules* stages = tank->gameObject()->GetComponentInChildren<Modules>(true);
        if (stages == nullptr) return std::vector<std::string>{"no stages"};
        for (const Module& stage : stages->modules) {
            if (stage.gameObject->activeSelf()) shown.push_back(stage.gameObject->name());
        }
        return shown;
    };
    TankControllerUG* mine = SpawnTank(0, {0.0f, 0.6f, 0.0f});
    // Placed 8 units to the side, so that the two tanks do not stand in each other.
    TankControllerUG* theirs = SpawnTank(peer->Actor(), {8.0f, 0.6f, 0.0f});
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(mine->gameObject()->GetComponentInChildren<Modules>(true)->modules.size(), 25u);
    // Armour at level 4 reaches the stages of level 2 and level 4. The other modules have no level
    // recorded, so none of their stages may show.
    EXPECT_EQ(shownStages(mine), (std::vector<std::string>{"UG_armor_stage_A", "UG_armor_stage_B"}));
    EXPECT_EQ(shownStages(theirs), std::vector<std::string>{}) << "another player's tank shows no stages of mine";
}

}  // namespace
