// The Ugrastan bot: eased controls, one reload a frame, no idle end of the battle, heavier
// physics on every client that do not grow with master switches, a fresh brain for each new
// master, wheel colliders only where it is owned, the copy's turn, and the reverse manoeuvre.
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/instantiation_data.h"
#include "src/bot_vehicles/tank_bot_controller_ug.h"
#include "src/bots/bot_ai.h"
#include "src/bots/brains/dummy_tank_bot_ai.h"
#include "src/bots/brains/tank_bot_ai_ug.h"
#include "src/core/dispatcher.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/parts/wheel_ug.h"
#include "src/vehicles/tanks/dust_controller.h"
#include "src/weapons/gun_shell_info.h"
#include "src/weapons/shell.h"
#include "src/weapons/shell_pool_manager.h"
#include "src/weapons/weapon.h"
#include "tests/bot_vehicles/bot_tank_fixture.h"
#include "tests/vehicles/support/shell_bundle.h"

namespace {

// Takes the tank bot through eased controls, reloading, set-up, changes of master, shells and the
// reverse manoeuvre. A test gets its bot in one of several ways: DrivenBot joins as master and
// gives it a brain at once, while NewBot builds one with a wheel and a known mass that still has
// to go through OnNetInstantiate. SwitchMaster moves the role in the room first and then tells the
// game. Plain frames last 0.1 s, so ten of them make a second. The later fixtures inherit all this
// and add shell pools or made-up collisions.
constexpr float kTemplateMass = 10.0f;

// Makes the collision handler public, so a test can hand it a collision without bringing two
// bodies together.
class StrikableBotUG : public TankBotControllerUG {
public:
    using TankBotControllerUG::OnCollisionEnter;
};

class TankBotControllerUGTest : public kr_test::BotTankTest {
protected:
    // A set-up bot under this test's brain, on the master.
    template <class T = TankBotControllerUG>
    T* DrivenBot() {
        // Joins the room itself, so a test that uses this does not call Join as well.
        Join(false);
        auto* bot = MakeBot<T>(901, {});
        bot->ReanimateBot();
        return bot;
    }

    // A bot object as the network makes it, with one wheel, before its set-up.
    TankBotControllerUG* NewBot() {
        auto* bot = MakeBot<TankBotControllerUG>(901, {});
        bot->m_isInitialized = false;
        // Set before the set-up, which multiplies the mass it finds: 10 becomes 25.
        bot->rb->SetMass(kTemplateMass);
        auto* wheel = engine::GameObject::Create("FL");
        wheel->transform()->SetParent(bot->transform(), false);
        auto* collider = engine::GameObject::Create("FLCollider");
        // The collider has an object of its own under the wheel, so it can be switched off while
        // the wheel stays active.
        collider->transform()->SetParent(wheel->transform(), false);
        AxleInfo axle;
        axle.leftWheel = wheel->AddComponent<WheelUG>();
        axle.leftWheel->col = collider->AddComponent<physics::WheelCollider>();
        bot->axleInfos.push_back(axle);
        auto record = std::make_shared<TankData>(*bot->data);
        bot->NetView().InstantiationData =
            InstantiationDataBot::Create(record, BotBehaviours::Fighter, 1e9, 0, 1)->GetObjectArray();
        links.battle.payload.VehicleData = record;
        links.battle.payload.KickBotAt = 1e9;
        return bot;
    }

    static bool WheelColliderActive(const TankBotControllerUG& bot) {
        // Reads the object's own switch, whatever the state of its parents.
        return bot.axleInfos[0].leftWheel->col->gameObject()->activeSelf();
    }

