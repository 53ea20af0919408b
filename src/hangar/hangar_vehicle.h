// `HangarVehicle`: the hangar's model of an owned vehicle, the object the hangar shows and dresses;
// the vehicle storage holds one per owned vehicle. A behaviour on the model's object in the hangar
// scene; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class HangarVehicle : public engine::Behaviour {};
