// The Zundrak tank: ground contact counted from terrain collisions (a copy always on the ground),
// the driving step in the air, the damage voice while the vehicle lives, the respawn effect once
// per respawn, the smart wheels kept apart at set-up and the suspension's colliders for aiming.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/fx/audio/damage_taken_voice_handler.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/parts/smart_wheel_zk.h"
#include "src/vehicles/tanks/tank_controller_zk.h"
#include "tests/vehicles/support/effect_plays.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

// Makes the two collision handlers public, so that a test can report a contact without the
// physics, and replaces the throttle input with a field.
class TestTankZK : public TankControllerZK {
public:
    using TankControllerZK::OnCollisionEnter;
    using TankControllerZK::OnCollisionExit;
    float YAxisControl() override { return throttle; }

    float throttle = 0.0f;
};

// The tests get their tank from Tank() and either hand it made-up contacts from With() or let the
// physics produce real ones.
class TankControllerZKTest : public kr_test::VehicleTest {
protected:
    TankControllerZKTest() {
        // The title is chosen before any tank is created, because the speed worked out in Tank()
        // relies on its ratio.
        GameData::SetCurrentGame(Game::Zundrak);
        engine::GameObject::Create("EffectPoolDispatcher")->AddComponent<EffectPoolDispatcher>();
    }

    // A set-up tank on this client (or the peer's copy), at rest without gravity.
    TestTankZK* Tank(bool mine = true) {
        Join(false);
        auto* object = engine::GameObject::Create("TankZK");
        object->AddComponent<physics::BoxCollider>()->SetSize({2.0f, 1.0f, 4.0f});
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        auto* tank = object->AddComponent<TestTankZK>();
        // The own tank gets player id 1 and the peer's copy id 2 with the peer as owner. The
        // damage test names its victim by that id 1.
        SetUpPlayerVehicle(*tank, mine ? 1 : 2, 0, mine ? 0 : peer->Actor());
        tank->rb = object->GetComponent<physics::Rigidbody>();
        tank->data->speed = 100.0f;  // MaxSpeed 10 with the title's ratio 10
        tank->m_isInitialized = true;
        net::Network::RegisterView(tank->NetView());
        return tank;
    }

    // A collision with a box on `layer`, far enough for the physics to leave the two apart.
    static physics::Collision With(const char* layer) {
        auto* box = engine::GameObject::Create(layer);
        box->SetLayer(engine::LayerMask::NameToLayer(layer));
        box->transform()->SetPosition({100.0f, -50.0f, 0.0f});
        // Only the collider is filled in, which is enough for handlers that look at the layer of
        // what was touched.
        physics::Collision collision;
        collision.collider = box->AddComponent<physics::BoxCollider>();
        return collision;
    }

    kr_test::VehicleLinksFake links;
};

TEST_F(TankControllerZKTest, TheTankIsOnTheGroundWhileItTouchesTerrain) {
    TestTankZK* tank = Tank();
    const physics::Collision first = With("Terrain");
    const physics::Collision second = With("Terrain");
    const physics::Collision wall = With("Default");
    EXPECT_FALSE(tank->CheckIsOnGround()) << "nothing touched yet";

    // The counter must not drop to -1: the next real contact would then bring it to 0 and the tank
    // would count as in the air while standing on terrain.
    tank->OnCollisionExit(first);
    EXPECT_EQ(tank->groundTouchCounter, 0) << "an end without its start";
    tank->OnCollisionEnter(wall);
    EXPECT_FALSE(tank->CheckIsOnGround()) << "scenery outside the terrain is no ground";

    // The counter goes 1, 2, then back to 1 when the first contact ends. A plain flag would be
    // cleared at that point, although the tank still touches the second piece of terrain.
    tank->OnCollisionEnter(first);
    tank->OnCollisionEnter(second);
    tank->OnCollisionExit(first);
    EXPECT_TRUE(tank->CheckIsOnGround()) << "still on the second";
    tank->OnCollisionExit(second);
    EXPECT_FALSE(tank->CheckIsOnGround());
}

