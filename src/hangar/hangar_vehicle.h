// `HangarVehicle`: the hangar's placeholder of one catalogue vehicle, the object the hangar shows and
// dresses; the vehicle storage holds one per vehicle. It hands the hangar camera the model's camera
// parameters. A behaviour on the placeholder's object in the hangar scene; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "src/fx/cameras/hangar_vehicle_cam_params.h"

class HangarVehicle : public engine::Behaviour {
public:
    // The vehicle's id; set by the storage that makes the placeholder.
    std::int32_t Id = 0;

    // Raised with the parameters (null: none) each time they are set.
    engine::Event<HangarVehicleCamParams*> CamParamsLoaded;

    HangarVehicleCamParams* CamParams() const { return camParams.Get(); }
    void SetCamParams(HangarVehicleCamParams* value) {
        camParams = value;
        CamParamsLoaded.Invoke(value);
    }

private:
    engine::Ref<HangarVehicleCamParams> camParams;
};
