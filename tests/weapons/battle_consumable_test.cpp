// A consumable slot of the own vehicle: its count, reload and target rules, one use (effects on the
// user or requested from the target's owner, the battle item raised to the room, cached or not),
// and the effect exchange between two clients of the test room, with the own effects' panel cells.
#include "src/weapons/battle_consumable.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/net/scripted_peer.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_info_ie.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_info.h"
#include "src/vehicles/base/tank_data.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/weapons/ie_cell.h"
#include "src/weapons/ie_panel.h"
#include "src/weapons/vehicle_effect.h"
#include "src/weapons/vehicle_weapons_link.h"
#include "src/core/upward_link.h"
#include "tests/vehicles/support/shell_bundle.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;
using Type = VehicleEffect::ParameterType;

// These ids key both the catalogue and the battle inventory that SetUp fills. A new one needs a
// record and an inventory entry there before Slot can be asked for it.
constexpr std::int32_t kRepair = 1;   // a health kit, on the user
constexpr std::int32_t kBoost = 7;    // on the user, no health kit
constexpr std::int32_t kHelp = 3;     // a friend's speed
constexpr std::int32_t kMine = 4;     // an enemy's, with an item
constexpr std::int32_t kMissile = 5;  // the super weapon
constexpr std::int32_t kShield = 6;   // on the user, with a cached item
// Its record names the template "Barrier", which is not among the three that SetUp puts in the
// items bundle.
constexpr std::int32_t kLost = 8;     // on the user, with an item the bundle lacks

// Builds one catalogue record as JSON text. The id also makes the name and the icon, so id 3 gives
// "c3" and "icon3". The effects go in unquoted and must themselves be a JSON array, "[]" for none.
// Target is 0 for the user, 1 for a friend and 2 for an enemy. The reload of 5 s and the duration
// of 10 s are what the waits in the tests are measured against.
std::string Record(std::int32_t id, int target, bool super, const char* effects, const char* prefab) {
    return fmt::format(R"({{"id": {0}, "name": "c{0}", "target": {1}, "isSuperWeapon": {2}, "reloadTime": 5,
                           "firstDelay": 0, "duration": 10, "icon": "icon{0}", "effects": {3}, "prefabName": "{4}"}})",
                       id, target, super ? "true" : "false", effects, prefab);
}

// The weapons' answers, with the vehicle the own aiming has found.
class AimedLink : public VehicleWeaponsLink {
public:
    // Answers with whatever the test put in `aimed` and leaves the other facts at their defaults,
    // so a test picks a target without turning a turret.
    AimFacts Aim(const AimingController& /*aiming*/) override {
        AimFacts facts;
        facts.Target = aimed;
        return facts;
    }
    // Null stands for nothing in the sights. The vehicle belongs to the room, not to this link.
    VehicleController* aimed = nullptr;
};

