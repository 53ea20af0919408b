// The tank controller: direct-velocity driving, the wheel-ray ground test, the collision sound,
// the hit-scan shot and the remote call "Shoot".
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/audio_source_insert.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/parts/wheel.h"
#include "src/vehicles/tanks/tank_controller.h"
#include "src/weapons/weapon.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

// Drives the controller from two plain fields instead of the input devices: a test sets x and y,
// and the next MovePlayer or fixed step reads them through the overrides. OnCollisionEnter is made
// public so that a test can hand it a collision directly.
class TestTank : public TankController {
public:
    float XAxisControl() override { return x; }
    float YAxisControl() override { return y; }
    using TankController::OnCollisionEnter;

    float x = 0.0f;
    float y = 0.0f;
};

class TankControllerTest : public kr_test::VehicleTest {
protected:
    TankControllerTest() {
        // The room has to be joined before the next line, which reads this client's actor number.
        Join(false);
        me = net::Network::LocalPlayer().ActorNumber;
        // isInvert is static, and the yaw test leaves it true after its last row, so each test
        // starts by clearing it.
        ProfileInfo::isInvert = false;
        engine::GameObject::Create("EffectPoolDispatcher")->AddComponent<EffectPoolDispatcher>();
        // Keeps the victim's id and the damage, the first two values of the payload, in that
        // order. The cast result is used directly, so the event must carry an EventInfo_U whose
        // first two objects are 32-bit integers.
        Dispatcher::Subscribe(EventId::TankTakesDamage, Dispatcher::EventSubscribeHandler([this](EventId, EventInfo* info) {
                                  const auto& objects = dynamic_cast<EventInfo_U*>(info)->objects;
                                  taken.push_back({*objects[0].Get<std::int32_t>(), *objects[1].Get<std::int32_t>()});
                              }),
                              3);
        Dispatcher::Subscribe(EventId::TankShotMissed,
                              Dispatcher::EventSubscribeHandler([this](EventId, EventInfo*) { ++missed; }), 3);
        Dispatcher::Subscribe(EventId::MyTankShots,
                              Dispatcher::EventSubscribeHandler([this](EventId, EventInfo*) { ++myShots; }), 3);
    }

    static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

    // A still obstacle whose collider is centred on `at`: the ground at y -0.5 with a height of 1
    // has its top at y 0.
    static engine::GameObject* Box(const std::string& name, engine::Vector3 at, engine::Vector3 size, const char* layer) {
        auto* object = engine::GameObject::Create(name);
        object->SetLayer(Layer(layer));
        object->transform()->SetPosition(at);
        object->AddComponent<physics::BoxCollider>()->SetSize(size);
        return object;
    }

    // A tank of `playerId` driven by `actor` (0: this client), with a body box, a rigid body and a
    // gun looking along +z; speed 2 gives a top speed of 1 unit per second.
    TestTank* MakeTank(std::int32_t playerId, engine::Vector3 at, std::int32_t actor = 0, std::int32_t teamId = 0) {
        auto* object = engine::GameObject::Create("Tank" + std::to_string(playerId));
        // The layer follows the driver and not the team, so a friend driven by the peer is on
        // "Enemy" too.
        object->SetLayer(Layer(actor == 0 ? "Player" : "Enemy"));
        object->transform()->SetPosition(at);
        // Half the length is 2, so the front and back faces lie 2 units from the centre along z.
        // The hit tests below build their distances on this.
        object->AddComponent<physics::BoxCollider>()->SetSize({2.0f, 1.0f, 4.0f});
        auto* body = object->AddComponent<physics::Rigidbody>();
        // Without gravity, a change of the vertical speed can come only from the controller.
        body->SetUseGravity(false);
        auto* bodyPart = engine::GameObject::Create("Body");
        bodyPart->transform()->SetParent(object->transform(), false);
        auto* turretPart = engine::GameObject::Create("Turret");
        turretPart->transform()->SetParent(bodyPart->transform(), false);
        for (const char* name : {"ShotPoint", "CannonEnd"}) {
            auto* point = engine::GameObject::Create(name);
            point->transform()->SetParent(turretPart->transform(), false);
            // Half a unit ahead of the front face at 2, so a shot starts outside the tank's own
            // box.
            point->transform()->SetLocalPosition({0.0f, 0.0f, 2.5f});
        }
        auto* tank = object->AddComponent<TestTank>();
        SetUpPlayerVehicle(*tank, playerId, teamId, actor);
        tank->rb = body;
        // Written after the set-up call, so that these values stand whatever the set-up puts into
        // the data.
        tank->data->speed = 2.0f;
        tank->data->attack = 40;
        tank->hitMask = BattleState::HitMask();
        tank->m_isInitialized = true;
        tank->weapons[ShellType::Usual] = std::make_shared<Weapon>(*tank, ShellType::Usual);
        tank->weapons[ShellType::Usual]->SetIsReloaded(true);  // a loaded gun from the start
        // Remote calls are addressed by view id, so the view must be registered before a shot or a
        // peer's call can reach this tank.
        net::Network::RegisterView(tank->NetView());
        return tank;
    }

