// The battle's answers to its vehicles through the link the client installs: a vehicle's set-up
// from its payload on the battle's ground, the refused payloads, the spawn points, the battle's
// end, clock and score, the free prolongation, the connection manager's share, the gold rush and
// the current map.
#include "src/battle/vehicle_battle_link.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/net/net_callbacks.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_controller.h"
#include "src/battle/gold_rush.h"
#include "src/battle/score_counter.h"
#include "src/battle/spawn_points.h"
#include "src/battle_state/instantiation_data.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/testing/scene_source_scope.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;
using Mode = GameData::GameMode;

class VehicleBattleLinkTest : public kr_test::VehicleTest {
protected:
    VehicleBattleLinkTest() {
        // This runs after the base fixture and the members below have been built, which is why
        // `record` can be filled in here. Tests then change the record or the battle's fields as
        // they need.
        SetMode(static_cast<std::int32_t>(Mode::Deathmatch));
        record->playerName = "tanker";
        record->maxArmor = 100;
        record->armor = 100;
        record->teamId = 0;
    }

    // Ground whose top is at height 0, and the spawn-point object with its one point at `point`.
    static void Battlefield(engine::Vector3 point) {
        // The collider is 2 high and centred at y = -1, so it spans -2 to 0. The heights expected
        // of set-up and respawn count from that top.
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(engine::LayerMask::NameToLayer("Terrain"));
        ground->transform()->SetPosition({0, -1, 0});
        ground->AddComponent<physics::BoxCollider>()->SetSize({200, 2, 200});
        engine::GameObject* root = engine::GameObject::Create("Points_D");
        engine::GameObject* group = engine::GameObject::Create("0");
        group->transform()->SetParent(root->transform());
        engine::GameObject* place = engine::GameObject::Create("a");
        place->transform()->SetParent(group->transform());
        place->transform()->SetPosition(point);
        place->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
        // The component is added last, once the group and its point hang under the root, so the
        // children are there however early it looks for them.
        root->AddComponent<SpawnPoints>();
    }
    // A vehicle object of this client, not yet set up, whose 1.5 m high hull reaches 0.75 m below
    // its origin.
    TestVehicle* Unset(std::int32_t playerId, engine::Vector3 place, net::ObjectArray payload) {
        engine::GameObject* object = engine::GameObject::Create("Vehicle" + std::to_string(playerId));
        object->transform()->SetPosition(place);
        object->AddComponent<physics::Rigidbody>();
        object->AddComponent<physics::BoxCollider>()->SetSize({3, 1.5f, 6});
        auto* vehicle = object->AddComponent<TestVehicle>();
        // Player 3's vehicle gets view 300001, for example, which keeps the view ids of different
        // players' vehicles apart.
        vehicle->NetView().ViewId = playerId * 100000 + 1;
        vehicle->NetView().OwnerActorNr = playerId;
        // The set-up takes the payload from the view, since OnNetInstantiate is passed an empty
        // argument, so it must be in place before that call.
        vehicle->NetView().InstantiationData = std::move(payload);
        return vehicle;
    }

    // A reference cannot be bound again, so the link has to be installed by the time the base
    // fixture's constructor ends.
    VehicleBattleServices& link = UpwardLink<VehicleBattleServices>::Get();
    std::shared_ptr<TankData> record = std::make_shared<TankData>();
};

