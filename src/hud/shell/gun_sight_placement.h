// How the gun sights put a world point on the interface: through the main camera's viewport and
// the scene's interface camera, with the target sights' smoothing (a tenth of the way per call,
// a jump beyond 200 units). Stateless; main thread only.
#pragma once

#include "platform/engine/vector3.h"

class VehicleController;

namespace GunSightPlacement {

// The interface position of `world`; the point itself while a camera is missing.
engine::Vector3 InterfacePosition(engine::Vector3 world);
// Where a sight at `current` goes for the new position `target`.
engine::Vector3 Smoothed(engine::Vector3 current, engine::Vector3 target);
// The scale factor of the sights that grow nearer: clamp(25 / distance, min, max).
float DistanceScale(float distance, float minScale, float maxScale);
// The vehicle's main-weapon reload, 0 right after a shot to 1 when reloaded; 0 without a weapon.
float WeaponReloadingProgress(const VehicleController& vehicle);

}  // namespace GunSightPlacement