    kr_test::VehicleLinksFake links;
    // This client's actor number, used as the player id of its own tank as well.
    std::int32_t me = 0;
    // One pair of victim id and damage for each TankTakesDamage event, in order of arrival.
    std::vector<std::pair<std::int32_t, std::int32_t>> taken;
    int missed = 0;
    int myShots = 0;
};

// The dead zone includes its edge: 0.05 gives 0, while 0.06 gives 0.06 × top speed 1 = 0.06. Past
// the edge the throttle counts in full, without the dead zone being taken off.
TEST_F(TankControllerTest, ForwardVelocityFollowsTheThrottleAboveASmallDeadZone) {
    TestTank* tank = MakeTank(me, {});
    struct Row {
        float throttle, forward;
    };
    for (const Row row : {Row{0.05f, 0.0f}, Row{-0.05f, 0.0f}, Row{0.06f, 0.06f}, Row{-1.0f, -1.0f}}) {
        // Starting each row at 0.5 shows that the forward speed is replaced: a throttle inside the
        // dead zone must bring it to 0, not leave it alone or add to it.
        tank->rb->SetVelocity({0.0f, 0.0f, 0.5f});
        tank->y = row.throttle;
        tank->MovePlayer();
        EXPECT_NEAR(tank->rb->velocity().z, row.forward, 1e-5f) << row.throttle;
    }
}

TEST_F(TankControllerTest, SidewaysVelocityGoesOnlyWhenTheMotionIsMoreThanFiveDegreesOff) {
    TestTank* tank = MakeTank(me, {});
    // Full throttle asks for a forward speed of 1, the speed already set below, so what changes is
    // the sideways part alone.
    tank->y = 1.0f;
    tank->rb->SetVelocity({0.05f, 0.05f, 1.0f});  // about 4 degrees off
    tank->MovePlayer();
    EXPECT_NEAR(tank->rb->velocity().x, 0.05f, 1e-5f);
    EXPECT_NEAR(tank->rb->velocity().y, 0.05f, 1e-5f);  // the up component stays
    tank->rb->SetVelocity({0.2f, 0.0f, 1.0f});  // about 11 degrees off
    tank->MovePlayer();
    EXPECT_FLOAT_EQ(tank->rb->velocity().x, 0.0f);
}

TEST_F(TankControllerTest, TheYawTurnsTheOtherWayOnlyWhenReversingWithTheInvertSetting) {
    TestTank* tank = MakeTank(me, {});
    tank->x = 1.0f;
    struct Row {
        float throttle;
        bool invert;
        float sign;
    };
    // Three of the four cases: the sign flips for reverse with the setting on, and stays positive
    // when either condition is missing.
    for (const Row row : {Row{-1.0f, true, -1.0f}, Row{-1.0f, false, 1.0f}, Row{1.0f, true, 1.0f}}) {
        ProfileInfo::isInvert = row.invert;
        tank->y = row.throttle;
        tank->MovePlayer();
        // Top speed 1 × rotation qualifier 1.2 × 0.03.
        EXPECT_NEAR(tank->rb->angularVelocity().y, row.sign * 0.036f, 1e-5f) << row.throttle << row.invert;
    }
}