    void SwitchMaster(bool toMe) {
        // The client that holds the role gives it away, so the call comes from the peer in one
        // direction and from this client in the other.
        if (toMe) {
            peer->SetMasterClient(net::Network::LocalPlayer().ActorNumber);
        } else {
            net::Network::SetMasterClient(peer->Actor());
        }
        // The room has to carry the change before the event goes out, so that the handlers already
        // find the new owner.
        Run(0.1);
        Frames(1);
        Dispatcher::Send(toMe ? EventId::NowImMaster : EventId::SwitchMasterFromMe, nullptr,
                         Dispatcher::EventTargetType::Local);
        Frames(1);
    }
};

TEST_F(TankBotControllerUGTest, TheBrainsSteeringTakesFourSecondsAndItsThrottleOne) {
    TankBotControllerUG* bot = DrivenBot();
    BotAI& brain = *bot->GetBotAI();
    // From -1 the steering has a range of 2 to cross. In four seconds that is 0.05 a frame, so 40
    // frames; the throttle goes from 0 to 1 in 10.
    bot->xAxisControl = -1.0f;
    brain.SetRotation(1.0f);
    brain.SetSpeed(1.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(bot->YAxisControl(), 1.0f);
    Frames(29);
    // After 39 frames the steering stands at -1 + 39 * 0.05 = 0.95, and the fortieth brings it to
    // 1.
    EXPECT_LT(bot->XAxisControl(), 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(bot->XAxisControl(), 1.0f);

    brain.SetSpeed(0.0f);
    // The throttle falls at the rate it rose: nine frames leave 0.1 and the tenth ends at 0.
    Frames(9);
    EXPECT_GT(bot->YAxisControl(), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(bot->YAxisControl(), 0.0f);
}

TEST_F(TankBotControllerUGTest, TheGunReloadsOnceAFrameAndAnIdleBotEndsNoBattle) {
    TankBotControllerUG* bot = DrivenBot();
    battle->playerInBattle = true;
    Weapon& gun = *bot->weapons.at(ShellType::Usual);
    gun.RegisterShot();
    // Half a second of a two second reload is 0.25. A gun reloaded twice a frame would stand at
    // 0.5.
    Frames(5);
    ASSERT_FLOAT_EQ(gun.ReloadingTimeSeconds(), 2.0f);
    EXPECT_NEAR(gun.ReloadingProgress(), 0.25f, 1e-4f);

    // More than a minute without a command while the battle counts a player in it, and still no
    // end for inactivity.
    For(61.0f);
    EXPECT_EQ(links.battle.inactivityEnds, 0);
    EXPECT_TRUE(gun.IsReloaded());
}

TEST_F(TankBotControllerUGTest, MasterSwitchesGiveAFreshBrainMoveTheWheelCollidersAndKeepTheMass) {
    Join(false);
    TankBotControllerUG* bot = NewBot();
    engine::Task<> setUp = bot->OnNetInstantiate({});
    Frames(10);
    ASSERT_TRUE(setUp.isDone());
    EXPECT_FALSE(setUp.IsFaulted());
    ASSERT_NE(dynamic_cast<TankBotAIUG*>(bot->GetBotAI()), nullptr);
    EXPECT_FLOAT_EQ(bot->rb->mass(), 2.5f * kTemplateMass);
    EXPECT_TRUE(WheelColliderActive(*bot));
    // The dispatcher brings it into play.
    bot->MakeRespawn({}, engine::Quaternion::identity(), true);
    Run(0.1);
    ASSERT_TRUE(bot->IsAvailable());
    // Marks this brain: a fresh one reads 0, so the axis later tells whether the brain was
    // replaced.
    bot->GetBotAI()->SetSpeed(0.5f);

    // Two rounds, because a factor applied again at each switch would take the mass from 25 to
    // 62.5 and beyond.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        SwitchMaster(false);
        EXPECT_FALSE(bot->IsMine());
        EXPECT_FALSE(WheelColliderActive(*bot));
        EXPECT_FLOAT_EQ(bot->rb->mass(), 2.5f * kTemplateMass);

        SwitchMaster(true);
        EXPECT_TRUE(bot->IsMine());
        EXPECT_TRUE(WheelColliderActive(*bot));
        EXPECT_FLOAT_EQ(bot->rb->mass(), 2.5f * kTemplateMass);
        ASSERT_NE(dynamic_cast<TankBotAIUG*>(bot->GetBotAI()), nullptr);
        EXPECT_EQ(bot->GetBotAI()->YAxisControl(), 0.0f) << "the brain is a fresh one";
        // Marks the new brain in turn, so the next round can tell it from its successor.
        bot->GetBotAI()->SetSpeed(0.5f);
    }
}

TEST_F(TankBotControllerUGTest, ACopyGetsAPlaceholderBrainTheSameWeightAndNoWheelColliders) {
    Join(true);
    TankBotControllerUG* copy = NewBot();
    copy->OnNetInstantiate({});
    Frames(10);
    EXPECT_NE(dynamic_cast<DummyTankBotAI*>(copy->GetBotAI()), nullptr);
    // The copy carries the raised mass from its set-up on, so a later take-over has nothing to
    // add.
    EXPECT_FLOAT_EQ(copy->rb->mass(), 2.5f * kTemplateMass);
    EXPECT_FLOAT_EQ(copy->engineTorque, 900.0f);
    EXPECT_FALSE(WheelColliderActive(*copy));
}

TEST_F(TankBotControllerUGTest, ADamageEventReachesTheBrainOnlyForItsOwnBot) {
    TankBotControllerUG* bot = DrivenBot();
    auto* other = MakeBot<TankBotControllerUG>(902, {10.0f, 0.0f, 0.0f});
    bot->data->takenDamageRatio = 1.0f;
    bot->Subscriptions();
    // A hit on the other bot alone must leave the list empty. The second call shows that the bot's
    // own hit does arrive, so the empty list is not just a missing subscription.
    EXPECT_EQ(HealthNoticesAfterHits({902}, other->data->playerId), std::vector<std::int32_t>{});
    EXPECT_EQ(HealthNoticesAfterHits({901}, other->data->playerId), (std::vector<std::int32_t>{901}));
    EXPECT_EQ(bot->Armor(), 70);
}

TEST_F(TankBotControllerUGTest, ACopyTurningFromTheStreamShowsItsTurn) {
    Join(true);
    auto* copy = MakeBot<TankBotControllerUG>(901, {});
    // Put in directly, without a set-up; the bot owns its brain through this pointer.
    copy->tankBotAI = std::make_unique<DummyTankBotAI>(*copy);
    ASSERT_FALSE(copy->IsMine());
    // The stream turns the copy 9 degrees between frames of 0.05 s: pi radians a second.
    for (int i = 0; i < 3; ++i) {
        // The yaws are 0, 9 and 18 degrees. The first pass only gives a starting pose, and the
        // turns after it show the rate: 0.157 radians in 0.05 s.
        copy->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 9.0f * static_cast<float>(i), 0.0f));
        Frames(1, 0.05f);
    }
    EXPECT_NEAR(copy->AngularVelocity().magnitude(), 3.14159f, 0.01f);
}

TEST_F(TankBotControllerUGTest, TheBotTemplateSetsUpAsAHeavierBotOnTheMaster) {
    Join(false);
    // The root points at the source tree for this one load and is cleared right after it, so later
    // loads do not look there.
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    const auto original = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/Vehicles/TankUG_bot");
    engine::Resources::SetRoot({});
    ASSERT_NE(original, nullptr);
    engine::GameObject* object = engine::Instantiate(*original, {}, engine::Quaternion::identity());
    auto* bot = object->GetComponent<TankBotControllerUG>();
    ASSERT_NE(bot, nullptr);
    EXPECT_NE(object->GetComponent<DustController>(), nullptr);
    ASSERT_EQ(bot->axleInfos.size(), 2u);
    // Read before the set-up, which raises the mass in place.
    const float templateMass = object->GetComponent<physics::Rigidbody>()->mass();
    auto record = std::make_shared<TankData>();
    record->playerId = 901;
    record->maxArmor = 100;
    bot->NetView().ViewId = 901;
    bot->NetView().InstantiationData =
        InstantiationDataBot::Create(record, BotBehaviours::Agressor, 1e9, 0, 1)->GetObjectArray();
    links.battle.payload.VehicleData = record;
    links.battle.payload.KickBotAt = 1e9;
    // The object was made by the engine and not by the network, so its view gets its id, data and
    // registration by hand before the set-up starts.
    net::Network::RegisterView(bot->NetView());
    engine::Task<> setUp = bot->OnNetInstantiate({});
    // The materials change a few renderers a frame.
    for (int frame = 0; frame < 100 && !setUp.isDone(); ++frame) Frames(1, 0.02f);
    ASSERT_TRUE(setUp.isDone());
    EXPECT_FALSE(setUp.IsFaulted());
    EXPECT_NE(dynamic_cast<TankBotAIUG*>(bot->GetBotAI()), nullptr);
    EXPECT_FLOAT_EQ(bot->rb->mass(), 2.5f * templateMass);
    EXPECT_TRUE(WheelColliderActive(*bot));
    EXPECT_NE(bot->ShotPoint(), nullptr);
}

// The title's shell bundle packed and opened, so the pools can make shells.
class ShellFireTest : public TankBotControllerUGTest {
protected:
    ShellFireTest() {
        kr_test::OpenShellBundle(dataDir);
        Frames(1);
    }
    // The pools are reached through static calls, so their shells would otherwise be left over for
    // the next test.
    ~ShellFireTest() override { ShellPoolManager::ClearAllPools(); }

