/*
 * Plays network events and property changes through a scripted room and checks what the controller
 * books: kills, deaths, score, revenge, bonuses and effects. The room fixture sets team mode;
 * MasterWithOwnVehicle joins as master with a vehicle in team 1, so a test picks friend or enemy
 * by the team of the bot it spawns. Kill and Crash send their event to all and let the room run
 * before results are read. Interface parts are replaced by small recorders installed through
 * UpwardLink, which must be taken out again before they leave scope.
 */
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/layer_mask.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/raycast_hit.h"
#include "src/battle/battle_controller.h"
#include "src/battle/battle_hud.h"
#include "src/battle/stat_table_link.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_info_ie.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "src/core/upward_link.h"
#include "src/data/bonus_type.h"
#include "src/data/game_data.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/data/tutorials.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/vehicle_effect.h"
#include "tests/testing/log_capture.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;
using Mode = GameData::GameMode;

// How often each local event was heard.
class EventCount {
public:
    // The ids are moved into `watched`, so the loop has to read that member; the parameter may be
    // empty by then.
    explicit EventCount(std::vector<EventId> ids) : watched(std::move(ids)) {
        for (const EventId id : watched) Dispatcher::Subscribe(id, {this, &EventCount::On}, 3);
    }
    ~EventCount() {
        for (const EventId id : watched) Dispatcher::Unsubscribe(id, {this, &EventCount::On});
    }
    // An event that was not passed to the constructor gives 0 here, just like one that never came,
    // so a test must list what it wants to count.
    int Of(EventId id) const { return static_cast<int>(std::ranges::count(heard, id)); }

private:
    void On(EventId id, EventInfo* /*info*/) { heard.push_back(id); }
    std::vector<EventId> watched;
    std::vector<EventId> heard;
};

class BattleControllerRoomTest : public kr_test::VehicleTest {
protected:
    BattleControllerRoomTest() { SetMode(static_cast<std::int32_t>(Mode::Team)); }

    // This client is the room's master with its own vehicle in team 1.
    TestVehicle* MasterWithOwnVehicle() {
        Join(false);
        TestVehicle* mine = Spawn(battle->myPlayerId, 1);
        MakeMine(mine);
        return mine;
    }
    // The event travels through the room, so Run delivers it first; the extra frame lets the
    // battle finish its own work before a test looks at the result.
    void Kill(std::int32_t victim, std::int32_t attacker) {
        EventInfo_III kill(victim, attacker, 0);
        Dispatcher::Send(EventId::TankKilled, &kill, Dispatcher::EventTargetType::ToAll);
        Run(0.1);
        runtime.RunFrames(1, 0.1f);
    }
};

TEST_F(BattleControllerRoomTest, BotPropertiesOfOneChangeMakeOneTableAndGoldRushKeysAlone) {
    Join(true);
    TestVehicle* bot = SpawnBot(905);
    EventCount events({EventId::NetRoomCustomPropertiesChanged});
    // Two keys of the same bot arrive in one change, and the announcement is expected once for the
    // change, not once per key.
    peer->SetRoomProperties({{"bthl905", 40}, {"btmar905", 50}});
    Run(0.1);
    EXPECT_EQ(bot->Armor(), 40);
    EXPECT_EQ(bot->MaxArmor(), 50);
    EXPECT_EQ(events.Of(EventId::NetRoomCustomPropertiesChanged), 1);

    peer->SetRoomProperties({{"stake", 3}, {"goldLeader", 905}});
    Run(0.1);
    EXPECT_EQ(events.Of(EventId::NetRoomCustomPropertiesChanged), 1) << "gold-rush keys alone announce nothing";
}

TEST_F(BattleControllerRoomTest, APeersFlagSettingsKeepACommaInTheName) {
    Join(true);
    TestVehicle* theirs = Spawn(peer->Actor(), 0, {}, peer->Actor());
    // The text is split at the last ", ", which gives the name "Ann, B" and the flag True.
    // Splitting at the first one would cut the name to "Ann".
    peer->SetProperties({{"st", "Ann, B, True"}});
    Run(0.1);
    EXPECT_EQ(theirs->data->playerName, "Ann, B");
    EXPECT_EQ(theirs->Statistics()->playerName, "Ann, B");
    EXPECT_TRUE(theirs->data->hideMyFlag);

    peer->SetProperties({{"st", "Ann,True"}});
    Run(0.1);
    EXPECT_EQ(theirs->data->playerName, "Ann,True") << "without \", \" all is the name";
    EXPECT_FALSE(theirs->data->hideMyFlag);
}

