/*
 * Turns a received spawn announcement into a live battle item. `OnSpawnEvent` runs a chain of
 * checks, where the first failure ends in one logged refusal, and hands an accepted spawn to the
 * coroutine `SpawnAsync`. That loads the template, creates the object, fills in its network view
 * and records it in `m_items`. The list serves later clean-up: `OnNetDestroy` finds the object of
 * a removed view in it, and `Uninstall` destroys what is left.
 */
#include "src/battle/battle_items.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/net/player.h"
#include "src/battle/battle_event_guard.h"
#include "src/battle_state/instantiation_data.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/battle_consumable.h"
#include "src/weapons/battle_item.h"

namespace {

// Null covers both an absent key and a value of another type. The pointer refers into the table,
// so it must not outlive the content.
template <class T>
const T* Entry(const net::Hashtable& table, const char* key, std::string& error) {
    const net::Value* value = table.Find(key);
    const T* typed = value != nullptr ? value->Get<T>() : nullptr;
    if (typed == nullptr) error = fmt::format("\"{0}\" is missing or of another type", key);
    return typed;
}

}  // namespace

void BattleItems::Install() { net::Network::SetInstantiateHandler(this); }

// The handler is detached first, then the surviving items go; a reference whose object is already
// gone tests false and is skipped.
void BattleItems::Uninstall() {
    net::Network::SetInstantiateHandler(nullptr);
    for (const engine::Ref<BattleItem>& item : m_items) {
        if (item) engine::Object::Destroy(item->gameObject());
    }
    m_items.clear();
}

bool BattleItems::Read(const net::Value& content, Spawn& spawn, std::string& error) {
    const net::Hashtable* table = content.Get<net::Hashtable>();
    if (table == nullptr) {
        error = "the content is no table";
        return false;
    }
    // All five entries are looked up before the test, so with several bad ones `error` names the
    // last. `spawn` is written only when every entry fits.
    const auto* name = Entry<std::string>(*table, "prefabName", error);
    const auto* position = Entry<engine::Vector3>(*table, "position", error);
    const auto* rotation = Entry<engine::Quaternion>(*table, "rotation", error);
    const auto* netId = Entry<std::int32_t>(*table, "netId", error);
    const auto* data = Entry<net::ObjectArray>(*table, "data", error);
    if (name == nullptr || position == nullptr || rotation == nullptr || netId == nullptr || data == nullptr) return false;
    spawn = {*name, *position, *rotation, *netId, *data};
    return true;
}

void BattleItems::OnSpawnEvent(const net::Value& content, net::ActorNumber from) {
    // A spawn delivered to itself offline names no sender.
    const net::ActorNumber sender = from != 0 ? from : net::Network::LocalPlayer().ActorNumber;
    Spawn spawn;
    std::string error;
    bool fits = Read(content, spawn, error);
    // Stops a player from announcing an item under a view id that belongs to someone else: with
    // sender 3, an id owned by actor 2 is refused.
    if (fits && net::ViewIdOwner(spawn.netId) != sender) {
        error = fmt::format("view {0} is not the sender's", spawn.netId);
        fits = false;
    }
    if (fits) {
        std::string payloadError;
        const auto payload = InstantiationDataBase::Parse<InstantiationDataConsumable>(spawn.data, &payloadError);
        if (payload == nullptr) {
            error = fmt::format("\"data\": {0}", payloadError);
            fits = false;
        } else if (!BattleEventGuard::SpeaksFor(sender, payload->OwnerId())) {
            error = fmt::format("the item's user {0} is not the sender's", payload->OwnerId());
            fits = false;
        }
    }
    // A repeated announcement of an item that already exists ends here and does not make a second
    // copy.
    if (fits && net::Network::FindView(spawn.netId) != nullptr) {
        error = fmt::format("view {0} is in use", spawn.netId);
        fits = false;
    }
    if (!fits) {
        engine::Debug::LogError(fmt::format("BattleItemSpawn from player {0} refused: {1}", sender, error));
        return;
    }
    SpawnAsync(std::move(spawn));
}

// Takes the spawn by value, because the coroutine outlives the caller's frame while the bundle
// loads.
engine::Task<> BattleItems::SpawnAsync(Spawn spawn) {
    const std::shared_ptr<engine::ObjectTemplate> original =
        co_await AssetBundleManager::LoadGameAssetAsync<engine::ObjectTemplate>(BattleConsumable::kItemsBundle, spawn.prefabName);
    if (original == nullptr) co_return;
    // Checked again because another spawn may have registered the same id while this one waited
    // for its template.
    if (net::Network::FindView(spawn.netId) != nullptr) co_return;
    engine::GameObject* object = engine::Instantiate(*original, spawn.position, spawn.rotation);
    BattleItem* item = object != nullptr ? object->GetComponent<BattleItem>() : nullptr;
    if (item == nullptr) {
        engine::Debug::LogError(fmt::format("BattleItemSpawn: the template {0} makes no battle item", spawn.prefabName));
        if (object != nullptr) engine::Object::Destroy(object);
        co_return;
    }
    // The view's fields are filled before `RegisterView`, and the item's own set-up runs last,
    // when id, owner and data are in place.
    net::NetworkView& view = item->NetView();
    view.ViewId = spawn.netId;
    view.OwnerActorNr = net::ViewIdOwner(spawn.netId);
    // Named, so that the owner's network removal reaches this handler here too.
    view.PrefabName = spawn.prefabName;
    view.InstantiationData = std::move(spawn.data);
    net::Network::RegisterView(view);
    // Entries of destroyed items are dropped here, since `OnNetDestroy` leaves them in the list.
    std::erase_if(m_items, [](const engine::Ref<BattleItem>& held) { return !held; });
    m_items.emplace_back(item);
    item->OnNetInstantiate(net::MessageInfo{0, net::Network::Time(), &view});
}

net::NetworkView* BattleItems::OnNetInstantiate(const net::InstantiateInfo& info) {
    engine::Debug::LogWarning(fmt::format("BattleItems: {0} is not made through the room's instantiation", info.PrefabName));
    return nullptr;
}

void BattleItems::OnNetDestroy(net::NetworkView& view) {
    for (const engine::Ref<BattleItem>& item : m_items) {
        if (item && &item->NetView() == &view) engine::Object::Destroy(item->gameObject());
    }
}
