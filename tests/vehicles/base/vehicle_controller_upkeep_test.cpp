// The per-frame upkeep (idle time, consumable inputs), the odometer and the remote call "Respawn".
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/json.h"
#include "platform/engine/transform.h"
#include "platform/input/input_manager.h"
#include "platform/net/network.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_info.h"
#include "src/data/super_weapons_inventory.h"
#include "src/data/consumables_inventory.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/battle_consumable.h"
#include "src/weapons/vehicle_weapons_link.h"
#include "tests/testing/value_scope.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

using kr_test::TestVehicle;

// Ties the fake battle services to the fixture's battle and notes three events by name, in the
// order they arrive. Tests compare the whole list, so a missing, extra or misplaced event fails
// them.
class VehicleUpkeepTest : public kr_test::VehicleTest {
protected:
    VehicleUpkeepTest() {
        links.battle.battle = battle.Get();
        battle->playerInBattle = true;
        Dispatcher::Subscribe(EventId::TankHealthChanged, Record("health"), 3);
        Dispatcher::Subscribe(EventId::TankRespawned, Record("respawned"), 3);
        Dispatcher::Subscribe(EventId::MyTankRespawned, Record("mine respawned"), 3);
    }
    // The name is captured by value because the handler is called long after this function has
    // returned.
    Dispatcher::EventSubscribeHandler Record(std::string name) {
        return Dispatcher::EventSubscribeHandler([this, name](EventId, EventInfo*) { seen.push_back(name); });
    }
    // Puts a spawned vehicle in the state its network set-up would leave: initialised, and with
    // its view registered so that remote calls find it. Returns the same pointer, so it can wrap a
    // spawn.
    TestVehicle* Ready(TestVehicle* vehicle) {
        vehicle->m_isInitialized = true;
        net::Network::RegisterView(vehicle->NetView());
        return vehicle;
    }

    kr_test::VehicleLinksFake links;
    std::vector<std::string> seen;
};

// The own vehicle is marked active after 59 s, then idles 59 + 2.5 = 61.5 s, which passes the
// limit of about a minute once. The bot and the peer's copy idle for the whole 120.5 s and pass it
// too, but add no end of battle, although the bot is also run by this client.
TEST_F(VehicleUpkeepTest, OnlyTheOwnIdleVehicleEndsTheBattle) {
    Join(false);
    TestVehicle* mine = Ready(Spawn(net::Network::LocalPlayer().ActorNumber));
    TestVehicle* bot = Ready(SpawnBot(905));
    TestVehicle* copy = Ready(Spawn(peer->Actor(), 0, "", peer->Actor()));
    battle->myPlayerId = mine->data->playerId;
    mine->SetIsAvailable(false);  // waiting for a respawn counts as idle
    For(59.0f);
    // Restarts the idle time. Without it the second stretch would reach 118 s and end the battle
    // too early.
    mine->MarkActivity("moved");
    For(59.0f);
    EXPECT_EQ(links.battle.inactivityEnds, 0);
    For(2.5f);
    EXPECT_EQ(links.battle.inactivityEnds, 1);
    EXPECT_GT(bot->inactivityTime, 60.0f);
    EXPECT_GT(copy->inactivityTime, 60.0f);
    For(5.0f);
    EXPECT_EQ(links.battle.inactivityEnds, 1);  // the player left the battle
}

TEST_F(VehicleUpkeepTest, TheOdometerCountsDrivingButNotTheRespawnJump) {
    Join(false);
    TestVehicle* mine = Ready(Spawn(net::Network::LocalPlayer().ActorNumber));
    // The ratio is static and shared with other tests, so it is put back when this scope ends.
    const kr_test::ValueScope keepOdometerRatio(GameData::odometerRatio);
    GameData::odometerRatio = 1.0f;
    // The first call fixes the point to measure from. The move by 6 and 8 is then 10 units long,
    // and a ratio of 1 adds it unscaled.
    mine->StoreVehiclePosition();
    mine->transform()->SetPosition({6.0f, 0.0f, 8.0f});
    mine->StoreVehiclePosition();
    EXPECT_FLOAT_EQ(mine->Odometer(), 10.0f);
    // The jump is about 697 units long. Respawning also moves the stored position, so the next
    // measurement starts at the new place and adds nothing.
    mine->Respawn({500.0f, 0.0f, 500.0f}, engine::Quaternion::identity(), true);
    mine->StoreVehiclePosition();
    EXPECT_FLOAT_EQ(mine->Odometer(), 10.0f);
}

