// `VehicleShop`: the hangar's vehicle shop as far as the hangar models and camera read it: the
// placeholder of the vehicle in view, which the vehicle storage sets on each selection. Static, as
// the hangar shows one vehicle at a time; main thread only.
#pragma once

#include "platform/engine/ref.h"
#include "src/hangar/hangar_vehicle.h"

class VehicleInfo;

class VehicleShop {
public:
    // Null while no placeholder is in view, and once it is gone.
    static HangarVehicle* HangarVehicleInView() { return s_hangarVehicleInView.Get(); }
    static void SetHangarVehicleInView(HangarVehicle* vehicle) { s_hangarVehicleInView = vehicle; }
    // The catalogue record of the vehicle in view, or null.
    static const VehicleInfo* VehicleInViewInfo() {
        const HangarVehicle* vehicle = HangarVehicleInView();
        return vehicle != nullptr ? vehicle->Info() : nullptr;
    }

private:
    inline static engine::Ref<HangarVehicle> s_hangarVehicleInView;
};