// Sets up three vehicles around the slots under test: the own one with its consumables, a friend
// of the same team owned by the scripted peer, and an enemy bot of team 2. Tests choose the target
// through `link`, use a slot, and read the outcome from the slot, from the vehicles' parameters or
// from the events the peer received.
class BattleConsumableTest : public kr_test::VehicleTest {
protected:
    void SetUp() override {
        kr_test::OpenItemBundle(dataDir, {"Landmine", "Missile", "Shield"});
        runtime.RunFrames(1, 0.02f);
        // Loads one item and waits for it, so the bundle is known to serve templates before a slot
        // is used. The wait ends after 50 frames, so a load that never finishes fails the ASSERT
        // instead of hanging the test.
        auto opened = AssetBundleManager::LoadGameAssetAsync<engine::ObjectTemplate>(BattleConsumable::kItemsBundle,
                                                                                    "Landmine");
        for (int frame = 0; frame < 50 && !opened.isDone(); ++frame) runtime.RunFrames(1, 0.02f);
        ASSERT_TRUE(opened.isDone());
        // The installed link is shared state that points into this fixture, which is why TearDown
        // has to take it out again.
        UpwardLink<VehicleWeaponServices>::Install(&link);
        SetMode(2);
        auto catalogue = std::make_unique<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>>();
        for (const std::string& text :
             {Record(kRepair, 0, false, R"([{"parameter": "Armor", "modifier": 1, "value": 0.3}])", ""),
              Record(kBoost, 0, false, R"([{"parameter": "Speed", "value": 2}, {"parameter": "Shield", "value": 5}])", ""),
              Record(kHelp, 1, false, R"([{"parameter": "Speed", "value": 3}])", ""),
              Record(kMine, 2, false, "[]", "Landmine"), Record(kMissile, 0, true, "[]", "Missile"),
              Record(kShield, 0, false, "[]", "Shield"), Record(kLost, 0, false, "[]", "Barrier")}) {
            // The key is taken from the parsed record, so the pair's id and the record's id cannot
            // differ.
            auto info = std::make_shared<ConsumableInfo>(Json::parse(text));
            catalogue->emplace_back(info->id, info);
        }
        GameData::consumableInfos = std::move(catalogue);
        // Pairs of id and count. The order matters, as a test reads the boost's count at position
        // 1, and the shield has two because its test uses it twice.
        BattleState::battleInventory = {{kRepair, 1}, {kBoost, 1}, {kHelp, 1}, {kMine, 1}, {kMissile, 1}, {kShield, 2}, {kLost, 1}};
        Join(false);
        // Join comes first, since the own vehicle is spawned under the local player's actor
        // number. The inventory has to be filled by then too, because InitConsumables makes the
        // slots from it.
        mine = Spawn(net::Network::LocalPlayer().ActorNumber, 1);
        MakeMine(mine);
        mine->InitConsumables(BattleState::battleInventory);
        buddy = Spawn(peer->Actor(), 1, {}, peer->Actor());
        // The bot's id 901 is what the item's payload must name as the target later on.
        enemy = SpawnBot(901, 2);
        runtime.RunFrames(1, 0.02f);
    }
    void TearDown() override {
        // Uninstalled before the base class takes the battle down, so nothing that runs during the
        // teardown reaches the link.
        UpwardLink<VehicleWeaponServices>::Install(nullptr);
        VehicleTest::TearDown();
    }
    // Dereferences the slot without a check, so pass an id that the inventory holds.
    BattleConsumable& Slot(std::int32_t id) { return *mine->GetConsumable(id); }
    // Filters a copy of what the receiver got, so its own record stays whole. The order of arrival
    // is kept, and spawns[0] is the item of the first use. The count runs from the last
    // ClearReceived, which tests call first when earlier traffic could mix in.
    static std::vector<net::EventMessage> ItemSpawns(const net::ScriptedPeer& receiver) {
        std::vector<net::EventMessage> spawns = receiver.Events();
        std::erase_if(spawns, [](const net::EventMessage& e) { return e.Code != 4; });
        return spawns;
    }

    AimedLink link;
    TestVehicle* mine = nullptr;
    TestVehicle* buddy = nullptr;
    TestVehicle* enemy = nullptr;
};

TEST_F(BattleConsumableTest, ASuperWeaponKeepsItsCountAnOrdinaryOneIsSpent) {
    link.aimed = enemy;
    ASSERT_TRUE(Slot(kMissile).Use());
    EXPECT_EQ(Slot(kMissile).Amount(), 1);
    // The enemy is still aimed at and the count is still 1, so the reload alone can refuse the use
    // here.
    EXPECT_FALSE(Slot(kMissile).CanBeUsed(mine)) << "reloading";
    EXPECT_FLOAT_EQ(Slot(kMissile).ReloadProgress(), 0.0f);
    // Just past the record's reloadTime of 5 s.
    runtime.RunFor(5.1f);
    // Reloaded reports the end of a reload to the first caller and then falls back to false, so
    // these two calls cannot change places. CanBeUsed does not depend on that report having been
    // read.
    EXPECT_TRUE(Slot(kMissile).Reloaded());
    EXPECT_FALSE(Slot(kMissile).Reloaded()) << "once";
    EXPECT_TRUE(Slot(kMissile).CanBeUsed(mine));

    ASSERT_TRUE(Slot(kBoost).Use());
    EXPECT_EQ(Slot(kBoost).Amount(), 0);
    // With the reload over, the refusal that follows can come only from the count of 0.
    runtime.RunFor(5.1f);
    EXPECT_FALSE(Slot(kBoost).CanBeUsed(mine));
    // Index 1 is the boost's position in SetUp's list, not its id. The use writes the count
    // through to the shared inventory as well as to the slot.
    EXPECT_EQ(BattleState::battleInventory[1].second, 0) << "the battle inventory's count";
}