// Armour, items and availability are all set to values a respawn must change, so that each effect
// can be seen.
TEST_F(VehicleUpkeepTest, TheOwnersRespawnMovesRefillsAndAnnounces) {
    Join(false);
    const std::int32_t me = net::Network::LocalPlayer().ActorNumber;
    battle->myPlayerId = me;
    TestVehicle* mine = Ready(Spawn(me));
    mine->SetIsAvailable(false);
    mine->SetArmor(10);
    mine->items["mine"] = 2;
    links.battle.spawn = SpawnPose{{4.0f, 1.0f, 2.0f}, engine::Quaternion::identity()};
    mine->MakeRespawn(true, false);
    // The respawn is carried out by a remote call, so the network has to run before its effects
    // can be checked.
    Run(0.1);
    // The spawn pose was asked for once, for the vehicle's team 0.
    EXPECT_EQ(links.battle.spawnTeams, std::vector<std::int32_t>{0});
    EXPECT_TRUE(mine->IsAvailable());
    EXPECT_EQ(mine->Armor(), 100);
    EXPECT_EQ(mine->transform()->position(), (engine::Vector3{4.0f, 1.0f, 2.0f}));
    EXPECT_EQ(mine->storedVehiclePosition, (engine::Vector3{4.0f, 1.0f, 2.0f}));
    EXPECT_TRUE(mine->items.empty());
    // The order matters to listeners: health is already refilled when the respawn is announced,
    // and the event for the player's own vehicle comes last.
    EXPECT_EQ(seen, (std::vector<std::string>{"health", "respawned", "mine respawned"}));
}

// A respawn that comes due after the battle's room was left (a bot killed just before the end).
TEST_F(VehicleUpkeepTest, NoRespawnIsAskedForOnceTheRoomIsLeft) {
    Join(false);
    TestVehicle* mine = Ready(Spawn(net::Network::LocalPlayer().ActorNumber));
    mine->SetIsAvailable(false);
    // A pose is on offer, so a respawn that stays out is not due to a lack of a place to put the
    // vehicle.
    links.battle.spawn = SpawnPose{{4.0f, 1.0f, 2.0f}, engine::Quaternion::identity()};
    ASSERT_TRUE(net::Network::LeaveRoom());
    Run(0.1);
    mine->MakeRespawn(true, false);
    Run(0.1);
    EXPECT_FALSE(mine->IsAvailable());
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "Respawn"));
}

// A copy refills on a call from its owner, but place and availability are left to the owner's
// state updates. Calls from another peer, with a broken pose or for a vehicle that is not set up
// must change nothing.
TEST_F(VehicleUpkeepTest, ACopyRespawnsOnlyOnItsOwnersCallAndStaysPut) {
    Join(false);
    // A third client in the same room that does not own the copy. The network runs between its
    // connection and its joining so that the first is done before the second is asked for.
    auto* forger = &room.AddPeer("b", "app", "v1");
    Run(0.1);
    forger->JoinRoom("r");
    Run(0.1);
    TestVehicle* copy = Ready(Spawn(peer->Actor(), 0, "", peer->Actor()));
    // Not passed through Ready, so it stays uninitialised, but its view is registered by hand: the
    // call does reach it and has to be ignored there. Calls are addressed by view id, so it needs
    // one of its own.
    TestVehicle* early = Spawn(peer->Actor() + 50, 0, "", peer->Actor());
    early->NetView().ViewId += 1;
    net::Network::RegisterView(early->NetView());
    copy->SetIsAvailable(false);
    copy->SetArmor(10);
    early->SetArmor(10);
    const net::ObjectArray pose{engine::Vector3{4.0f, 0.0f, 0.0f}, engine::Quaternion::identity(), true};
    // This call has a good pose but the wrong sender; the next has the right sender but a position
    // that is not a number. Each is dropped for its own reason and leaves its own log line.
    forger->Rpc(copy->NetView().ViewId, "Respawn", pose, false, net::ReceiverGroup::All);
    peer->Rpc(copy->NetView().ViewId, "Respawn",
              {engine::Vector3{std::nanf(""), 0.0f, 0.0f}, engine::Quaternion::identity(), true}, false,
              net::ReceiverGroup::All);
    Run(0.1);
    EXPECT_EQ(copy->Armor(), 10);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "the remote call \"Respawn\" dropped"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "without a finite pose was dropped"));

    peer->Rpc(copy->NetView().ViewId, "Respawn", pose, false, net::ReceiverGroup::All);
    peer->Rpc(early->NetView().ViewId, "Respawn", pose, false, net::ReceiverGroup::All);
    Run(0.1);
    EXPECT_EQ(copy->Armor(), 100);
    EXPECT_EQ(copy->transform()->position(), engine::Vector3{});  // it jumps with the owner's next state
    EXPECT_FALSE(copy->IsAvailable());
    EXPECT_EQ(early->Armor(), 10);  // not set up yet: ignored
    // One pair of events, from the copy alone. There is no "mine respawned", since the vehicle is
    // the peer's.
    EXPECT_EQ(seen, (std::vector<std::string>{"health", "respawned"}));
}

