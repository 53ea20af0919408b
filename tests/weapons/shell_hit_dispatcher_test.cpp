// Hit batches in the test room: this client and one or two scripted peers. Sums per attacker,
// victim and kind; the victim's owner as addressee; departed victims; and the master's bot victim,
// whose armour the batch lowers once.
#include "src/weapons/shell_hit_dispatcher.h"

#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "src/battle/battle_controller.h"
#include "src/core/net_event_adapter.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/weapons/shell_fixture.h"

namespace {

using kr_test::TestVehicle;

// The fields stand in the order of the event's payload, because Read fills them by position.
// Changing the order here without changing it there would silently swap the numbers.
struct Batch {
    std::int32_t victim, damage, attacker, kind, hits;
    engine::Vector3 point;
};

Batch Read(const EventInfo_U& payload) {
    return {payload[0].AsInt(), payload[1].AsInt(), payload[2].AsInt(), payload[3].AsInt(), payload[4].AsInt(),
            *payload[5].Get<engine::Vector3>()};
}

class ShellHitDispatcherTest : public kr_test::ShellTest {
protected:
    ShellHitDispatcherTest() {
        // The event travels as a custom network value, so its type needs a registered writer and
        // reader before anything is sent to a peer.
        net::CustomTypes::Register<Dispatcher::NetEventAdapter>('A', &Dispatcher::NetEventAdapter::SerializeAdapter,
                                                                &Dispatcher::NetEventAdapter::DeserializeAdapter);
        Dispatcher::Subscribe(EventId::ShellHit, {this, &ShellHitDispatcherTest::OnShellHit}, 3);
        // Hits an earlier shell test resolved without a battle's dispatcher go as a battle's would.
        engine::Object::DestroyImmediate(engine::GameObject::Create("Ended battle")->AddComponent<ShellHitDispatcher>());
    }
    void OnShellHit(EventId /*id*/, EventInfo* info) { local.push_back(Read(static_cast<const EventInfo_U&>(*info))); }

    // The batches a peer received.
    static std::vector<Batch> Received(const net::ScriptedPeer& to) {
        // The peer's whole event list is read anew on each call, so the result holds everything
        // received since the start of the test and not just the latest flush.
        std::vector<Batch> batches;
        for (const net::EventMessage& e : to.Events()) {
            const auto* custom = e.Content.Get<net::CustomValue>();
            // Other traffic is skipped in two stages: first by code and content type, then by the
            // event id inside the adapter. Only after that is the cast of the payload valid.
            if (e.Code != 1 || custom == nullptr) continue;
            const auto adapter = Dispatcher::NetEventAdapter::DeserializeAdapter(custom->bytes);
            if (!adapter || adapter->eventId != static_cast<std::int32_t>(EventId::ShellHit)) continue;
            batches.push_back(Read(static_cast<const EventInfo_U&>(*adapter->eventInfo)));
        }
        return batches;
    }

    std::vector<Batch> local;
};

TEST_F(ShellHitDispatcherTest, HitsOfOneIntervalAreSummedPerKindAndSentToTheVictimsPlayer) {
    Join(false);
    const std::int32_t me = battle->myPlayerId;
    const std::int32_t victim = peer->Actor();
    Spawn(me);
    Spawn(victim, 0, "", victim);
    // The three usual hits sum to 10 + 20 + 30 = 60 with a count of 3, although a machine gun hit
    // falls between them. That one stays apart with its 12, and each sum keeps the point of its
    // last hit, here x = 4.
    ShellHitDispatcher::AccumulateDamage(victim, me, 10, {1, 0, 0}, ShellType::Usual);
    ShellHitDispatcher::AccumulateDamage(victim, me, 12, {2, 0, 0}, ShellType::MachineGun);
    ShellHitDispatcher::AccumulateDamage(victim, me, 20, {3, 0, 0}, ShellType::Usual);
    ShellHitDispatcher::AccumulateDamage(victim, me, 30, {4, 0, 0}, ShellType::Usual);
    ShellHitDispatcher::SyncShellHits();
    Run(0.1);
    const std::vector<Batch> batches = Received(*peer);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].damage, 60);
    EXPECT_EQ(batches[0].hits, 3);
    EXPECT_EQ(batches[0].kind, 0);
    EXPECT_EQ(batches[0].attacker, me);
    EXPECT_EQ(batches[0].victim, victim);
    EXPECT_FLOAT_EQ(batches[0].point.x, 4.0f);
    EXPECT_EQ(batches[1].damage, 12);
    EXPECT_EQ(batches[1].kind, static_cast<std::int32_t>(ShellType::MachineGun));
    // The victim belongs to the peer, so this client sends the batches and does not handle them
    // itself.
    EXPECT_TRUE(local.empty());
}