// OnNetInstantiate answers a task that runs on over the following frames. The test checks what is
// done when the call returns, then what is done once the task has ended.
TEST_F(VehicleBattleLinkTest, TheOwnVehicleSetsUpFromItsPayloadOnTheGroundWithItsOwnRecord) {
    Join(false);
    // The actor number is known only after joining, and the vehicle must carry it as its owner to
    // count as this client's own.
    const std::int32_t me = net::Network::LocalPlayer().ActorNumber;
    Battlefield({40, 0, 0});
    Frames(1);
    TestVehicle* mine = Unset(me, {5, 3, 5}, InstantiationDataPlayer::Create(record, 0, 3)->GetObjectArray());
    engine::Task<> setUp = mine->OnNetInstantiate({});
    // The vehicle was made at y = 3 and now stands at 0.8: half the 1.5 hull plus a gap of 0.05
    // over the ground at 0. Checking before any frame runs keeps the drop in the part of the
    // set-up done during the call.
    EXPECT_NEAR(mine->transform()->position().y, 0.75f + 0.05f, 1e-4f) << "set down before its first frame";
    EXPECT_FLOAT_EQ(mine->transform()->position().x, 5.0f);
    Frames(10);
    ASSERT_TRUE(setUp.isDone());
    EXPECT_FALSE(setUp.IsFaulted());
    EXPECT_TRUE(mine->IsAvailable());
    EXPECT_EQ(mine->id, 3);
    EXPECT_EQ(mine->data->playerName, "tanker");
    EXPECT_EQ(mine->data->playerId, me);
    // Set-up writes the player id into the vehicle's data. If the vehicle shared the payload's
    // pointer, the id would land in the record too, so both the pointer and the record's unchanged
    // 0 are checked.
    EXPECT_NE(mine->data, record);
    EXPECT_EQ(record->playerId, 0) << "the view's data keeps the record as it came";

    // A respawn takes the scene's point, set down on the ground, with the point's rotation.
    const std::optional<SpawnPose> respawn = link.GetRandomPoint(*mine, 0);
    // The vehicle itself is at x = 5, so an answer of 40 can only come from the spawn point. The
    // point lies at height 0 while the pose is at 0.8, so the pose is where the hull's origin
    // goes, not the raw point.
    ASSERT_TRUE(respawn.has_value());
    EXPECT_FLOAT_EQ(respawn->position.x, 40.0f);
    EXPECT_NEAR(respawn->position.y, 0.8f, 1e-4f);
    EXPECT_EQ(respawn->rotation, engine::Quaternion::Euler(0, 90, 0));
    const std::optional<SpawnPose> forced = link.GetRandomPointForced(*mine);
    ASSERT_TRUE(forced.has_value());
    EXPECT_FLOAT_EQ(forced->position.x, 40.0f);
}

TEST_F(VehicleBattleLinkTest, WithoutSpawnPointsNothingIsPlacedButAnOccupiedPlaceStillLifts) {
    TestVehicle* other = Spawn(7);
    other->gameObject()->SetLayer(engine::LayerMask::NameToLayer("Enemy"));
    other->gameObject()->AddComponent<physics::BoxCollider>()->SetSize({3, 1.5f, 6});
    TestVehicle* mine = Spawn(1);
    mine->gameObject()->SetLayer(engine::LayerMask::NameToLayer("Player"));
    mine->transform()->SetPosition({0, 1, 0});
    Frames(1);
    // An empty optional says that no place was found. A zero pose could not say so, because the
    // origin is a valid place to stand.
    EXPECT_FALSE(link.GetCorrectPosition(*mine).has_value());
    EXPECT_FALSE(link.GetRandomPoint(*mine, 0).has_value());
    EXPECT_FALSE(link.GetRandomPointForced(*mine).has_value());

    EXPECT_TRUE(link.WasRaisedForSafeSpawn(*mine));
    // The call moves the transform itself, here by 4, from 1 to 5, and answers true when it did.
    // Repeating it is harmless once the place is free: it answers false.
    EXPECT_FLOAT_EQ(mine->transform()->position().y, 5.0f);
    EXPECT_FALSE(link.WasRaisedForSafeSpawn(*mine)) << "nothing under it any more";
}

TEST_F(VehicleBattleLinkTest, ABotsPayloadBringsItsLeavingTimeAndANullRecordStaysNull) {
    // The second argument chooses which layout the array is read by; nothing in the answer tells
    // the two kinds apart afterwards.
    const auto bot = link.ParseInstantiation(
        InstantiationDataBot::Create(record, BotBehaviours::Target, 42.5, 7, 9)->GetObjectArray(), true);
    ASSERT_TRUE(bot.has_value());
    ASSERT_NE(bot->VehicleData, nullptr);
    EXPECT_EQ(bot->VehicleData->playerName, "tanker");
    EXPECT_DOUBLE_EQ(bot->KickBotAt, 42.5);
    EXPECT_EQ(bot->SuperWeaponId, 7);
    EXPECT_EQ(bot->VehicleId, 9);

    // A player's array is the record, the super weapon and the vehicle id, in that order. A
    // successful parse does not promise a record, so VehicleData needs its own null check. The
    // layout has no leaving time, and KickBotAt reads 0.
    const auto player = link.ParseInstantiation({net::Value(), 4, 5}, false);
    ASSERT_TRUE(player.has_value());
    EXPECT_EQ(player->VehicleData, nullptr);
    EXPECT_EQ(player->SuperWeaponId, 4);
    EXPECT_EQ(player->VehicleId, 5);
    EXPECT_DOUBLE_EQ(player->KickBotAt, 0.0);
}

