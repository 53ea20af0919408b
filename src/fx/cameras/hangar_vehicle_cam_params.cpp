/*
 * Registers the component with `minDistanceToVehicle` as its one listed field.
 */
#include "src/fx/cameras/hangar_vehicle_cam_params.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(HangarVehicleCamParams, KR_FIELD(minDistanceToVehicle));
