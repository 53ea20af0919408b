/*
 * Keeps a model object ready for each catalogue vehicle and shows one at a time. `Awake` builds
 * them inactive and then listens for `VehicleSelected`; the handler records the model in view in
 * `VehicleShop` before it switches objects on and off. `VehicleStorageLink` looks vehicles up
 * through the live instance and so works without holding one itself.
 */
#include "src/hangar/vehicle_storage.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/hangar/vehicle_shop.h"

KR_COMPONENT(VehicleStorage);

namespace {

VehicleStorage* g_vehicleStorage = nullptr;

}  // namespace

VehicleStorage* VehicleStorage::Instance() { return g_vehicleStorage; }

void VehicleStorage::Awake() {
    // Without server data the storage neither registers itself nor subscribes; `m_subscribed`
    // tells `OnDestroy` which case it was.
    if (!GameData::ServerDataReceived()) return;
    g_vehicleStorage = this;
    auto& placeholders = hangarVehicles.emplace();
    if (GameData::vehicleInfos) {
        for (const auto& [id, info] : *GameData::vehicleInfos) {
            if (!info) continue;
            engine::GameObject* object = engine::GameObject::Create(info->PrefabNameHangar());
            object->SetActive(false);
            object->transform()->SetParent(transform(), false);
            object->transform()->SetLocalPosition(engine::Vector3::zero());
            object->transform()->SetLocalRotation(engine::Quaternion::identity());
            HangarVehicle* placeholder = object->AddComponent<HangarVehicle>();
            // Set while the object is still inactive, so the id is in place before a selection
            // first activates it.
            placeholder->Id = id;
            placeholders[id] = placeholder;
        }
    }
    Dispatcher::Subscribe(EventId::VehicleSelected, {this, &VehicleStorage::OnVehicleSelected}, Dispatcher::NORMAL_PRIORITY);
    m_subscribed = true;
}

void VehicleStorage::OnDestroy() {
    // Cleared only if it still points here, so a newer storage that has taken the place is kept.
    if (g_vehicleStorage == this) g_vehicleStorage = nullptr;
    if (m_subscribed) Dispatcher::Unsubscribe(EventId::VehicleSelected, {this, &VehicleStorage::OnVehicleSelected});
}

void VehicleStorage::OnVehicleSelected(EventId, EventInfo* info) {
    const auto* selected = dynamic_cast<const EventInfo_I*>(info);
    if (selected == nullptr || !hangarVehicles) return;
    const auto chosen = hangarVehicles->find(selected->int1);
    // An id without a placeholder puts null in view, and the loop below then hides all the models.
    VehicleShop::SetHangarVehicleInView(chosen != hangarVehicles->end() ? chosen->second.Get() : nullptr);
    // The others first, so the chosen model's load never overlaps the previous model.
    for (const auto& [id, placeholder] : *hangarVehicles) {
        if (HangarVehicle* vehicle = placeholder.Get(); vehicle != nullptr && id != selected->int1) vehicle->gameObject()->SetActive(false);
    }
    if (chosen != hangarVehicles->end() && chosen->second) chosen->second->gameObject()->SetActive(true);
}

HangarVehicle* VehicleStorageLink::Find(std::int32_t vehicleId) const {
    const VehicleStorage* storage = VehicleStorage::Instance();
    if (storage == nullptr || !storage->hangarVehicles) return nullptr;
    const auto found = storage->hangarVehicles->find(vehicleId);
    // Can be null even for a known id, once the placeholder's object is gone.
    return found != storage->hangarVehicles->end() ? found->second.Get() : nullptr;
}
