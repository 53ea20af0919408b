// The generic bot tank: its brains after the set-up, its hit-scan shot of 500, a crit that turns a
// bot on its shooter, the effects that act on it, its turret speed under zoom, neutral controls
// without a brain, and the withdrawal of its spawn event from the room's cache.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/physics/box_collider.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/instantiation_data.h"
#include "src/bot_vehicles/tank_bot_controller.h"
#include "src/bots/bot_ai.h"
#include "src/bots/brains/dummy_tank_bot_ai.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/battle_camera_state.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/vehicle_effect.h"
#include "src/weapons/weapon.h"
#include "tests/bot_vehicles/bot_tank_fixture.h"

namespace {

// Follows the generic bot tank from its set-up through its shots, effects and steering to its
// tear-down. Each test calls Join before it makes a bot, since that decides whether the bot is the
// master's own or a copy. The helpers play the network's part: SetUpFighter supplies the data that
// OnNetInstantiate works from, and RaiseSpawnEvent fills the room's cache that
// SpawnEventsForALateJoiner reads back. Shots are judged by the calls the peer received, so the
// room has to run between firing and looking.
class TankBotControllerTest : public kr_test::BotTankTest {
protected:
    // A shot of a reloaded gun: the "Shoot" the peer saw, after a frame of the room.
    net::ObjectArray FireReloaded(TankBotController& bot) {
        // A shot spends the shell, so the reload is set by hand and a test can fire several times
        // without waiting.
        bot.weapons.at(ShellType::Usual)->SetIsReloaded(true);
        EXPECT_TRUE(bot.PrimaryFire());
        Run(0.1);
        const std::vector<net::ObjectArray> shots = CallsSeen(TankController::kShootCall);
        // The newest call is taken, as earlier shots of the same test may be listed too. An empty
        // array means that no call arrived, so callers check the size before they index.
        return shots.empty() ? net::ObjectArray{} : shots.back();
    }

    // An enemy of the peer whose near face is at `faceZ` on the gun's line.
    kr_test::TestVehicle* EnemyAt(float faceZ) {
        kr_test::TestVehicle* enemy = Spawn(50, 1, {}, peer->Actor());
        enemy->gameObject()->SetLayer(engine::LayerMask::NameToLayer("Enemy"));
        // The box is 4 deep and centred on the vehicle, so the centre stands 2 behind the face: a
        // face at 20 puts the vehicle at 22.
        enemy->transform()->SetPosition({0.0f, 0.0f, faceZ + 2.0f});
        enemy->gameObject()->AddComponent<physics::BoxCollider>()->SetSize({2.0f, 1.0f, 4.0f});
        return enemy;
    }

    // A bot of the Fighter behaviour set up as the network makes it; its brain afterwards.
    BotAI* SetUpFighter() {
        auto* bot = MakeBot<TankBotController>(901, {});
        // Cleared so that OnNetInstantiate meets a bot that still needs its set-up.
        bot->m_isInitialized = false;
        auto record = std::make_shared<TankData>(*bot->data);
        bot->NetView().InstantiationData =
            InstantiationDataBot::Create(record, BotBehaviours::Fighter, 1e9, 0, 1)->GetObjectArray();
        // The battle's payload and the instantiation data are built from the same record, so the
        // set-up finds one set of values in both.
        links.battle.payload.VehicleData = record;
        // Far beyond the test's clock, so no kick comes in the middle of it.
        links.battle.payload.KickBotAt = 1e9;
        engine::Task<> setUp = bot->OnNetInstantiate({});
        Frames(10);
        // The set-up runs over several frames, and a failure inside it would stay in the task, so
        // both its end and its success are checked.
        EXPECT_TRUE(setUp.isDone() && !setUp.IsFaulted());
        return bot->GetBotAI();
    }