    static std::vector<Shell*> Flying() {
        std::vector<Shell*> active;
        for (Shell* shell : engine::FindObjectsOfType<Shell>(false)) {
            // Finding a shell is not enough: one that is switched off is not in flight.
            if (shell->isActiveAndEnabled()) active.push_back(shell);
        }
        return active;
    }
};

TEST_F(ShellFireTest, AReloadedGunSendsOffOneShellOfTheBotsAttack) {
    TankBotControllerUG* bot = DrivenBot();
    bot->primaryShellInfo = std::make_shared<const GunShellInfo>(GunShellInfo::UsualShell());
    EXPECT_TRUE(bot->PrimaryFire());
    EXPECT_FALSE(bot->PrimaryFire()) << "reloading";
    // The shell may take some frames to appear. The wait stops at the first one, before it has
    // time to fly far, and gives up after 20 frames of 0.02 s.
    for (int frame = 0; frame < 20 && Flying().empty(); ++frame) Frames(1, 0.02f);
    const std::vector<Shell*> flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->Damage(), 40);
}

TEST_F(ShellFireTest, ACopyShowsAnAnnouncedShotOnlyWithAReloadedGun) {
    auto* copy = MakeBot<TankBotControllerUG>(901, {});
    // No Join comes first here; the assertion makes sure that the bot is not this client's own.
    ASSERT_FALSE(copy->IsMine());
    copy->primaryShellInfo = std::make_shared<const GunShellInfo>(GunShellInfo::UsualShell());
    // On a copy this shows a shot that its owner announced, and it spends the copy's gun just as a
    // real one would.
    EXPECT_TRUE(copy->PrimaryFire());
    EXPECT_FALSE(copy->PrimaryFire()) << "an announcement while the copy's gun reloads";
    EXPECT_FALSE(copy->weapons.at(ShellType::Usual)->IsReloaded());
}