TEST_F(TankControllerTest, GroundComesFromTheWheelRaysOrTheLineBetweenWheels) {
    // The top of this box is at y 0. The tank stands at y 1 and its wheels at y 0.5, near enough
    // for their rays to reach it.
    Box("Ground", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f}, "Terrain");
    TestTank* tank = MakeTank(me, {0.0f, 1.0f, 0.0f});
    tank->SetHitExceptSelfLayer(BattleState::TerrainLayerMask());
    std::vector<Wheel*> wheels;
    for (const float z : {-1.5f, 1.5f}) {
        auto* object = engine::GameObject::Create("Wheel");
        object->transform()->SetParent(tank->transform(), false);
        object->transform()->SetLocalPosition({1.0f, -0.5f, z});
        wheels.push_back(object->AddComponent<Wheel>());
    }
    // A tank without wheels counts as standing on the ground. That is why the air test below has
    // to give its tank a wheel.
    EXPECT_TRUE(tank->CheckIsOnGround());  // no wheels looked for yet
    tank->FindWheels();
    const auto onGround = [&] {
        // A wheel keeps the result of its last ray, so the rays are cast again after each move or
        // new obstacle, before the tank is asked.
        for (Wheel* wheel : wheels) wheel->Raycast();
        return tank->CheckIsOnGround();
    };
    EXPECT_TRUE(onGround());
    EXPECT_TRUE(wheels[0]->IsHitGround());

    // The wheels are now at y 4.5, out of reach of the ground at y 0.
    tank->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    EXPECT_FALSE(onGround());

    // The box spans y 4.05 to 4.55 around z 0, while the wheels sit at y 4.5 and z -1.5 and 1.5.
    // Their own rays miss it, so the answer can come only from the line drawn between them.
    Box("Ridge", {1.0f, 4.3f, 0.0f}, {0.2f, 0.5f, 0.2f}, "Terrain");  // between the two wheels' rims
    EXPECT_TRUE(onGround());
    EXPECT_FALSE(wheels[0]->IsHitGround());
}

TEST_F(TankControllerTest, InTheAirOnlyTheDownwardPullActs) {
    TestTank* tank = MakeTank(me, {0.0f, 10.0f, 0.0f});
    auto* object = engine::GameObject::Create("Wheel");
    object->transform()->SetParent(tank->transform(), false);
    // One wheel with nothing beneath it is enough to put the tank in the air.
    object->AddComponent<Wheel>();
    tank->FindWheels();
    tank->x = 1.0f;
    tank->y = 1.0f;
    // A spin that steering would overwrite: full steering gives 0.036 in the yaw test, so finding
    // 0.5 afterwards shows that the steering was left out.
    tank->rb->SetAngularVelocity({0.0f, 0.5f, 0.0f});
    Frames(1, 0.02f);
    // (down − up) × 45 for one fixed step of 0.02 s; nothing of the throttle or the steering.
    EXPECT_NEAR(tank->rb->velocity().y, -1.8f, 0.05f);
    EXPECT_NEAR(tank->rb->velocity().z, 0.0f, 1e-4f);
    EXPECT_NEAR(tank->rb->angularVelocity().y, 0.5f, 1e-3f);
}

