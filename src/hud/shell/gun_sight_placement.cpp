/*
 * Turns world points into interface points and computes the smoothing and scale of the sights.
 * Nothing is remembered between calls, so the caller passes in the current position and stores the
 * result.
 */
#include "src/hud/shell/gun_sight_placement.h"

#include "platform/engine/mathf.h"
#include "platform/render/camera.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/weapon.h"

namespace {

// Squared, 200 * 200, so the test needs no square root.
constexpr float kJumpSqrDistance = 40000.0f;
constexpr float kSmoothing = 0.1f;
constexpr float kReferenceDistance = 25.0f;

}  // namespace

engine::Vector3 GunSightPlacement::InterfacePosition(engine::Vector3 world) {
    const render::Camera* main = render::Camera::main();
    const render::Camera* gui = GameData::CurSceneGuiCamera();
    if (main == nullptr || gui == nullptr) return world;
    const engine::Vector3 viewport = main->WorldToViewportPoint(world);
    // The viewport depth is replaced by 0, so the target's distance does not push the sight away
    // from the interface camera.
    return gui->ViewportToWorldPoint({viewport.x, viewport.y, 0.0f});
}

engine::Vector3 GunSightPlacement::Smoothed(engine::Vector3 current, engine::Vector3 target) {
    const engine::Vector3 step = target - current;
    // From 0 towards 100 successive calls give 10, 19, 27.1.
    return step.sqrMagnitude() > kJumpSqrDistance ? target : current + step * kSmoothing;
}

float GunSightPlacement::DistanceScale(float distance, float minScale, float maxScale) {
    return engine::Mathf::Clamp(kReferenceDistance / distance, minScale, maxScale);
}

float GunSightPlacement::WeaponReloadingProgress(const VehicleController& vehicle) {
    const Weapon* weapon = vehicle.GetWeapon(vehicle.DefaultShellType());
    return weapon != nullptr ? weapon->ReloadingProgress() : 0.0f;
}
