// The landmine on a physics fixture: armed only on its owner's client, set off by any vehicle in its
// trigger sphere, one explosion and one damage event per vehicle in its blast, sent to the victim's
// owner; laid on the ground unless it has none below it.
#include "src/weapons/landmine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/net/scripted_peer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "src/battle_state/instantiation_data.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_info.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;

// The record's JSON in SetUp spells this id out as a literal 4, so the two must change together.
constexpr std::int32_t kMineId = 4;

// The damage events this client takes itself (its own vehicle's and, as the master, the bots').
struct DamageLog {
    // Payload slots 0, 1 and 3 are the victim, the amount and the shell type; slot 2, the
    // attacker, is not kept. A payload of another type is ignored.
    void On(EventId /*id*/, EventInfo* info) {
        if (const auto* damage = dynamic_cast<const EventInfo_U*>(info)) {
            victims.push_back(*(*damage)[0].Get<std::int32_t>());
            amounts.push_back(*(*damage)[1].Get<std::int32_t>());
            shellTypes.push_back(*(*damage)[3].Get<std::int32_t>());
        }
    }
    // The three lists grow together, so one index means the same event in each of them.
    std::vector<std::int32_t> victims;
    std::vector<std::int32_t> amounts;
    std::vector<std::int32_t> shellTypes;
};