TEST_F(BattleConsumableTest, TargetRules) {
    struct Row {
        std::int32_t id;
        VehicleController* target;
        bool fullArmour;
        bool usable;
    };
    // The health kit needs missing armour, while the boost works at full armour. Help wants a
    // friend and the mine an enemy, and neither works without a target. The missile's record says
    // target 0, the user, yet it is refused on a friend and allowed on an enemy: being a super
    // weapon decides it.
    const Row rows[] = {
        {kRepair, nullptr, true, false}, {kRepair, nullptr, false, true}, {kBoost, nullptr, true, true},
        {kHelp, nullptr, true, false},   {kHelp, enemy, true, false},     {kHelp, buddy, true, true},
        {kMine, nullptr, true, false},   {kMine, buddy, true, false},     {kMine, enemy, true, true},
        {kMissile, buddy, true, false},  {kMissile, enemy, true, true},
    };
    // The loop variable has to stay a reference, because the trace gets the row number by
    // subtracting the array's start from its address.
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("consumable {0}, row {1}", row.id, &row - rows));
        link.aimed = row.target;
        // Set anew for each row, so no row inherits the armour of the one before. Ten points below
        // the maximum is enough to count as damaged.
        mine->SetArmor(row.fullArmour ? mine->MaxArmor() : mine->MaxArmor() - 10);
        EXPECT_EQ(Slot(row.id).CanBeUsed(mine), row.usable);
    }
}

TEST_F(BattleConsumableTest, OnlyTheMineAndTheShieldTemplatesAreCached) {
    // The name must match exactly: another case ("landmine") or a longer name ("ShieldX") is not
    // cached.
    for (const auto& [name, cached] : {std::pair{"Landmine", true}, {"Shield", true}, {"landmine", false},
                                       {"ShieldX", false}, {"Missile", false}}) {
        EXPECT_EQ(BattleConsumable::IsCachable(name), cached) << name;
    }
    link.aimed = enemy;
    peer->ClearReceived();
    // The two uses follow each other without a wait, as each slot has its own reload.
    ASSERT_TRUE(Slot(kMine).Use());
    ASSERT_TRUE(Slot(kMissile).Use());
    Run(0.1);
    const auto spawns = ItemSpawns(*peer);
    ASSERT_EQ(spawns.size(), 2u);
    const net::Hashtable& landmine = *spawns[0].Content.Get<net::Hashtable>();
    EXPECT_EQ(*landmine.Find("prefabName"), net::Value(std::string("Landmine")));
    // The view id carries its owner's actor number, so it shows that the user's client made the
    // item. It is kept to recognise the same item in the joiner's events below.
    const std::int32_t mineView = *landmine.Find("netId")->Get<std::int32_t>();
    EXPECT_EQ(net::ViewIdOwner(mineView), net::Network::LocalPlayer().ActorNumber);
    const net::ObjectArray& data = *landmine.Find("data")->Get<net::ObjectArray>();
    EXPECT_EQ(data.size(), 4u) << "an enemy's consumable names its target";
    // The third entry is the target's player id, here the bot's.
    EXPECT_EQ(data[2], net::Value(std::int32_t{901}));

    // Only the cached spawn waits for a joiner.
    net::ScriptedPeer& late = room.AddPeer("b", "app", "v1");
    Run(0.1);
    late.JoinRoom("r");
    Run(0.2);
    const auto replayed = ItemSpawns(late);
    ASSERT_EQ(replayed.size(), 1u);
    // The joiner gets the mine under its first id, so a later event about that id means the same
    // item on both clients. The missile's spawn is not replayed.
    EXPECT_EQ(*replayed[0].Content.Get<net::Hashtable>()->Find("netId"), net::Value(mineView));
}

