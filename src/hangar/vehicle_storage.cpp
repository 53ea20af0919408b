#include "src/hangar/vehicle_storage.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(VehicleStorage);

namespace {

VehicleStorage* g_instance = nullptr;

}  // namespace

VehicleStorage* VehicleStorage::Instance() { return g_instance; }

void VehicleStorage::Awake() { g_instance = this; }

void VehicleStorage::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

HangarVehicle* VehicleStorageLink::Find(std::int32_t vehicleId) const {
    const VehicleStorage* storage = VehicleStorage::Instance();
    if (storage == nullptr || !storage->hangarVehicles) return nullptr;
    const auto found = storage->hangarVehicles->find(vehicleId);
    return found != storage->hangarVehicles->end() ? found->second.Get() : nullptr;
}