TEST_F(TankControllerZKTest, ThePhysicsContactsWithTheTerrainPutTheTankDownAndLiftItOff) {
    TestTankZK* tank = Tank();
    auto* terrain = engine::GameObject::Create("Terrain");
    terrain->SetLayer(engine::LayerMask::NameToLayer("Terrain"));
    terrain->transform()->SetPosition({0.0f, -1.0f, 0.0f});
    // The box is 1 high and centred at -1, so its top is at -0.5, just where the underside of the
    // tank's box lies. Gravity then keeps the two in contact.
    terrain->AddComponent<physics::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
    tank->rb->SetUseGravity(true);
    Frames(10, 0.02f);
    EXPECT_EQ(tank->groundTouchCounter, 1);
    EXPECT_TRUE(tank->CheckIsOnGround());

    tank->rb->SetUseGravity(false);
    // Speed and gravity are taken away before the move, so the tank stays up at 10 and cannot come
    // down again during the frames below.
    tank->rb->SetVelocity({});
    tank->transform()->SetPosition({0.0f, 10.0f, 0.0f});
    // The end of a contact is reported by the physics, so the counter falls only after some steps
    // have run, not at the move itself.
    Frames(3, 0.02f);
    EXPECT_EQ(tank->groundTouchCounter, 0);
    EXPECT_FALSE(tank->CheckIsOnGround());
}

TEST_F(TankControllerZKTest, ACopyAlwaysCountsAsOnTheGround) {
    TestTankZK* copy = Tank(false);
    ASSERT_FALSE(copy->IsMine());
    // No contact was ever reported to the copy, so the answer comes from its not being ours and
    // not from the counter.
    EXPECT_TRUE(copy->CheckIsOnGround());
}

TEST_F(TankControllerZKTest, OffTheTerrainTheDrivingStepSetsNoSpeed) {
    TestTankZK* tank = Tank();
    tank->throttle = 1.0f;
    tank->MovePlayer();
    EXPECT_EQ(tank->rb->velocity(), engine::Vector3{}) << "in the air";

    tank->OnCollisionEnter(With("Terrain"));
    Frames(1);
    tank->MovePlayer();
    // The driving step sets the velocity itself: a single call at full throttle gives 100 / 10 =
    // 10, with no physics step in between to build it up.
    EXPECT_NEAR(tank->rb->velocity().z, 10.0f, 1e-4f);
}

TEST_F(TankControllerZKTest, DamageToTheOwnTankSpeaksUnlessItKills) {
    TestTankZK* tank = Tank();
    tank->damageTakenVoiceHandler = std::make_unique<Audio::VoiceEventHandlers::DamageTakenVoiceHandler>();
    // A ratio of 1 takes damage as it is sent, so the hits of 30 and 70 leave the armour at 0.
    tank->data->takenDamageRatio = 1.0f;
    tank->Subscriptions();
    // The hits name a vehicle of the peer that really exists in the battle as their source.
    const std::int32_t attacker = Spawn(3, 1, {}, peer->Actor())->data->playerId;
    int voices = 0;
    Dispatcher::Subscribe(EventId::TankTakeDamageNeedVoice,
                          Dispatcher::EventSubscribeHandler([&](EventId, EventInfo*) { ++voices; }), 3);
    const auto hit = [&](std::int32_t damage) {
        EventInfo_U taken({1, damage, attacker, static_cast<std::int32_t>(ShellType::Usual), 1, engine::Vector3{}});
        Dispatcher::Send(EventId::TankTakesDamage, &taken, Dispatcher::EventTargetType::Local);
    };
    ASSERT_TRUE(tank->IsMain());
    hit(30);
    EXPECT_EQ(voices, 1);
    // Without this wait the silence after the second hit could come from the cool-down and would
    // say nothing about the kill.
    For(10.5f);  // past the voice's cool-down
    hit(70);
    EXPECT_EQ(tank->Armor(), 0);
    EXPECT_EQ(voices, 1) << "the killing hit";
}

