/*
 * Finds a level's part by name and path, and sets a vehicle's pose and motion in one go.
 */
#include "tests/bots/support/map_parts.h"

#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace kr_test {

engine::GameObject* LevelPart(std::string_view level, std::string_view path) {
    engine::GameObject* root = engine::GameObject::Find(level);
    engine::Transform* part = root != nullptr ? root->transform()->Find(path) : nullptr;
    return part != nullptr ? part->gameObject() : nullptr;
}

void PlaceVehicle(VehicleController& vehicle, engine::Vector3 at, engine::Vector3 velocity) {
    vehicle.transform()->SetPosition(at);
    vehicle.transform()->SetRotation(engine::Quaternion::identity());
    // Transform and body both get the pose, so neither is left with the old one; for a vehicle
    // without a body only the transform is set and `velocity` has no effect.
    if (physics::Rigidbody* body = vehicle.rb.Get()) {
        body->MovePosition(at);
        body->MoveRotation(engine::Quaternion::identity());
        body->SetVelocity(velocity);
    }
}

}  // namespace kr_test
