// `HangarVehicleCamParams`: the hangar camera's parameters for one vehicle model, on a child of the
// model's object; the hangar vehicle hands them out and the hangar camera reads them. A component
// of the model; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class HangarVehicleCamParams : public engine::Behaviour {
public:
    // The nearest camera local z for the model (negative).
    float minDistanceToVehicle = 0.0f;
};