TEST_F(TankControllerZKTest, TheRespawnEffectShowsOncePerRespawnWhenTheTankIsInPlay) {
    TestTankZK* tank = Tank();
    // A looping effect does not end by itself, so the number playing equals the number started and
    // the 2 at the end means one new effect on top of the first.
    tank->respawnEffect = kr_test::LoopingEffect();
    auto* point = engine::GameObject::Create("MiddleBottomPoint");
    point->transform()->SetParent(tank->transform(), false);
    tank->middleBottomPoint = point->transform();
    tank->isAvailable = false;
    Frames(3);
    EXPECT_EQ(kr_test::EffectsPlaying(), 0) << "out of play";

    tank->isAvailable = true;
    // Three frames in play and still one effect: showing it uses up the request, and a respawn
    // makes a new one.
    Frames(3);
    EXPECT_EQ(kr_test::EffectsPlaying(), 1);

    tank->MakeRespawn({5.0f, 0.0f, 0.0f}, engine::Quaternion::identity(), true);
    Run(0.1);
    Frames(3);
    EXPECT_EQ(kr_test::EffectsPlaying(), 2);
}

TEST_F(TankControllerZKTest, TheSetUpKeepsTheSmartWheelsApartAndAimsAtTheSuspension) {
    TestTankZK* tank = Tank();
    const auto child = [](engine::GameObject* parent, const char* name) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform(), false);
        return object;
    };
    engine::GameObject* body = child(tank->gameObject(), "Body");
    auto* hull = body->AddComponent<physics::BoxCollider>();
    engine::GameObject* suspension = child(tank->gameObject(), "Suspension");
    auto* spring = suspension->AddComponent<physics::BoxCollider>();
    // This collider is switched off and the next one sits on an inactive object; neither may end
    // up among the colliders to aim at.
    child(suspension, "Off")->AddComponent<physics::BoxCollider>()->SetEnabled(false);
    engine::GameObject* hidden = child(suspension, "Hidden");
    hidden->AddComponent<physics::BoxCollider>();
    hidden->SetActive(false);
    auto* plainWheel = child(suspension, "Wheel")->AddComponent<Wheel>();
    auto* smartWheel = child(suspension, "SmartWheel")->AddComponent<SmartWheelZK>();

    // The set-up takes the vehicle's record from the battle and its player from the view's data,
    // so both are filled in before OnNetInstantiate is called.
    links.battle.payload.VehicleData = tank->data;
    tank->NetView().InstantiationData = {tank->data->playerId};
    engine::Task<> setUp = tank->OnNetInstantiate({});
    // The set-up is spread over frames and moves on only while frames run. The limit of 50 ends
    // the loop if it never finishes, and the check after it then stops the test.
    for (int frame = 0; frame < 50 && !setUp.isDone(); ++frame) Frames(1, 0.02f);
    ASSERT_TRUE(setUp.isDone());
    ASSERT_FALSE(setUp.IsFaulted());

    EXPECT_NE(tank->damageTakenVoiceHandler, nullptr);
    // One entry in each list shows that neither wheel is taken up twice or put with the other
    // kind.
    ASSERT_EQ(tank->wheels.size(), 1u);
    EXPECT_EQ(tank->wheels[0].Get(), plainWheel);
    ASSERT_EQ(tank->smartWheels.size(), 1u);
    EXPECT_EQ(tank->smartWheels[0].Get(), smartWheel);
    std::vector<physics::Collider*> bound;
    for (const auto& collider : tank->BoundColliders()) bound.push_back(collider.Get());
    // The comparison includes the order. The box on the tank's root, added in Tank(), is not in
    // the list either.
    EXPECT_EQ(bound, (std::vector<physics::Collider*>{hull, spring}));
}

}  // namespace