TEST_F(TankControllerTest, ACollisionSoundNeedsMoreThanSixOfRelativeSpeed) {
    auto* camera = engine::GameObject::Create("Camera");
    camera->SetTag(std::string(render::Camera::kMainCameraTag));
    camera->AddComponent<render::Camera>();
    camera->AddComponent<audio::AudioListener>();
    auto* dispatcher = engine::GameObject::Create("AudioDispatcher")->AddComponent<AudioDispatcher>();
    TestTank* tank = MakeTank(me, {});
    // The mask holds one bit per layer, and here just the bit of "Enemy" is set.
    tank->othersLayerMask = 1 << Layer("Enemy");
    tank->collisionSounds = {audio::AudioClip::Create("bump", 1.0f)};
    auto* other = Box("Other", {5.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, "Enemy");
    const auto playing = [&] {
        int count = 0;
        // An insert may have no source, so that is checked first; each playing source then adds
        // one.
        for (const auto& insert : dispatcher->audioSourceInserts) count += insert->source && insert->source->isPlaying();
        return count;
    };
    physics::Collision collision;
    collision.collider = other->GetComponent<physics::Collider>();
    // Exactly 6 is still silent, as the limit itself does not count; 6.01 is the first value tried
    // that sounds.
    collision.relativeVelocity = {0.0f, 0.0f, 6.0f};
    tank->OnCollisionEnter(collision);
    EXPECT_EQ(playing(), 0);
    collision.relativeVelocity = {0.0f, 0.0f, 6.01f};
    tank->OnCollisionEnter(collision);
    EXPECT_EQ(playing(), 1);
    // The speed is still 6.01, but the layer is no longer in the mask. No time has run since the
    // first sound, which is still playing, so an unchanged count of 1 means that no second one was
    // started.
    other->SetLayer(Layer("Terrain"));
    tank->OnCollisionEnter(collision);
    EXPECT_EQ(playing(), 1);
}

TEST_F(TankControllerTest, AShotAtNothingIsAMissEverywhere) {
    TestTank* tank = MakeTank(me, {});
    EXPECT_TRUE(tank->PrimaryFire());
    // The shot goes out as a remote call, so its results are read after the network has had time
    // to run.
    Run(0.1);
    EXPECT_EQ(missed, 1);
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(EffectPoolDispatcher::GetEffectsParent()->childCount(), 0);
    EXPECT_EQ(myShots, 1);

    TestTank* bot = MakeTank(905, {10.0f, 0.0f, 0.0f});
    // The view is taken out of the register before its id changes and put back under the new one,
    // so no entry stays behind under the old id. Owner 0 is what makes IsBot true here.
    net::Network::UnregisterView(bot->NetView());
    bot->NetView().OwnerActorNr = 0;
    bot->NetView().ViewId = 905;
    net::Network::RegisterView(bot->NetView());
    ASSERT_TRUE(bot->IsBot());
    EXPECT_TRUE(bot->PrimaryFire());
    Run(0.1);
    EXPECT_EQ(missed, 2);
    // The bot's shot is another miss, but it does not count as a shot by this player.
    EXPECT_EQ(myShots, 1);
}

// The battle's end leaves the room while a gun may still be held down: the shot, a remote call,
// is not made, and the gun keeps its shell.
TEST_F(TankControllerTest, NoShotIsMadeOnceTheRoomIsLeft) {
    TestTank* tank = MakeTank(me, {});
    ASSERT_TRUE(net::Network::LeaveRoom());
    Run(0.1);
    EXPECT_FALSE(tank->PrimaryFire());
    Run(0.1);
    EXPECT_TRUE(tank->weapons[ShellType::Usual]->IsReloaded());
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(myShots, 0);
    // The shot is refused before the call is attempted; a call tried outside the room and failing
    // would show in the log.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TankControllerTest, AHitCountsOnlyWhenTheWayBackMeetsSomething) {
    SetMode(static_cast<std::int32_t>(GameData::GameMode::Team));
    TestTank* tank = MakeTank(me, {});
    TestTank* enemy = MakeTank(peer->Actor(), {0.0f, 0.0f, 20.0f}, peer->Actor(), 1);
    // The muzzle is at z 2.5 and the enemy's near face at z 18. The way back from 18 to 2.5 stops
    // half a unit before the shooter's front face at z 2.
    tank->PrimaryFire();
    Run(0.1);
    // The ray back from the enemy's face ends short of the shooter, meeting nothing: no damage.
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(missed, 1);

    // From inside its own body the way back meets the shooter's box.
    tank->ShotPoint()->SetLocalPosition({0.0f, 0.0f, 1.5f});
    // The damage has a random part. The same seed is set before the forecast and again before the
    // shot, so both draw the same number; another random draw in between would break the match.
    engine::Random::InitState(7);
    const std::int32_t expected = enemy->CalcDamage(40, false);
    engine::Random::InitState(7);
    // The first shot emptied the gun, and the test does not wait for the reload.
    tank->weapons[ShellType::Usual]->SetIsReloaded(true);
    tank->PrimaryFire();
    Run(0.1);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0], std::make_pair(enemy->data->playerId, expected));
}

