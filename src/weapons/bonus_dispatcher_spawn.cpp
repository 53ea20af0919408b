/*
 * Turns an announced bonus into an object on this client: the template is loaded, checked and
 * instantiated, and the new item gets the announced view id and data. The view is filled in and
 * registered before the item's own set-up, which is handed that view. Each failed check is logged
 * and leaves no object behind.
 */
#include "src/weapons/bonus_dispatcher.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/net/network.h"
#include "src/battle_state/instantiation_data.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/weapons/bonus_info.h"
#include "src/weapons/bonus_item.h"

namespace {

constexpr const char* kVehiclesBundle = "vehicles";

}  // namespace

void BonusDispatcher::BonusSpawn(const std::string& templateName, engine::Vector3 position, std::int32_t viewId,
                                 bool /*mapBonus*/, const BonusInfo& info) {
    // The task is not awaited, so the caller goes on before the bonus exists.
    BonusSpawnRoutine(templateName, position, viewId, info);
}

// Takes its arguments by value, because it resumes after the caller has returned and references
// could dangle.
engine::Task<> BonusDispatcher::BonusSpawnRoutine(std::string templateName, engine::Vector3 position,
                                                  std::int32_t viewId, BonusInfo info) {
    const engine::Ref<BonusDispatcher> self(this);
    const std::shared_ptr<engine::ObjectTemplate> original =
        co_await AssetBundleManager::LoadGameAssetAsync<engine::ObjectTemplate>(kVehiclesBundle, templateName);
    // The dispatcher may have been destroyed while the template was loading.
    if (!self) co_return;
    if (original == nullptr) {
        engine::Debug::LogError(fmt::format("BonusDispatcher: the bonus template {0} did not load", templateName));
        co_return;
    }
    // Checked after the load, since another object may have taken the id meanwhile.
    if (net::Network::FindView(viewId) != nullptr) {
        engine::Debug::LogError(fmt::format("BonusDispatcher: view {0} is in use; {1} not made", viewId, templateName));
        co_return;
    }
    engine::GameObject* object = engine::Instantiate(*original, position, engine::Quaternion::identity());
    BonusItem* item = object != nullptr ? object->GetComponent<BonusItem>() : nullptr;
    if (item == nullptr) {
        engine::Debug::LogError(fmt::format("BonusDispatcher: the template {0} made no bonus", templateName));
        if (object != nullptr) engine::Object::Destroy(object);
        co_return;
    }
    net::NetworkView& view = item->NetView();
    view.ViewId = viewId;
    view.OwnerActorNr = net::ViewIdOwner(viewId);
    // Built from the announced info, so the set-up finds its data in the view.
    view.InstantiationData =
        InstantiationDataBonus::Create(std::make_shared<const BonusInfo>(info))->GetObjectArray();
    const engine::Ref<engine::GameObject> made(object);
    // Holds a `Ref` instead of a raw pointer, as the object may be gone before its view is
    // removed.
    view.OnRemoved = [made] { engine::Object::Destroy(made.Get()); };
    net::Network::RegisterView(view);
    item->OnNetInstantiate(net::MessageInfo{0, net::Network::Time(), &view});
}