TEST_F(VehicleBattleLinkTest, APayloadOfAnotherLayoutIsRefusedNamingItsElement) {
    const net::ObjectArray playerData = InstantiationDataPlayer::Create(record, 1, 2)->GetObjectArray();
    const net::ObjectArray botData =
        InstantiationDataBot::Create(record, BotBehaviours::Target, 1.0, 1, 2)->GetObjectArray();
    // Both layouts begin with a record and an int and part at element 2, an int for a player and a
    // double for a bot. That is where each is refused when read as the other.
    const struct {
        net::ObjectArray data;
        bool isBot;
        const char* error;
    } cases[] = {
        {{}, false, "player instantiation data refused: element 0: missing"},
        {{5, 1, 2}, false, "element 0: not a record 'T'"},
        {playerData, true, "bot instantiation data refused: element 2: not a double"},
        {botData, false, "element 2: not an int"},
    };
    for (const auto& c : cases) {
        // Each case starts with an empty log, so a message left by an earlier one cannot satisfy
        // the check.
        log.Clear();
        EXPECT_FALSE(link.ParseInstantiation(c.data, c.isBot).has_value()) << c.error;
        EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, c.error)) << c.error;
    }
}

TEST_F(VehicleBattleLinkTest, TheBattlesClockEndAndScoreAnswerTheVehicle) {
    Join(false);
    engine::GameObject::Create("Scores")->AddComponent<ScoreCounter>();
    TestVehicle* mine = Spawn(net::Network::LocalPlayer().ActorNumber);
    MakeMine(mine);
    battle->battleDuration = 100.0f;
    battle->timeInBattleNet = 30.5f;
    // 100 - 30.5 leaves 69.5, answered as 69: the fraction is dropped, not rounded.
    EXPECT_EQ(link.TimeRemaining(), 69);

    // With a ScoreCounter in the scene, the points end up in the local player's network property
    // "sc". The run afterwards gives the change time to arrive before it is looked up.
    link.ScoreInto(*mine, 15);
    Run(0.1);
    const net::Value* score = net::Network::LocalPlayer().CustomProperties.Find("sc");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->AsInt(), 15);

    // Set to true first, so that the false expected below is the work of the ending and not the
    // starting state.
    battle->playerInBattle = true;
    link.EndBattleForInactivity();
    EXPECT_TRUE(BattleState::IsBattleFinished());
    EXPECT_FALSE(BattleState::PlayerInBattle());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "<color=yellow>End battle! Cause = Inactivity; </color>"));
}

TEST_F(VehicleBattleLinkTest, TheGoldRushsFreeProlongationPutsTheClockBack) {
    battle->battleDuration = 100.0f;
    // Both clocks start alike, so the result does not hang on which of them the call reads.
    battle->timeInBattleEngine = 90.0f;
    battle->timeInBattleNet = 90.0f;
    link.ProlongGameForFree(30);
    // The time played goes back, 90 - 30 = 60, and with the duration at 100 that leaves 40.
    EXPECT_FLOAT_EQ(battle->timeInBattleNet, 60.0f);
    EXPECT_EQ(link.TimeRemaining(), 40);
}

// A component of a vehicle's object that hears the room's changes.
struct RoomWatcher : engine::Behaviour, net::NetCallbacks {
    // Counting the calls lets the test tell a single delivery from a doubled or a missing one.
    void OnRoomPropertiesChanged(const net::Hashtable& /*changed*/) override { ++changes; }
    int changes = 0;
};