TEST_F(TankControllerTest, AFriendIsShownTheHitButTakesNoDamage) {
    SetMode(static_cast<std::int32_t>(GameData::GameMode::Team));
    TestTank* tank = MakeTank(me, {}, 0, 1);
    TestTank* friendly = MakeTank(peer->Actor(), {0.0f, 0.0f, 20.0f}, peer->Actor(), 1);
    tank->hitPrefab = std::make_shared<engine::ObjectTemplate>();
    // Calls the receiving side directly, without a ray. The hit point is local to the victim: z -2
    // on a tank at z 20 is its near face at 18, and 0.3 towards the muzzle gives 17.7.
    tank->Shoot(friendly->data->playerId, {0.0f, 0.0f, -2.0f}, 30);
    engine::Transform* effects = EffectPoolDispatcher::GetEffectsParent();
    ASSERT_EQ(effects->childCount(), 1);
    EXPECT_NEAR(effects->GetChild(0)->position().z, 17.7f, 1e-4f);  // corrected 0.3 towards the muzzle
    EXPECT_TRUE(taken.empty());
}

TEST_F(TankControllerTest, APeersShootLowersOurArmourOnlyFromTheShootersOwner) {
    SetMode(static_cast<std::int32_t>(GameData::GameMode::Team));
    TestTank* mine = MakeTank(me, {});
    // A ratio of 1 passes the damage on unchanged, so 30 takes the armour from 100 to 70.
    mine->data->takenDamageRatio = 1.0f;
    mine->Subscriptions();
    TestTank* shooter = MakeTank(peer->Actor(), {0.0f, 0.0f, 20.0f}, peer->Actor(), 1);
    // A second peer in the same room that does not own the shooter's view.
    net::ScriptedPeer& forger = room.AddPeer("b", "app", "v1");
    Run(0.1);
    forger.JoinRoom("r");
    Run(0.1);
    // Sends the call on the shooter's view whoever the sender is, so a test can vary the sender
    // and the arguments separately.
    const auto shoot = [&](net::ScriptedPeer& from, net::ObjectArray args) {
        from.Rpc(shooter->NetView().ViewId, TankController::kShootCall, std::move(args), false);
        Run(0.1);
    };
    // The four calls up to the check must each be ignored: a sender who does not own the shooter,
    // a negative damage, a point that is not a number, and a missing damage value.
    shoot(forger, {me, engine::Vector3{}, 30});
    shoot(*peer, {me, engine::Vector3{}, -30});
    shoot(*peer, {me, engine::Vector3{0.0f, NAN, 0.0f}, 30});
    shoot(*peer, {me, engine::Vector3{}});
    EXPECT_EQ(mine->Armor(), 100);
    shoot(*peer, {me, engine::Vector3{}, 30});
    EXPECT_EQ(mine->Armor(), 70);
    // The new armour is also published in this player's room properties, where the other clients
    // can read it.
    EXPECT_EQ(net::Network::LocalPlayer().CustomProperties.Find("hl")->AsInt(), 70);
}

TEST_F(TankControllerTest, AShotAtAnUnknownVictimIsAMiss) {
    TestTank* tank = MakeTank(me, {});
    // No tank has the id 4242. The shot must still end in a miss event instead of failing on the
    // lookup.
    tank->Shoot(4242, {}, 30);
    EXPECT_EQ(missed, 1);
    EXPECT_TRUE(taken.empty());
}

TEST_F(TankControllerTest, SpeedRatioOfTheTitles) {
    TestTank* tank = MakeTank(me, {});
    struct Row {
        Game game;
        float ratio;
    };
    for (const Row row : {Row{Game::Zundrak, 10.0f}, Row{Game::Lokmara, 10.0f}, Row{Game::Polvane, 8.0f},
                          Row{Game::Quibbit, 12.0f}, Row{Game::Ugrastan, 2.0f}, Row{Game::Dolquay, 2.0f},
                          Row{Game::Dolquay, 2.0f}}) {
        GameData::SetCurrentGame(row.game);
        EXPECT_FLOAT_EQ(tank->SpeedRatioLegacy(), row.ratio);
    }
    int notices = 0;
    for (const auto& entry : log.Entries()) notices += entry.text == "Clean this in future";
    // Seven calls were made above, yet the notice may stand in the log only once.
    EXPECT_EQ(notices, 1);
    GameData::SetCurrentGame(Game::Vyndral);
    // A title without a ratio throws instead of falling back to a default.
    EXPECT_THROW(tank->SpeedRatioLegacy(), std::runtime_error);
    // The current game is static and outlives this test, so it is set back for the ones that
    // follow.
    GameData::SetCurrentGame(Game::Ugrastan);
}

}  // namespace
