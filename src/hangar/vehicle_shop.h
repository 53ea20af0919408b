// `VehicleShop`: the hangar's vehicle shop as far as the hangar camera reads it: the model of the
// vehicle in view. Static, as the hangar shows one vehicle at a time; main thread only.
#pragma once

#include "platform/engine/ref.h"
#include "src/hangar/hangar_vehicle.h"

class VehicleShop {
public:
    // Null while no model is made, and once it is gone.
    static HangarVehicle* HangarVehicleInView() { return s_hangarVehicleInView.Get(); }
    static void SetHangarVehicleInView(HangarVehicle* vehicle) { s_hangarVehicleInView = vehicle; }

private:
    inline static engine::Ref<HangarVehicle> s_hangarVehicleInView;
};