TEST_F(BattleControllerRoomTest, AFriendsKillBooksTheDeathButNoKill) {
    TestVehicle* mine = MasterWithOwnVehicle();
    // The bot shares team 1 with the attacker, which is what makes this a kill of a friend.
    TestVehicle* friendBot = SpawnBot(905, 1);
    EventCount events({EventId::ExperienceAcquired});
    Kill(905, battle->myPlayerId);
    EXPECT_TRUE(friendBot->IsExploded());
    EXPECT_EQ(friendBot->Statistics()->deaths, 1) << "the master owns the bot and books its death";
    EXPECT_EQ(mine->Statistics()->kills, 0);
    EXPECT_EQ(mine->Statistics()->score, 0);
    EXPECT_EQ(events.Of(EventId::ExperienceAcquired), 0);
}

TEST_F(BattleControllerRoomTest, AnEnemysKillBooksKillScoreAndRevenge) {
    TestVehicle* mine = MasterWithOwnVehicle();
    SpawnBot(906, 2);
    // Presetting the last offender to the coming victim turns the kill into a revenge; booking it
    // resets the field to 0.
    battle->lastOffender = 906;
    EventCount events({EventId::ExperienceAcquired, EventId::RevengeDone});
    Kill(906, battle->myPlayerId);
    EXPECT_EQ(mine->Statistics()->kills, 1);
    EXPECT_GT(mine->Statistics()->score, 0);
    EXPECT_EQ(battle->lastOffender, 0);
    EXPECT_EQ(events.Of(EventId::RevengeDone), 1);
    EXPECT_EQ(events.Of(EventId::ExperienceAcquired), 1);

    // The first kill left the bot exploded, so the same event sent again must not raise the count
    // to 2.
    Kill(906, battle->myPlayerId);
    EXPECT_EQ(mine->Statistics()->kills, 1) << "an unavailable victim books nothing";
}

TEST_F(BattleControllerRoomTest, HandlersAtPriorityTwoFindAKillDoneAndALeaverGone) {
    MasterWithOwnVehicle();
    TestVehicle* victim = SpawnBot(906, 2);
    // The row is entered by hand so that there is something for the leave handling to remove.
    BattleState::GameStat[907] = SpawnBot(907, 2)->statistics;
    // Both flags start at the value that fails the test, so a handler that is never called cannot
    // pass unnoticed.
    bool explodedSeen = false;
    bool leaverSeen = true;
    const Dispatcher::EventSubscribeHandler onKill([&](EventId, EventInfo*) { explodedSeen = victim->IsExploded(); });
    const Dispatcher::EventSubscribeHandler onLeft([&](EventId, EventInfo*) {
        leaverSeen = BattleState::GameStat.contains(907);
    });
    // Priority 2 runs after the controller's own handling, so these handlers rely on finding the
    // explosion done and the leaver's row already removed.
    Dispatcher::Subscribe(EventId::TankKilled, onKill, 2);
    Dispatcher::Subscribe(EventId::TankLeftTheGame, onLeft, 2);
    Kill(906, battle->myPlayerId);
    EventInfo_I left(907);
    Dispatcher::SendLocalEvent(EventId::TankLeftTheGame, &left);
    EXPECT_TRUE(explodedSeen);
    EXPECT_FALSE(leaverSeen);
    // The handlers capture locals by reference and must be gone before the test returns. The same
    // handler objects are passed as for subscribing.
    Dispatcher::Unsubscribe(EventId::TankKilled, onKill);
    Dispatcher::Unsubscribe(EventId::TankLeftTheGame, onLeft);
}

// The kill notices the battle flow asks the interface for.
class KillNotices : public BattleHud {
public:
    void ShowKillNotice(const std::string& victimName) override { shown.push_back(victimName); }
    std::vector<std::string> shown;
};

TEST_F(BattleControllerRoomTest, AKillNoticeOnlyOutsideTheTutorialAndForAVictimInTheStatistics) {
    // Only the first of the three combinations may show a notice; each of the other two breaks
    // exactly one condition.
    struct Case {
        bool tutorial;
        bool victimListed;
        bool shown;
    };
    MasterWithOwnVehicle();
    // Each case takes a new id (906, 907, 908), because a bot exploded in an earlier case would no
    // longer book a kill.
    std::int32_t victimId = 906;
    for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "tutorial " << c.tutorial << ", listed " << c.victimListed);
        TestVehicle* victim = SpawnBot(victimId, 2);
        victim->data->playerName = "Victim";
        if (c.victimListed) BattleState::GameStat[victimId] = victim->statistics;
        // The stored flag means that the tutorial is finished, hence the negation: a running
        // tutorial is stored as false.
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = !c.tutorial;
        KillNotices notices;
        // The link holds a pointer to a local of this pass, so it is cleared right after the kill
        // and before the check.
        UpwardLink<BattleHud>::Install(&notices);
        Kill(victimId, battle->myPlayerId);
        UpwardLink<BattleHud>::Install(nullptr);
        EXPECT_EQ(notices.shown, c.shown ? std::vector<std::string>{"Victim"} : std::vector<std::string>{});
        ++victimId;
    }
}

