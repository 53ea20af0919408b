/*
 * Looks up a vehicle's extra objects by scanning the pairs in stored order.
 */
#include "src/fx/scenery/special_objects_settings.h"

#include "platform/engine/component_registry.h"

KR_RECORD(SpecialObjectsSettings::VehicleObjectsPair, KR_FIELD(vehicleId), KR_FIELD(specialObjects));
KR_DATA_ASSET(SpecialObjectsSettings, KR_FIELD(objectsToVehicles));

const std::vector<SpecialObject>* SpecialObjectsSettings::GetObjectsByVehicleIdOrDefault(std::int32_t vehicleId) const {
    for (const VehicleObjectsPair& pair : objectsToVehicles) {
        // Points into the asset: valid only while the asset lives and `objectsToVehicles` is
        // unchanged.
        if (pair.vehicleId == vehicleId) return &pair.specialObjects;
    }
    return nullptr;
}