// Records the slots the upkeep uses.
class UsedSlots : public VehicleWeaponsLink {
public:
    // Notes the id instead of carrying out the use, so the list shows which slot each key led to.
    bool Use(BattleConsumable& consumable) override {
        used.push_back(consumable.Info().id);
        return true;
    }
    std::vector<std::int32_t> used;
};

// The order of the inventory list decides the slots, not the order of the amounts given to
// InitConsumables. With 8, 3, 9 the first key uses 8 and the third 9; the super weapon key uses
// 50, and 3 is absent because its key is not pressed.
TEST_F(VehicleUpkeepTest, TheConsumableKeysUseTheirSlotsInOneFrame) {
    UsedSlots slots;
    UpwardLink<VehicleWeaponServices>::Install(&slots);
    input::InputManager manager;
    input::Player& player = manager.AddPlayer("Player0");
    player.AddController(manager.keyboard());
    input::ControllerMap map{"Ugrastan", "Default", input::ControllerType::Keyboard, 0, true, {}};
    const std::pair<const char*, engine::KeyCode> keys[] = {{"Use Consumable 1", engine::KeyCode::Alpha1},
                                                            {"Use Consumable 2", engine::KeyCode::Alpha2},
                                                            {"Use Consumable 3", engine::KeyCode::Alpha3},
                                                            {"Use Super Weapon", engine::KeyCode::Alpha4}};
    for (const auto& [action, key] : keys) {
        map.elements.push_back({manager.AddAction(action, input::ActionType::Button), input::ElementType::Button,
                                input::KeyboardController::ButtonOf(key)});
    }
    player.AddMap(map);
    using Catalogue = std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>;
    Catalogue records;
    for (const std::int32_t id : {3, 8, 9, 50}) {
        records.emplace_back(id, std::make_shared<ConsumableInfo>(Json::parse("{\"id\": " + std::to_string(id) + "}")));
    }
    // The catalogue and both inventory lists are in place before the vehicle's consumables are set
    // up.
    GameData::consumableInfos = std::make_unique<Catalogue>(records);
    *ConsumablesInventory::inventoryList = {8, 3, 9};
    *SuperWeaponsInventory::inventoryList = {50};

    Join(false);
    TestVehicle* mine = Ready(Spawn(net::Network::LocalPlayer().ActorNumber));
    mine->InitConsumables({{3, 1}, {8, 1}, {9, 1}, {50, 1}});
    engine::Input::InjectKey(engine::KeyCode::Alpha1, true);
    engine::Input::InjectKey(engine::KeyCode::Alpha3, true);
    engine::Input::InjectKey(engine::KeyCode::Alpha4, true);
    // The keys stay down through both frames, yet each id appears once: a held key does not use
    // its slot again.
    Frames(2);
    EXPECT_EQ(slots.used, (std::vector<std::int32_t>{8, 9, 50}));
    UpwardLink<VehicleWeaponServices>::Install(nullptr);
}

}  // namespace