TEST_F(VehicleBattleLinkTest, TheConnectionManagerKeepsTheOwnOdometerAndTheVehiclesCallbackTargets) {
    EXPECT_EQ(link.GetStoredValue("MyOdometer"), std::nullopt);
    link.StoreValue("MyOdometer", 3.0f);  // without a connection manager nothing is kept
    EXPECT_EQ(link.GetStoredValue("MyOdometer"), std::nullopt);

    Join(false);
    auto* connect = engine::GameObject::Create("Connect")->AddComponent<BattleConnectManager>();
    TestVehicle* mine = Spawn(net::Network::LocalPlayer().ActorNumber);
    auto* watcher = mine->gameObject()->AddComponent<RoomWatcher>();
    // The whole object is handed over, not the watcher, so the callbacks must be found among its
    // components.
    link.AddNetMessageTarget(*mine->gameObject());
    net::Network::SetRoomProperties({{"x", 1}});
    Run(0.1);
    EXPECT_EQ(watcher->changes, 1);
    link.RemoveNetMessageTarget(*mine->gameObject());
    // The value differs from the first, so this is a real change, and the count staying at 1 comes
    // from the removal.
    net::Network::SetRoomProperties({{"x", 2}});
    Run(0.1);
    EXPECT_EQ(watcher->changes, 1);

    // Read beforehand, because `mine` must not be used once its object has been destroyed.
    const float odometer = mine->Odometer();
    // The vehicle hands over its count as it is destroyed. Immediate destruction lets the stored
    // value be checked on the next line without running a frame.
    engine::Object::DestroyImmediate(mine->gameObject());
    ASSERT_NE(connect->GetStoredValue("MyOdometer"), nullptr) << "the own vehicle keeps its count for a reconnect";
    EXPECT_EQ(link.GetStoredValue("MyOdometer"), odometer);
    link.StoreValue("MyOdometer", 12.5f);
    EXPECT_EQ(link.GetStoredValue("MyOdometer"), 12.5f);
}

TEST_F(VehicleBattleLinkTest, TheOrderlyDisconnectLeavesTheRoomOnceTheMastersAnswerIsOverdue) {
    Join(false);
    engine::GameObject::Create("Connect")->AddComponent<BattleConnectManager>();
    link.ForcedDisconnect();
    // The wait passes the manager's own limit by half a second, so it stays long enough if that
    // constant changes.
    For(BattleConnectManager::MAX_MASTER_RESPONSE_WAITING + 0.5f);
    Run(0.1);
    EXPECT_FALSE(net::Network::InRoom());
    EXPECT_FALSE(net::Network::IsConnected());
}

TEST_F(VehicleBattleLinkTest, TheGoldRushStakeAndPermissionCountOnlyWhileTheRuleIsOn) {
    EXPECT_EQ(link.GoldRushTotalStake(), 0);
    link.SetGoldRushAwardPermission(true);  // before any battle's state: nothing to set

    GoldRush::ActivateForBattle();
    GoldRush::Instance()->currentStake = 25;
    // The link answers the stake of the shared instance, so the 25 written directly to it is what
    // comes back.
    EXPECT_EQ(link.GoldRushTotalStake(), 25);
    link.SetGoldRushAwardPermission(true);
    EXPECT_TRUE(GoldRush::Instance()->awardPermission);

    GoldRush::Disactivate();
    // The instance outlives the switch, so finding one does not mean that the rule is on. The link
    // answers 0 now, although the same call gave 25 before.
    EXPECT_EQ(link.GoldRushTotalStake(), 0);
    link.SetGoldRushAwardPermission(false);
    EXPECT_TRUE(GoldRush::Instance()->awardPermission) << "switched off, the state is left in place";
}

// Every scene name reads as an empty scene.
class EmptyScenes : public engine::SceneSource {
public:
    std::optional<SceneFile> Read(std::string_view sceneName) override {
        // The JSON lists no objects, so loading creates nothing and the scene's name is all the
        // map id can come from.
        return SceneFile{R"({ "objects": [] })", std::string(sceneName)};
    }
};

TEST_F(VehicleBattleLinkTest, TheCurrentMapIsTheActiveScenesMapId) {
    // A named local lives until the loop is over; an unnamed temporary would be gone before the
    // first load.
    const kr_test::SceneSourceScope scenes(std::make_shared<EmptyScenes>());
    // The name must match exactly, case included: "scnb_farm" is map 201 while "scnb_FARM" is 0.
    // That 0 is also the answer for a scene with no map, such as "Arena".
    const struct {
        const char* scene;
        std::int32_t map;
    } cases[] = {{"scnb_farm", 201}, {"Battle_Dome", 7}, {"scnb_FARM", 0}, {"Arena", 0}};
    for (const auto& c : cases) {
        engine::SceneManager::LoadScene(c.scene);
        EXPECT_EQ(link.CurrentMap(), c.map) << c.scene;
    }
}

}  // namespace
