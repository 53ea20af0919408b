// Reaching into a title map opened by `BattleScene`: a part of its level object by path, and
// putting a vehicle somewhere on it. Main thread, between frames.
#pragma once

#include <string_view>

#include "platform/engine/vector3.h"

class VehicleController;

namespace engine {
class GameObject;
}

namespace kr_test {

// The object at `path` under the level object `level` ("Level_lk_1"); null when either is missing.
engine::GameObject* LevelPart(std::string_view level, std::string_view path);

// Puts the vehicle's transform and body at `at`, facing +z, moving at `velocity`.
void PlaceVehicle(VehicleController& vehicle, engine::Vector3 at, engine::Vector3 velocity = engine::Vector3::zero());

}  // namespace kr_test