// Hands made-up collisions to a bot at the origin that faces +z, with a path of 30 straight ahead.
class ReverseTest : public TankBotControllerUGTest {
protected:
    ReverseTest() {
        bot = DrivenBot<StrikableBotUG>();
        brain = dynamic_cast<TankBotAIUG*>(bot->GetBotAI());
        brain->Path().corners() = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 30.0f}};
    }

    // A collision with a box whose top is at `top` and whose contact is at `contact`.
    physics::Collision StrikeOn(const char* layer, float top, engine::Vector3 contact) {
        // The box is 1 high, so its centre lies half a unit under the top: a top of 2 puts it at
        // 1.5.
        engine::GameObject* box = Box("Obstacle", {contact.x, top - 0.5f, contact.z}, {2.0f, 1.0f, 0.5f}, layer);
        physics::Collision collision;
        collision.collider = box->GetComponent<physics::Collider>();
        // The collision holds only a span, so the point lives in the fixture; a local one would be
        // gone on return. The next call overwrites it, so a collision is used before another is
        // made.
        contactPoint.point = contact;
        collision.contacts = std::span<const physics::ContactPoint>(&contactPoint, 1);
        return collision;
    }

    StrikableBotUG* bot = nullptr;
    TankBotAIUG* brain = nullptr;
    physics::ContactPoint contactPoint;
};

TEST_F(ReverseTest, NeverAgainstAVehicleNorALowObstacle) {
    // These two boxes are tall enough to count, so it is the vehicle layer that rules them out.
    // The third is on a plain layer but too low, with a top of 0.2 where 0.25 is enough in the
    // next test.
    bot->OnCollisionEnter(StrikeOn("Enemy", 2.0f, {0.0f, 0.0f, 2.0f}));
    bot->OnCollisionEnter(StrikeOn("Bot2", 2.0f, {0.0f, 0.0f, 2.0f}));
    bot->OnCollisionEnter(StrikeOn("Default", 0.2f, {0.0f, 0.0f, 2.0f}));
    EXPECT_FALSE(brain->IsReverseMoved());
}

TEST_F(ReverseTest, AnObstacleAheadOrBehindStartsOneThatEndsAfterFiveSeconds) {
    // Both directions run on the same bot, so the second can start only because the first has
    // ended.
    for (const float z : {2.0f, -2.0f}) {
        SCOPED_TRACE(z);
        bot->OnCollisionEnter(StrikeOn("Default", 0.25f, {0.0f, 0.0f, z}));
        EXPECT_TRUE(brain->IsReverseMoved());
        // The path ahead is put back once the manoeuvre has begun, so both rounds go on from the
        // same route.
        brain->Path().corners() = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 30.0f}};
        For(4.9f);
        // No second manoeuvre within the five seconds.
        bot->OnCollisionEnter(StrikeOn("Default", 0.25f, {0.0f, 0.0f, z}));
        EXPECT_TRUE(brain->IsReverseMoved());
        // This makes 5.1 s since the first strike. Had the strike at 4.9 s started the time again,
        // the manoeuvre would last until 9.9 s.
        For(0.2f);
        EXPECT_FALSE(brain->IsReverseMoved());
    }
}

}  // namespace