    void RaiseSpawnEvent(std::int32_t botNetId) {
        net::RaiseEventOptions cached;
        // The room keeps a globally cached event and hands it to later joiners, and does not tie
        // it to the player who raised it.
        cached.CachingOption = net::EventCaching::AddToRoomCacheGlobal;
        net::Hashtable content{{"botNetId", botNetId}, {"data", net::ObjectArray{std::string("01_UG_bot")}}};
        // Whoever is master raises the event: this client, or the peer when the bots here are
        // copies.
        if (net::Network::IsMasterClient()) {
            net::Network::RaiseEvent(2, content, cached, true);
        } else {
            peer->RaiseEvent(2, content, cached);
        }
        Run(0.1);
    }

    // The bot ids of the spawn events that a client joining now is given.
    std::vector<std::int32_t> SpawnEventsForALateJoiner() {
        net::ScriptedPeer& late = room.AddPeer("late", "app", "v1");
        Run(0.1);
        // This client joins after the events were raised and so sees only what the cache still
        // holds.
        late.JoinRoom("r");
        Run(0.1);
        std::vector<std::int32_t> ids;
        for (const net::EventMessage& event : late.Events()) {
            const auto* content = event.Content.Get<net::Hashtable>();
            // Events of another code, or whose content is not a table, give no id and are passed
            // over.
            const net::Value* id = content != nullptr && event.Code == 2 ? content->Find("botNetId") : nullptr;
            if (id != nullptr) ids.push_back(id->AsInt());
        }
        return ids;
    }
};

TEST_F(TankBotControllerTest, TheShotSendsWhatItsRayOfFiveHundredMeets) {
    Join(false);
    auto* bot = MakeBot<TankBotController>(901, {});
    ASSERT_TRUE(bot->IsBot() && bot->IsMine());

    // Nothing ahead: no victim, the zero vector, no damage.
    EXPECT_EQ(FireReloaded(*bot), (net::ObjectArray{0, engine::Vector3{}, 0}));

    // Scenery: the world point, no victim, no damage.
    engine::GameObject* wall = Box("Wall", {0.0f, 0.0f, 20.0f}, {4.0f, 4.0f, 1.0f}, "Default");
    const net::ObjectArray atWall = FireReloaded(*bot);
    ASSERT_EQ(atWall.size(), 3u);
    EXPECT_EQ(atWall[0], net::Value(0));
    ASSERT_NE(atWall[1].Get<engine::Vector3>(), nullptr);
    // The wall is 1 thick and centred on 20, so its near face is at 19.5. The point for scenery is
    // in world space.
    EXPECT_TRUE(*atWall[1].Get<engine::Vector3>() == (engine::Vector3{0.0f, 0.0f, 19.5f}));  // within a float's rounding
    EXPECT_EQ(atWall[2], net::Value(0));
    // Left standing, the wall would stop the ray before the enemies placed below.
    engine::Object::DestroyImmediate(wall);

    struct Row {
        float faceZ;
        bool hit;
    };
    // The gun's end sits at z 1.5.
    for (const Row row : {Row{20.0f, true}, Row{501.4f, true}, Row{501.6f, false}}) {
        SCOPED_TRACE(row.faceZ);
        kr_test::TestVehicle* enemy = EnemyAt(row.faceZ);
        // The damage has a random part. The same seed before the forecast and before the shot
        // makes both draw the same numbers.
        engine::Random::InitState(7);
        const std::int32_t expected = enemy->CalcDamage(40, false);
        engine::Random::InitState(7);
        const net::ObjectArray shot = FireReloaded(*bot);
        ASSERT_EQ(shot.size(), 3u);
        EXPECT_EQ(shot[0], net::Value(row.hit ? 50 : 0));
        // On a vehicle the point is sent in the victim's own space: the front face is 2 ahead of
        // its centre, so z is -2 at whatever distance it stands.
        EXPECT_NEAR(shot[1].Get<engine::Vector3>()->z, row.hit ? -2.0f : 0.0f, 1e-4f);
        EXPECT_EQ(shot[2], net::Value(row.hit ? expected : 0));
        // The next row's enemy stands farther off, and this one would block the ray.
        engine::Object::DestroyImmediate(enemy->gameObject());
    }
}

TEST_F(TankBotControllerTest, ABotsShotCountsFromTheMasterOnly) {
    SetMode(static_cast<std::int32_t>(GameData::GameMode::Team));
    Join(true);
    const std::int32_t me = net::Network::LocalPlayer().ActorNumber;
    kr_test::TestVehicle* mine = Spawn(me, 0);
    // With a ratio of 1 the full 30 of a hit comes off the armour.
    mine->data->takenDamageRatio = 1.0f;
    mine->Subscriptions();
    auto* copy = MakeBot<TankBotController>(901, {0.0f, 0.0f, 20.0f}, 1);
    net::ScriptedPeer& other = room.AddPeer("b", "app", "v1");
    Run(0.1);
    other.JoinRoom("r");
    Run(0.1);
    // Both players send the same call for 30. One counted hit leaves 70; two would leave 40 and
    // none 100.
    for (net::ScriptedPeer* from : {&other, peer}) {
        from->Rpc(copy->NetView().ViewId, TankController::kShootCall, {me, engine::Vector3{}, 30}, false);
        Run(0.1);
    }
    EXPECT_EQ(mine->Armor(), 70) << "the other player's forged shot did nothing";
}

TEST_F(TankBotControllerTest, ANotReadyGunSendsNothing) {
    Join(false);
    auto* bot = MakeBot<TankBotController>(901, {});
    EXPECT_TRUE(bot->PrimaryFire());
    EXPECT_FALSE(bot->PrimaryFire());  // the one shell is spent until the reload
    Run(0.1);
    // Counted at the peer, so a refused shot that was still announced would show here.
    EXPECT_EQ(CallsSeen(TankController::kShootCall).size(), 1u);
}

TEST_F(TankBotControllerTest, ACritOnABotTurnsItOnTheShooterWithCriticalDamage) {
    Join(false);
    auto* shooter = MakeBot<TankBotController>(901, {});
    auto* victim = MakeBot<TankBotController>(902, {0.0f, 0.0f, 22.0f}, 1);
    victim->ReanimateBot();
    // The zone is 0.4 deep around 19.8, so the ray meets it at 19.6, ahead of the victim's centre
    // at 22.
    engine::GameObject* crit = Box("Crit", {0.0f, 0.0f, 19.8f}, {1.0f, 0.5f, 0.4f}, "CritZone");
    crit->SetTag("CritZone");
    // Keeping the world pose leaves the zone in the ray's way, and the parent ties it to the
    // victim.
    crit->transform()->SetParent(victim->transform(), true);
    // Seeded twice for the same reason as in the ray test; here the forecast is made with the
    // critical flag.
    engine::Random::InitState(3);
    const std::int32_t expected = victim->CalcDamage(40, true);
    engine::Random::InitState(3);
    const net::ObjectArray shot = FireReloaded(*shooter);
    // The victim's brain was given no target, so this one can only come from the hit.
    EXPECT_EQ(victim->GetBotAI()->Target(), shooter);
    ASSERT_EQ(shot.size(), 3u);
    EXPECT_EQ(shot[0], net::Value(902));
    EXPECT_EQ(shot[2], net::Value(expected));
}

TEST_F(TankBotControllerTest, OnlyAConsumablesEffectActsOnABot) {
    Join(false);
    auto* bot = MakeBot<TankBotController>(901, {});
    struct Row {
        BonusType source;
        bool acts;
    };
    // The rows differ in source alone: an effect that acts adds 10 to an attack of 40.
    for (const Row row : {Row{BonusType::Attack, false}, Row{BonusType::MissileShell, false},
                          Row{BonusType::ShellEffect, false}, Row{BonusType::Consumable, true}}) {
        SCOPED_TRACE(EnumNames::Name(row.source));
        auto effect = std::make_shared<VehicleEffect>(VehicleEffect::GetNewId(), EffectParameterType::Attack,
                                                      VehicleEffect::ModifierType::Sum, 10.0f, 30.0f, 0.0, row.source,
                                                      IEIcon::None, 0);
        bot->EffectItself(effect, false);
        EXPECT_EQ(bot->effects.contains(effect->Id()), row.acts);
        EXPECT_EQ(bot->Attack(), row.acts ? 50 : 40);
        // Taking the effect off leaves the bot as it was for the next row. For the three refused
        // sources it also shows that removing what never went in changes nothing.
        bot->EffectItself(effect, true);
        EXPECT_TRUE(bot->effects.empty());
        EXPECT_EQ(bot->Attack(), 40);
    }
}

// A camera state that reports zoom at all times, to stand behind the link while the bot turns.
class Zoomed : public BattleCameraState {
public:
    bool IsZoomed() const override { return true; }
};

TEST_F(TankBotControllerTest, ZoomNeverSlowsABotsTurn) {
    Join(false);
    Zoomed zoomed;
    UpwardLink<BattleCameraState>::Install(&zoomed);
    auto* bot = MakeBot<TankBotController>(901, {});
    bot->ReanimateBot();
    bot->GetBotAI()->SetRotation(1.0f);
    bot->MovePlayer();
    // Without this check the equality below would also hold if both speeds were 0.
    EXPECT_GT(bot->curMaxRotationSpeed, 0.0f);
    EXPECT_FLOAT_EQ(bot->curMaxRotationSpeed, bot->RotationSpeed());
    // The state lives on this test's stack, so the link must be emptied before it goes.
    UpwardLink<BattleCameraState>::Install(nullptr);
}

TEST_F(TankBotControllerTest, WithoutABrainTheControlsAreNeutral) {
    Join(false);
    // ReanimateBot is not called, so each control has to answer without a brain behind it.
    auto* bot = MakeBot<TankBotController>(901, {});
    EXPECT_FALSE(bot->FireButtonPressed());
    EXPECT_EQ(bot->XAxisControl(), 0.0f);
    EXPECT_EQ(bot->YAxisControl(), 0.0f);
    EXPECT_EQ(bot->TurretAxisControl(), 0.0f);
    Frames(3);
    EXPECT_TRUE(CallsSeen(TankController::kShootCall).empty());
}

TEST_F(TankBotControllerTest, TheSetUpGivesTheMasterAWorkingBrain) {
    Join(false);
    BotAI* brain = SetUpFighter();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(dynamic_cast<DummyTankBotAI*>(brain), nullptr);
    EXPECT_EQ(brain->CurrentBehaviour(), brain->FighterBehaviour());
}

TEST_F(TankBotControllerTest, TheSetUpGivesACopyAPlaceholderBrain) {
    Join(true);
    BotAI* brain = SetUpFighter();
    EXPECT_NE(dynamic_cast<DummyTankBotAI*>(brain), nullptr);
    // The placeholder still takes its behaviour from the instantiation data, as the working brain
    // does.
    EXPECT_EQ(brain->CurrentBehaviour(), brain->FighterBehaviour());
}

TEST_F(TankBotControllerTest, TheMastersDestroyedBotLeavesNoSpawnEventForLaterJoiners) {
    Join(false);
    RaiseSpawnEvent(901);
    RaiseSpawnEvent(902);
    auto* first = MakeBot<TankBotController>(901, {});
    auto* second = MakeBot<TankBotController>(902, {5.0f, 0.0f, 0.0f});
    engine::Object::DestroyImmediate(first->gameObject());
    Run(0.1);
    // A battle that is over is closing: its bots are not withdrawn.
    battle->isBattleFinished = true;
    engine::Object::DestroyImmediate(second->gameObject());
    Run(0.1);
    EXPECT_EQ(SpawnEventsForALateJoiner(), (std::vector<std::int32_t>{902}));
}

TEST_F(TankBotControllerTest, ACopysTearDownKeepsTheMastersSpawnEvent) {
    Join(true);
    RaiseSpawnEvent(901);
    auto* copy = MakeBot<TankBotController>(901, {});
    ASSERT_FALSE(copy->IsMine());
    // The copy is torn down on a client that is not the master, so the event has to stay for later
    // joiners.
    engine::Object::DestroyImmediate(copy->gameObject());
    Run(0.1);
    EXPECT_EQ(SpawnEventsForALateJoiner(), (std::vector<std::int32_t>{901}));
}

}  // namespace
