// `SpecialObjectsSettings`: the data asset "SpecialObjectsSettings" of the "specialobjects"
// bundle, mapping vehicle ids to the extra objects they carry; the first pair of an id wins.
// Loaded by the bodykit controller and shared; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/data_asset.h"
#include "src/fx/scenery/special_object.h"

class SpecialObjectsSettings : public engine::DataAsset {
public:
    struct VehicleObjectsPair {
        std::int32_t vehicleId = 0;
        std::vector<SpecialObject> specialObjects;
    };

    // The objects of the first pair for the vehicle, or null when none names it.
    const std::vector<SpecialObject>* GetObjectsByVehicleIdOrDefault(std::int32_t vehicleId) const;

    std::vector<VehicleObjectsPair> objectsToVehicles;
};