// The states the battle flow opened the stat table in.
class OpenedTables : public StatTableLink {
public:
    void Show(const Rows& /*rows*/, std::int32_t /*ownId*/, StatTableState state) override { states.push_back(state); }
    std::vector<StatTableState> states;
};

class HelicopterKillsTest : public BattleControllerRoomTest {
protected:
    // With this game set, a kill makes the own vehicle explode but books no death; the booking
    // comes with the separate crash event.
    HelicopterKillsTest() { GameTitles::SetCurrentGame(Game::Gorvint); }
    // Uses the crash event, not the kill event, so the booking can be tested apart from the
    // explosion. The position in the payload plays no part in the checks.
    void Crash(std::int32_t victim, std::int32_t attacker) {
        EventInfo_IIV crash(victim, attacker, engine::Vector3{});
        Dispatcher::Send(EventId::HelicopterKilled, &crash, Dispatcher::EventTargetType::ToAll);
        Run(0.1);
    }
};

TEST_F(HelicopterKillsTest, ACrashBooksOnlyTheOwnVehiclesDeathOrItsKillWithExperience) {
    TestVehicle* mine = MasterWithOwnVehicle();
    TestVehicle* enemy = SpawnBot(906, 2);
    TestVehicle* otherBot = SpawnBot(905, 1);
    EventCount events({EventId::ExperienceAcquired});
    // This local capture hides the fixture's member of the same name for the rest of the test.
    kr_test::LogCapture log;

    Crash(battle->myPlayerId, battle->myPlayerId);
    EXPECT_EQ(mine->Statistics()->deaths, 0) << "a crash of its own doing books nothing";

    Crash(906, 905);
    EXPECT_EQ(enemy->Statistics()->deaths, 0) << "bots' crashes book nothing, though the master owns them";
    EXPECT_EQ(otherBot->Statistics()->kills, 0);

    // No vehicle has the id 777. The own death is booked all the same and the id is remembered as
    // last offender, while the failed lookup leaves an error in the log.
    Crash(battle->myPlayerId, 777);
    EXPECT_EQ(mine->Statistics()->deaths, 1);
    EXPECT_EQ(battle->lastOffender, 777);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Attacker 777 not found in all helicopters."));

    Crash(906, battle->myPlayerId);
    EXPECT_EQ(mine->Statistics()->kills, 1);
    EXPECT_GT(mine->Statistics()->score, 0);
    EXPECT_EQ(events.Of(EventId::ExperienceAcquired), 1);

    // Marking the tutorial as unfinished makes it the running one, so an otherwise valid crash of
    // an enemy changes nothing.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    Crash(906, battle->myPlayerId);
    EXPECT_EQ(mine->Statistics()->kills, 1) << "the battle tutorial books no crash";
}

TEST_F(HelicopterKillsTest, AShotDownOwnHelicopterExplodesAndOpensTheTableWhoeverShotIt) {
    TestVehicle* mine = MasterWithOwnVehicle();
    OpenedTables tables;
    UpwardLink<StatTableLink>::Install(&tables);
    // The attacker's id belongs to no vehicle, which shows that the explosion and the table do not
    // depend on finding the attacker.
    Kill(battle->myPlayerId, 777);
    UpwardLink<StatTableLink>::Install(nullptr);
    EXPECT_TRUE(mine->IsExploded());
    EXPECT_EQ(tables.states, std::vector<StatTableState>{StatTableState::AfterDeath});
    EXPECT_EQ(mine->Statistics()->deaths, 0) << "the score comes with the crash";
}

TEST_F(BattleControllerRoomTest, BonusesBoughtWhileDeadApplyAtTheOwnRespawnOnly) {
    TestVehicle* mine = MasterWithOwnVehicle();
    Spawn(50, 2);
    BattleController::RememberBonus(BonusType::Reload, 5);
    BattleController::RememberBonus(BonusType::Attack, 5);
    // The respawn of vehicle 50 comes first, to show that the list is matched against the own id
    // and not emptied by any respawn.
    EventInfo_I other(50);
    Dispatcher::SendLocalEvent(EventId::TankRespawned, &other);
    EXPECT_EQ(battle->afterRespawnBonuses.size(), 2u) << "another vehicle's respawn applies nothing";

    EventInfo_I own(battle->myPlayerId);
    Dispatcher::SendLocalEvent(EventId::TankRespawned, &own);
    EXPECT_TRUE(battle->afterRespawnBonuses.empty());
    ASSERT_EQ(mine->Effects().size(), 2u);
    // The bonuses come back as effects in the order they were remembered, the reload bonus as a
    // rate-of-fire effect.
    std::vector<EffectParameterType> types;
    for (const auto& [id, effect] : mine->Effects()) types.push_back(effect->Type());
    EXPECT_EQ(types, (std::vector{EffectParameterType::RoF, EffectParameterType::Attack}));
}

