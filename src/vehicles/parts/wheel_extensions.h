// `WheelExtensions`: questions asked of a vehicle's set of wheels. Stateless; main thread only.
#pragma once

#include <span>

#include "platform/engine/ref.h"

class Wheel;

namespace WheelExtensions {

// Any wheel on the ground; else, with `checkBetweenWheels`, any ordered pair of two different
// wheels whose connecting line crosses the terrain.
bool CheckHits(std::span<const engine::Ref<Wheel>> wheels, bool checkBetweenWheels);

}  // namespace WheelExtensions
