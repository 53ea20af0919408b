// A battle for the super weapons and guided items: the shell fixture's room (this client the
// master, the scripted peer a second client), the local player's vehicle, a consumable catalogue
// of one record per test, items made and set up as the battle's item spawn does, and the damage,
// shot and missile-alarm events this client hears. One per test.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/physics/box_collider.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/instantiation_data.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_info.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/battle_item.h"
#include "tests/weapons/shell_fixture.h"

namespace kr_test {

// One damage event (1501) this client takes itself.
struct DamageEvent {
    std::int32_t victim = 0;
    std::int32_t amount = 0;
    std::int32_t attacker = 0;
    std::int32_t shellType = 0;
    bool operator==(const DamageEvent&) const = default;
};

class ItemTest : public ShellTest {
protected:
    static constexpr std::int32_t kItemId = 7;

    ItemTest() {
        Join(false);
        mine = Spawn(battle->myPlayerId, 1);
        MakeMine(mine);
        Dispatcher::Subscribe(EventId::TankTakesDamage, {this, &ItemTest::OnDamage}, 3);
        Dispatcher::Subscribe(EventId::SACLOSLaunched, {this, &ItemTest::OnAlarm}, 3);
    }
    void TearDown() override {
        Dispatcher::Unsubscribe(EventId::TankTakesDamage, {this, &ItemTest::OnDamage});
        Dispatcher::Unsubscribe(EventId::SACLOSLaunched, {this, &ItemTest::OnAlarm});
        ShellTest::TearDown();
    }

    // The catalogue holds one record, of these "item" members (JSON without its braces).
    static void Record(const std::string& item, const std::string& prefab = "Item", float duration = 0.0f) {
        GameData::consumableInfos =
            std::make_unique<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>>();
        GameData::consumableInfos->emplace_back(
            kItemId,
            std::make_shared<ConsumableInfo>(Json::parse(fmt::format(
                R"({{"id": {0}, "name": "item", "prefabName": "{1}", "duration": {2}, "item": {{"enabled": true, {3}}}}})",
                kItemId, prefab, duration, item))));
    }
    // An item object at `at`, not yet set up.
    template <class T>
    static T* Add(engine::Vector3 at = {}, engine::Quaternion rotation = engine::Quaternion::identity()) {
        engine::GameObject* object = engine::GameObject::Create("Item");
        object->transform()->SetPosition(at);
        object->transform()->SetRotation(rotation);
        return object->AddComponent<T>();
    }
    // Its set-up as the item spawn does it, its view allocated by `actor`.
    bool SetUp(BattleItem& item, const net::ObjectArray& payload, net::ActorNumber actor) {
        net::NetworkView& view = item.NetView();
        view.ViewId = actor * net::kViewIdsPerActor + ++lastViewId;
        view.OwnerActorNr = actor;
        view.InstantiationData = payload;
        net::Network::RegisterView(view);
        return item.OnNetInstantiate(net::MessageInfo{0, net::Network::Time(), &view});
    }
    static net::ObjectArray Aimed(std::int32_t ownerId, std::int32_t targetId, engine::Vector3 aimPoint = {}) {
        return InstantiationDataSuperWeapon::Create(ownerId, kItemId, targetId, aimPoint)->GetObjectArray();
    }
    static net::ObjectArray AimedConsumable(std::int32_t ownerId, std::int32_t targetId, engine::Vector3 aimPoint = {}) {
        return InstantiationDataConsumableWeapon::Create(ownerId, kItemId, targetId, aimPoint)->GetObjectArray();
    }
    net::ActorNumber Me() const { return net::Network::LocalPlayer().ActorNumber; }
    // A vehicle with a 2 x 2 x 2 box on `layer`, at `at`.
    static void Body(VehicleController* vehicle, engine::Vector3 at, std::string_view layer = "Enemy") {
        vehicle->transform()->SetPosition(at);
        vehicle->gameObject()->SetLayer(engine::LayerMask::NameToLayer(layer));
        vehicle->gameObject()->AddComponent<physics::BoxCollider>()->SetSize({2, 2, 2});
    }
    static engine::GameObject* Wall(engine::Vector3 at, engine::Vector3 size, std::string_view layer = "Terrain") {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->transform()->SetPosition(at);
        wall->SetLayer(engine::LayerMask::NameToLayer(layer));
        wall->AddComponent<physics::BoxCollider>()->SetSize(size);
        return wall;
    }
    // The peer's vehicle, or a bot of the master (this client).
    TestVehicle* Remote(std::int32_t teamId = 2) { return Spawn(peer->Actor(), teamId, {}, peer->Actor()); }

    void OnDamage(EventId /*id*/, EventInfo* info) {
        if (const auto* damage = dynamic_cast<const EventInfo_U*>(info)) {
            damages.push_back({*(*damage)[0].Get<std::int32_t>(), *(*damage)[1].Get<std::int32_t>(),
                               *(*damage)[2].Get<std::int32_t>(), *(*damage)[3].Get<std::int32_t>()});
        }
    }
    void OnAlarm(EventId /*id*/, EventInfo* info) {
        if (const auto* alarm = dynamic_cast<const EventInfo_IB*>(info)) alarms.emplace_back(alarm->int1, alarm->bool1);
    }
    // The peer's client confirms damage by `attackerId` (the local player's vehicle by default) to
    // `victimId` (`TankDamageApplied`), and a frame runs.
    void Confirm(std::int32_t victimId, std::int32_t damage, std::int32_t shellType, std::int32_t attackerId = -1) {
        const std::int32_t attacker = attackerId >= 0 ? attackerId : mine->data->playerId;
        FromPeer(EventId::TankDamageApplied, EventInfo_U({victimId, damage, attacker, shellType, engine::Vector3::zero()}));
        Frames(1, 0.02f);
    }
    // The damage events (1501) the peer received, as their victims.
    std::vector<std::int32_t> PeerDamageEvents() const {
        std::vector<std::int32_t> ids = EventIds(*peer);
        std::erase_if(ids, [](std::int32_t id) { return id != static_cast<std::int32_t>(EventId::TankTakesDamage); });
        return ids;
    }

    TestVehicle* mine = nullptr;
    std::vector<DamageEvent> damages;
    std::vector<std::pair<std::int32_t, bool>> alarms;
    int lastViewId = 0;
};

}  // namespace kr_test