TEST_F(BattleConsumableTest, TheCacheRemovalIsRaisedWhenTheLastCachedItemGoes) {
    ASSERT_TRUE(Slot(kShield).Use());
    // Ends the reload at once, so the second shield needs no wait of five seconds.
    Slot(kShield).Reload();
    ASSERT_TRUE(Slot(kShield).Use());
    Run(0.1);
    const auto spawns = ItemSpawns(*peer);
    ASSERT_EQ(spawns.size(), 2u);
    const net::Value first = *spawns[0].Content.Get<net::Hashtable>()->Find("netId");
    const net::Value second = *spawns[1].Content.Get<net::Hashtable>()->Find("netId");
    EXPECT_TRUE(Slot(kShield).IsSubscribed());

    // Three endings are sent: an id the slot never spawned, then the first shield's, then the
    // second's. If the stranger were counted, two items would be down to none after the first
    // shield's end, and the check that the slot still listens would fail.
    EventInfo_I stranger(12345);
    Dispatcher::SendLocalEvent(EventId::CachedBattleConsumableDestroyed, &stranger);
    EventInfo_I ended(*first.Get<std::int32_t>());
    Dispatcher::SendLocalEvent(EventId::CachedBattleConsumableDestroyed, &ended);
    EXPECT_TRUE(Slot(kShield).IsSubscribed()) << "one still lives";
    EventInfo_I last(*second.Get<std::int32_t>());
    Dispatcher::SendLocalEvent(EventId::CachedBattleConsumableDestroyed, &last);
    EXPECT_FALSE(Slot(kShield).IsSubscribed());
    // Lets the removal reach the room before the newcomer joins, since what it is sent on joining
    // is the proof that the cache is empty.
    Run(0.1);

    net::ScriptedPeer& late = room.AddPeer("b", "app", "v1");
    Run(0.1);
    late.JoinRoom("r");
    Run(0.2);
    EXPECT_TRUE(ItemSpawns(late).empty()) << "both spawns left the room's cache";
}

// The template is looked for before anything is spent: the count, the reload, the spawn and the
// subscription are each checked to be as they were before the call.
TEST_F(BattleConsumableTest, AUseWhoseItemTemplateIsMissingIsRefusedAndRaisesNothing) {
    peer->ClearReceived();
    EXPECT_FALSE(Slot(kLost).Use());
    // Gives a spawn time to arrive, so that the empty list below means none was sent.
    Run(0.1);
    EXPECT_EQ(Slot(kLost).Amount(), 1) << "nothing spent";
    EXPECT_TRUE(Slot(kLost).ReadyForUse()) << "no reload started";
    EXPECT_TRUE(ItemSpawns(*peer).empty());
    EXPECT_FALSE(Slot(kLost).IsSubscribed()) << "no item to wait for";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Consumable 8 not used: no battle item template \"Barrier\""));
}

// The effect takes two steps. The use sends a request and leaves this client's copy of the friend
// at speed 10. The owner's announcement then brings it to 10 + 3 = 13, and its cancellation back
// to 10.
TEST_F(BattleConsumableTest, AFriendsEffectIsRequestedFromItsOwnerAndAppliedOnItsAnnouncement) {
    link.aimed = buddy;
    buddy->data->speed = 10.0f;
    peer->ClearReceived();
    ASSERT_TRUE(Slot(kHelp).Use());
    Run(0.1);
    const std::vector<std::int32_t> asked = EventIds(*peer);
    EXPECT_NE(std::ranges::find(asked, static_cast<std::int32_t>(EventId::TankEffectRequest)), asked.end());
    EXPECT_FLOAT_EQ(buddy->GetParameterForCalc(Type::Speed), 10.0f) << "only its owner makes it live";

    // The friend's client stamps it and announces it; this client's copy follows.
    const double start = net::Network::Time();
    FromPeer(EventId::TankEffectApply,
             EventInfo_IE(buddy->data->playerId, std::make_shared<VehicleEffect>(
                                                     40, Type::Speed, VehicleEffect::ModifierType::Sum, 3.0f, 10.0f,
                                                     start, BonusType::Consumable, IEIcon::None, kHelp)));
    EXPECT_FLOAT_EQ(buddy->GetParameterForCalc(Type::Speed), 13.0f);
    // A cancellation names the vehicle's player and the effect's id, so 40 must be the id
    // announced above.
    FromPeer(EventId::TankEffectCancelled, EventInfo_II(buddy->data->playerId, 40));
    EXPECT_FLOAT_EQ(buddy->GetParameterForCalc(Type::Speed), 10.0f);
}