TEST_F(ShellHitDispatcherTest, ABotsHitsGoToTheMasterAndADepartedVictimsAreDropped) {
    Join(true);  // peer a is the master
    net::ScriptedPeer& other = room.AddPeer("b", "app", "v1");
    other.JoinRoom("r");
    Run(0.1);
    const std::int32_t me = battle->myPlayerId;
    Spawn(me);
    SpawnBot(901);
    Spawn(other.Actor(), 0, "", other.Actor());
    // The bot has no player of its own, so its batch is addressed to the master, which is the peer
    // in this room.
    ShellHitDispatcher::AccumulateDamage(901, me, 15, {}, ShellType::Usual);
    ShellHitDispatcher::AccumulateDamage(other.Actor(), me, 25, {}, ShellType::Usual);
    // The victim has to vanish between the hit and the flush: the entry already exists, and the
    // flush must discard it rather than keep it.
    BattleState::allVehicles.erase(other.Actor());  // b's vehicle has left
    ShellHitDispatcher::SyncShellHits();
    Run(0.1);
    ASSERT_EQ(Received(*peer).size(), 1u);
    EXPECT_EQ(Received(*peer)[0].victim, 901);
    EXPECT_TRUE(Received(other).empty());
    // Find takes the attacker first and the victim second, the reverse of AccumulateDamage.
    EXPECT_EQ(ShellHitDispatcher::Find(me, other.Actor(), ShellType::Usual), nullptr);
    // The same id is occupied again, so an entry that had been kept back would now find an
    // addressee and be sent.
    Spawn(other.Actor(), 0, "", other.Actor());  // and is back: nothing of before reappears
    ShellHitDispatcher::SyncShellHits();
    Run(0.1);
    EXPECT_TRUE(Received(other).empty());
}

TEST_F(ShellHitDispatcherTest, OutOfARoomTheHitsWait) {
    ShellHitDispatcher::AccumulateDamage(2, 1, 15, {}, ShellType::Usual);
    // Without a room the flush must leave the entry as it is, with its one hit still counted.
    ShellHitDispatcher::SyncShellHits();
    ASSERT_NE(ShellHitDispatcher::Find(1, 2, ShellType::Usual), nullptr);
    EXPECT_EQ(ShellHitDispatcher::Find(1, 2, ShellType::Usual)->Hits, 1);
    // The accumulator lasts the run: the first flush in a room empties it for the next test.
    Join(false);
    ShellHitDispatcher::SyncShellHits();
    EXPECT_EQ(ShellHitDispatcher::Find(1, 2, ShellType::Usual), nullptr);
}

TEST_F(ShellHitDispatcherTest, TheMastersOwnVehicleHitByABotGetsItsBatchLocally) {
    Join(false);
    TestVehicle* mine = Spawn(battle->myPlayerId);
    SpawnBot(901);
    ShellHitDispatcher::AccumulateDamage(mine->data->playerId, 901, 15, {}, ShellType::Usual);
    ShellHitDispatcher::SyncShellHits();
    // No network time is run before this check: a batch addressed to this client is delivered
    // within the flush call itself.
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(local[0].attacker, 901);
    EXPECT_TRUE(Received(*peer).empty());
}

// Three shells of the master's player into a bot the master runs: the armour falls once, by the
// batch's sum, when the scheduled flush delivers it.
TEST_F(ShellHitDispatcherTest, ABotHitOnTheMasterLosesArmourOnceByTheSum) {
    Join(false);
    SetMode(static_cast<std::int32_t>(GameData::GameMode::Team));
    // Both damage ratios are 1, so the armour lost can be compared directly with the batch's sum.
    GameData::normDamageRatio = 1.0f;
    TestVehicle* mine = Spawn(battle->myPlayerId, 1);
    MakeMine(mine);
    TestVehicle* bot = SpawnBot(901, 2);
    bot->m_isInitialized = true;
    bot->data->takenDamageRatio = 1.0f;
    bot->data->maxArmor = bot->data->armor = 500;
    bot->Subscriptions();
    bot->transform()->SetPosition({8, 1, 0});
    bot->gameObject()->SetLayer(engine::LayerMask::NameToLayer(Kroval::Constants::Layer::ENEMY));
    bot->gameObject()->AddComponent<physics::BoxCollider>()->SetSize({1, 2, 2});
    // All three shells are taken before any is fired, as taking one runs frames of its own. Fired
    // one by one, they could fall into different intervals.
    std::vector<Shell*> shells{Take(), Take(), Take()};
    Frames(1);
    for (Shell* shell : shells) {
        shell->speed = 50.0f;
        shell->Activate(*mine, 40, Mask({Kroval::Constants::Layer::ENEMY}), -1, ShellType::Usual);
    }
    Frames(2);  // all three hit within the interval
    // The hits are only collected so far; the armour must not move before the flush.
    EXPECT_EQ(bot->Armor(), 500);
    // The sum is read now because the flush empties the entry.
    const std::int32_t sum = ShellHitDispatcher::Find(mine->data->playerId, 901, ShellType::Usual)->Damage;
    // The damage of a shell may differ from its nominal 40, so the bound asks for at least 36 from
    // each, 108 in total.
    EXPECT_GE(sum, 3 * 36);
    // Here the flush comes from the dispatcher's own schedule and not from a direct call, and 0.4
    // s is enough for it to happen.
    For(0.4f);
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(local[0].hits, 3);
    // A sum of 120, for example, leaves 380. The armour is compared with the sum read earlier, so
    // taking it off twice would show.
    EXPECT_EQ(bot->Armor(), 500 - sum);
}

TEST_F(ShellHitDispatcherTest, ASecondDispatcherRemovesItself) {
    // The battle brings the first.
    Frames(1);
    ShellHitDispatcher* first = ShellHitDispatcher::Instance();
    ASSERT_NE(first, nullptr);
    // The newcomer is the one that has to go. The instance must stay the first, since pending hits
    // and their schedule depend on a single dispatcher.
    engine::GameObject::Create("More")->AddComponent<ShellHitDispatcher>();
    Frames(1);
    EXPECT_EQ(ShellHitDispatcher::Instance(), first);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is more than one ShellHitDispatcher on scene. Last found deleted."));
}

}  // namespace
