/*
 * Binds `TankData` to the custom network types under its record name.
 */
#include "src/vehicles/base/vehicle_net_types.h"

#include "platform/net/custom_types.h"
#include "src/vehicles/base/tank_data.h"

void VehicleNetTypes::Register() {
    net::CustomTypes::RegisterRecord<TankData>("TankData");
}