TEST_F(BattleConsumableTest, ThisClientStampsARequestForItsVehicleAndRefusesAForgedOne) {
    mine->data->speed = 10.0f;
    // Built as a request that has not been stamped: effect id 0 and start time 0. The value is the
    // one thing that varies between the two calls.
    const auto request = [this](float value) {
        return EventInfo_IE(mine->data->playerId,
                            std::make_shared<VehicleEffect>(0, Type::Speed, VehicleEffect::ModifierType::Sum, value,
                                                            10.0f, 0.0, BonusType::Consumable, IEIcon::None, kHelp));
    };
    // The record of this consumable gives 3, so a request for 50 is refused with a warning and the
    // speed stays at 10. It goes first, while no effect is live that could hide a change.
    FromPeer(EventId::TankEffectRequest, request(50.0f));
    EXPECT_FLOAT_EQ(mine->GetParameterForCalc(Type::Speed), 10.0f);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "TankEffectRequest from player"));

    peer->ClearReceived();
    FromPeer(EventId::TankEffectRequest, request(3.0f));
    // The same request with the record's own value is accepted: 10 + 3 = 13, and this client, as
    // the owner, announces it to the others.
    EXPECT_FLOAT_EQ(mine->GetParameterForCalc(Type::Speed), 13.0f);
    const std::vector<std::int32_t> announced = EventIds(*peer);
    EXPECT_NE(std::ranges::find(announced, static_cast<std::int32_t>(EventId::TankEffectApply)), announced.end());

    peer->ClearReceived();
    // Moves the clock past the effect's 10 s. UpdateEffects then ends it, and the second Run
    // carries the cancellation to the peer.
    now += 11.0;
    Run(0.1);
    mine->UpdateEffects();
    Run(0.1);
    EXPECT_FLOAT_EQ(mine->GetParameterForCalc(Type::Speed), 10.0f) << "ended by its owner";
    const std::vector<std::int32_t> ended = EventIds(*peer);
    EXPECT_NE(std::ranges::find(ended, static_cast<std::int32_t>(EventId::TankEffectCancelled)), ended.end());
}

TEST_F(BattleConsumableTest, OwnEffectsGetPanelCellsWithTheirSecondsLeft) {
    engine::GameObject* object = engine::GameObject::Create("EffectsPanel");
    engine::GameObject* wrapper = engine::GameObject::Create("Cells");
    wrapper->transform()->SetParent(object->transform());
    auto* panel = object->AddComponent<IEPanel>();
    // The panel gets its wrapper and its cell template before the first effect is applied, as it
    // needs both to place a cell.
    panel->cellsWrapper = wrapper->transform();
    panel->ieCellTemplate = std::make_shared<engine::ObjectTemplate>(
        Json{{"name", "Cell"}, {"components", Json::array({{{"type", "IECell"}}})}}, "test");
    battle->playerInBattle = true;
    const double start = net::Network::Time();
    mine->ApplyEffect(VehicleEffect(0, Type::Attack, VehicleEffect::ModifierType::Sum, 5.0f, 30.0f, start,
                                    BonusType::Attack, IEIcon::Bonus_Attack, -1));
    mine->ApplyEffect(VehicleEffect(0, Type::RoF, VehicleEffect::ModifierType::Product, 2.0f, 5.0f, start,
                                    BonusType::Reload, IEIcon::Bonus_ROF, -1));
    // The boost's record has two effects, Speed and Shield, so four effects are live on the
    // vehicle but three cells are expected.
    ASSERT_TRUE(Slot(kBoost).Use());
    Run(0.1);
    EXPECT_EQ(panel->CellCount(), 3u) << "the consumable's two effects share one cell";
    // Cells are laid out 100 apart in the order they came: attack under key 3, rate of fire under
    // 5, the boost under 1007. The wrapper is shifted by half the row's length to centre it, (3 -
    // 1) * 100 / 2 = 100.
    EXPECT_FLOAT_EQ(panel->GetCell(3)->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(panel->GetCell(5)->transform()->localPosition().x, -100.0f);
    EXPECT_FLOAT_EQ(panel->GetCell(1007)->transform()->localPosition().x, -200.0f);
    EXPECT_FLOAT_EQ(wrapper->transform()->localPosition().x, 100.0f);

    // Long enough for the 5 s rate of fire bonus to end, but not for the boost's 10 s or the
    // attack's 30 s.
    now += 5.0;
    Run(0.1);
    mine->UpdateEffects();
    Run(0.1);
    runtime.RunFrames(1, 0.02f);
    EXPECT_EQ(panel->GetCell(5), nullptr) << "the rate of fire bonus ended";
    // The boost's cell moves up into the freed place, from -200 to -100, and the shorter row is
    // centred by (2 - 1) * 100 / 2 = 50.
    EXPECT_FLOAT_EQ(panel->GetCell(1007)->transform()->localPosition().x, -100.0f);
    EXPECT_FLOAT_EQ(wrapper->transform()->localPosition().x, 50.0f);
    EXPECT_EQ(panel->GetCell(3)->Timer(), 25) << "30 s less 5.2, rounded up";
}

}  // namespace