class LandmineTest : public kr_test::VehicleTest {
protected:
    void SetUp() override {
        GameData::consumableInfos = std::make_unique<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>>();
        // The distances in the tests rest on these numbers: vehicles within 2 set the mine off,
        // those within 5 are hit, and it arms after 1 second.
        GameData::consumableInfos->emplace_back(
            kMineId, std::make_shared<ConsumableInfo>(Json::parse(
                         R"({"id": 4, "name": "mine", "prefabName": "Landmine",
                             "item": {"enabled": true, "radius": 5, "activationRadius": 2, "activationTime": 1,
                                      "modifier": 2, "value": 40}})")));
        // The room comes first, because the vehicle is spawned under the actor number this client
        // has in it.
        Join(false);
        mine = Spawn(net::Network::LocalPlayer().ActorNumber);
        Solid(mine, {0, 0, 0}, "Player");
        // A second collider of the same vehicle inside the blast.
        engine::GameObject* turret = engine::GameObject::Create("Turret");
        // With two colliders on one vehicle, a blast that counted colliders instead of vehicles
        // would damage it twice.
        turret->transform()->SetParent(mine->transform(), false);
        turret->transform()->SetLocalPosition({0, 1, 0});
        turret->SetLayer(engine::LayerMask::NameToLayer("Player"));
        turret->AddComponent<physics::BoxCollider>();
        Dispatcher::Subscribe(EventId::TankTakesDamage, {&damage, &DamageLog::On}, 3);
    }
    void TearDown() override {
        // The dispatcher was given the address of a fixture member, so the same pair is taken off
        // before the fixture goes.
        Dispatcher::Unsubscribe(EventId::TankTakesDamage, {&damage, &DamageLog::On});
        VehicleTest::TearDown();
    }

    static void Solid(VehicleController* vehicle, engine::Vector3 at, const char* layer) {
        vehicle->transform()->SetPosition(at);
        vehicle->gameObject()->SetLayer(engine::LayerMask::NameToLayer(layer));
        vehicle->gameObject()->AddComponent<physics::BoxCollider>();
    }
    // A mine of `ownerId`'s, its view allocated by `actor`, set up as the item spawn does.
    Landmine* Lay(std::int32_t ownerId, net::ActorNumber actor, engine::Vector3 at = {}) {
        engine::GameObject* object = engine::GameObject::Create("Landmine");
        // The position is set before OnNetInstantiate, since that call is what lowers the mine to
        // the ground beneath it.
        object->transform()->SetPosition(at);
        // The mine's kinematic body lets the standing vehicles reach its trigger.
        object->AddComponent<physics::Rigidbody>()->SetIsKinematic(true);
        // The radius is left alone here: the mine's set-up takes it from activationRadius, which
        // the first test reads back as 2.
        object->AddComponent<physics::SphereCollider>()->SetIsTrigger(true);
        auto* laid = object->AddComponent<Landmine>();
        net::NetworkView& view = laid->NetView();
        // The id lies in the block that belongs to `actor`, so it agrees with the owner set on the
        // next line.
        view.ViewId = actor * net::kViewIdsPerActor + 77;
        view.OwnerActorNr = actor;
        // The payload names the owner and the catalogue record, and must be on the view before
        // OnNetInstantiate is handed that view.
        view.InstantiationData = InstantiationDataConsumable::Create(ownerId, kMineId)->GetObjectArray();
        net::Network::RegisterView(view);
        laid->OnNetInstantiate(net::MessageInfo{0, net::Network::Time(), &view});
        return laid;
    }
    void Steps(int count) { runtime.RunFrames(count, 0.02f); }

    TestVehicle* mine = nullptr;
    DamageLog damage;
};

TEST_F(LandmineTest, AVehicleAlreadyInsideSetsItOffOnceArmedAndEachVehicleInTheBlastIsHitOnce) {
    TestVehicle* bot = SpawnBot(901);
    Solid(bot, {1, 0, 0}, "Bot1");
    TestVehicle* remote = Spawn(peer->Actor(), 0, {}, peer->Actor());
    Solid(remote, {4, 0, 0}, "Enemy");  // outside the trigger, inside the blast
    // A Ref turns false once its object is destroyed, so it can be tested after the explosion
    // where a plain pointer could not.
    const engine::Ref<Landmine> laid = Lay(mine->data->playerId, net::Network::LocalPlayer().ActorNumber);
    EXPECT_FLOAT_EQ(laid->GetComponent<physics::SphereCollider>()->radius(), 2.0f);
    // 45 steps of 0.02 make 0.9 s, just short of the arming time of 1 s; the 10 further steps
    // below bring it to 1.1 s.
    Steps(45);
    EXPECT_FALSE(laid->Activated());
    EXPECT_TRUE(damage.victims.empty()) << "not armed yet";
    // Emptied just before the mine goes off, so the count at the end covers only events from the
    // blast.
    peer->ClearReceived();
    Steps(10);
    Run(0.1);
    EXPECT_FALSE(laid) << "gone after going off";
    // The log holds only what this client takes itself. The remote vehicle at x = 4 is hit too,
    // but its event goes to the peer and is counted there.
    EXPECT_EQ(damage.victims, (std::vector<std::int32_t>{mine->data->playerId, 901}))
        << "the owner's own vehicle and, as the master, the bot's";
    // Both get the record's full value of 40, though one stands at the centre and the other 1 unit
    // away.
    EXPECT_EQ(damage.amounts, (std::vector<std::int32_t>{40, 40}));
    EXPECT_EQ(damage.shellTypes[0], 4) << "Landmine";
    const std::vector<std::int32_t> sent = EventIds(*peer);
    EXPECT_EQ(std::ranges::count(sent, static_cast<std::int32_t>(EventId::TankTakesDamage)), 1)
        << "the player's own client hears of its damage";
}

TEST_F(LandmineTest, AnotherClientsMineIsNeverArmedHere) {
    TestVehicle* remote = Spawn(peer->Actor(), 0, {}, peer->Actor());
    // Laid at the origin, the mine has the local vehicle inside its trigger all along, so only the
    // foreign owner keeps it from going off.
    const engine::Ref<Landmine> laid = Lay(remote->data->playerId, peer->Actor());
    // Two seconds, twice the arming time.
    Steps(100);
    EXPECT_TRUE(laid);
    EXPECT_FALSE(laid->Activated());
    EXPECT_TRUE(damage.victims.empty());
}

TEST_F(LandmineTest, ItLiesOnTheGroundBelowOrStaysWhereItWasMade) {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->SetLayer(engine::LayerMask::NameToLayer("Terrain"));
    // The box is 1 high and centred at -3, so its top is at -2.5. It covers x from 15 to 25, which
    // leaves nothing below a mine at x = -20.
    ground->transform()->SetPosition({20, -3, 0});
    ground->AddComponent<physics::BoxCollider>()->SetSize({10, 1, 10});
    Steps(1);
    // No step runs between laying the mine and reading its height, so the drop has to happen
    // within the set-up itself.
    EXPECT_NEAR(Lay(mine->data->playerId, net::Network::LocalPlayer().ActorNumber, {20, 0, 0})->transform()->position().y,
                -2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(Lay(mine->data->playerId, net::Network::LocalPlayer().ActorNumber, {-20, 0, 0})->transform()->position().y,
                    0.0f);
    // The title is global and read when a mine is set up, so the switch comes after the two mines
    // that must follow the ground rule.
    GameData::SetCurrentGame(Game::Vyndral);
    EXPECT_FLOAT_EQ(Lay(mine->data->playerId, net::Network::LocalPlayer().ActorNumber, {20, 0, 0})->transform()->position().y,
                    0.0f)
        << "the flying titles leave it in the air";
}

}  // namespace