TEST_F(BattleControllerRoomTest, AnEffectRequestedByAPeerIsStampedByTheOwnerAndAnnouncedToAll) {
    TestVehicle* mine = MasterWithOwnVehicle();
    // The peer plays, and its consumable 7 speeds a friend up.
    Spawn(peer->Actor(), 1, {}, peer->Actor());
    GameData::consumableInfos = std::make_unique<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>>();
    GameData::consumableInfos->emplace_back(
        7, std::make_shared<ConsumableInfo>(Json::parse(
               R"({"id": 7, "target": 1, "duration": 10, "effects": [{"parameter": "Speed", "value": 2}]})")));
    // The request carries id 0 and start time 0.0; the owner has to replace both, and the checks
    // below look for exactly that.
    const VehicleEffect asked(0, EffectParameterType::Speed, VehicleEffect::ModifierType::Sum, 2.0f, 10.0f, 0.0,
                              BonusType::Consumable, IEIcon::None, 7);
    const EventInfo_IE request(battle->myPlayerId, std::make_shared<VehicleEffect>(asked));
    // The body is serialized by hand with the dispatcher's adapter, because the peer raises a raw
    // network event and has no dispatcher of its own here.
    net::Writer out;
    Dispatcher::NetEventAdapter::WriteBody(out, static_cast<std::int32_t>(EventId::TankEffectRequest), &request);
    net::CustomValue body;
    body.code = Dispatcher::NetEventAdapter::TYPE_CODE;
    body.bytes = out.Take();
    net::RaiseEventOptions toMe;
    toMe.Receivers = net::ReceiverGroup::MasterClient;
    // Forgets what the peer received during the setup, so the later count of 1 can only be the
    // stamped effect.
    peer->ClearReceived();
    // Moves the clock far from the requested start of 0.0; near zero, an unstamped effect could
    // pass the tolerance of 0.1.
    now = 50.0;
    peer->RaiseEvent(Dispatcher::DISPATCHER_EVENT_CODE, net::Value(std::move(body)), toMe);
    Run(0.1);

    ASSERT_EQ(mine->Effects().size(), 1u);
    const VehicleEffect& fixed = *mine->Effects().begin()->second;
    EXPECT_GT(fixed.Id(), 0) << "the owner's new id";
    EXPECT_NEAR(fixed.StartTime(), net::Network::Time(), 0.1) << "the owner's network time";
    EXPECT_EQ(peer->Events().size(), 1u) << "the stamped effect goes to the others too";

    // The id is copied into the payload first: `fixed` refers to an effect held in the very
    // collection that the cancellation empties.
    EventInfo_II cancelled(battle->myPlayerId, fixed.Id());
    Dispatcher::SendLocalEvent(EventId::TankEffectCancelled, &cancelled);
    EXPECT_TRUE(mine->Effects().empty());
}

TEST_F(BattleControllerRoomTest, ACriticalZoneCountsOnlyForAVehicleInTheMask) {
    const int critZone = engine::LayerMask::NameToLayer("CritZone");
    const int enemy = engine::LayerMask::NameToLayer("Enemy");
    engine::GameObject* vehicle = engine::GameObject::Create("Vehicle");
    vehicle->SetLayer(enemy);
    engine::GameObject* zone = engine::GameObject::Create("Zone");
    // The zone hangs below the vehicle, and it is the vehicle's layer that is tested against the
    // mask, not the zone's own.
    zone->transform()->SetParent(vehicle->transform());
    zone->SetLayer(critZone);
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    physics::RaycastHit zoneHit;
    zoneHit.collider = zone->AddComponent<physics::BoxCollider>();
    physics::RaycastHit wallHit;
    wallHit.collider = wall->AddComponent<physics::BoxCollider>();

    EXPECT_TRUE(BattleController::CheckHit(1 << enemy, zoneHit));
    EXPECT_FALSE(BattleController::CheckHit(0, zoneHit));
    // A collider outside a critical zone is accepted even with an empty mask; the mask decides
    // only about zones.
    EXPECT_TRUE(BattleController::CheckHit(0, wallHit));
}

}  // namespace
