/*
 * Combines three displays: the aim sight, the two braces whose spread shows the reload progress,
 * and the frame around a locked enemy. Aim events choose the sprites and decide whether static
 * placement is accepted. Awake measures the braces' resting offset from the layout, and
 * UpdateWithOwnVehicle then redraws braces and frame from that offset and from the target stored
 * by the last lock event.
 */
#include "src/hud/shell/module_gun_sight_ug.h"

#include <algorithm>
#include <string_view>

#include "platform/engine/bounds.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "src/battle_state/battle_state.h"
#include "src/data/game_data.h"
#include "src/hud/shell/gun_sight_placement.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_DERIVED_COMPONENT(Module_GunSightUG, InterfaceModuleBase, KR_FIELD(gunsightWrapper), KR_FIELD(leftBrace),
                     KR_FIELD(rightBrace), KR_FIELD(sprCrosshair), KR_FIELD(additiveX),
                     KR_FIELD(targetLockGunsightWrapper), KR_FIELD(targetLockGunsight),
                     KR_FIELD(minTargetLockGunsightSize));

namespace {

// Within this of 1 the gun counts as reloaded and the braces rest.
constexpr float kReloadedTolerance = 1e-4f;

// The main camera's viewport point of `world` back through the interface camera, depth kept.
engine::Vector3 InterfacePositionWithDepth(engine::Vector3 world) {
    const render::Camera* main = render::Camera::main();
    const render::Camera* gui = GameData::CurSceneGuiCamera();
    // With either camera absent the world point comes back unchanged, so callers have no failure
    // case to handle.
    if (main == nullptr || gui == nullptr) return world;
    return gui->ViewportToWorldPoint(main->WorldToViewportPoint(world));
}

}  // namespace

void Module_GunSightUG::SetState(States value) {
    state = value;
    // Whole names, not joined per change: the state follows the aim every frame.
    const bool still = value == States::Static;
    const std::string_view frame = still ? "gunsight_frame_static" : "gunsight_frame_target";
    if (leftBrace) leftBrace->SetSprite(frame);
    if (rightBrace) rightBrace->SetSprite(frame);
    if (sprCrosshair) sprCrosshair->SetSprite(still ? "gunsight_crosshair_static" : "gunsight_crosshair_target");
}

void Module_GunSightUG::ShowTargetGunSight(engine::Vector3 position, float) {
    if (!gunsightWrapper) return;
    gunsightWrapper->SetActive(true);
    engine::Transform* sight = gunsightWrapper->transform();
    // Starts from the wrapper's current place, so the sight glides from the gun's line to the
    // enemy; the static call below sets its position outright.
    sight->SetPosition(GunSightPlacement::Smoothed(sight->position(), GunSightPlacement::InterfacePosition(position)));
}

void Module_GunSightUG::HideTargetGunSight() {
    if (gunsightWrapper) gunsightWrapper->SetActive(false);
}

void Module_GunSightUG::ShowStaticGunSight(engine::Vector3 position) {
    // While an enemy is aimed at, the static call must not pull the shared wrapper back to the
    // gun's line.
    if (state != States::Static || !gunsightWrapper) return;
    gunsightWrapper->SetActive(true);
    gunsightWrapper->transform()->SetPosition(GunSightPlacement::InterfacePosition(position));
}

void Module_GunSightUG::Awake() {
    GunSightModule::Awake();
    // The left brace's x is taken without its sign, as one offset serves both sides. A brace at
    // -30 with the default additiveX of 40 gives a resting offset of 30 and a widest one of 70.
    if (leftBrace) initialPos = std::abs(leftBrace->transform()->localPosition().x);
    maxPos = initialPos + additiveX;
    curPos = initialPos;
    // One slot for each corner of a box; clear() keeps the capacity, so refilling the list does
    // not allocate again.
    targetBoundPoints.reserve(8);
    SetState(States::Static);
    if (targetLockGunsightWrapper) targetLockGunsightWrapper->SetActive(false);
}

void Module_GunSightUG::UpdateWithOwnVehicle(VehicleController& own) {
    UpdateBraces(own);
    UpdateLockFrame();
}

void Module_GunSightUG::UpdateBraces(VehicleController& own) {
    const float r = GunSightPlacement::WeaponReloadingProgress(own);
    // The braces move as a mirrored pair, so both must be set; at full progress their transforms
    // are not written at all.
    if (std::abs(r - 1.0f) < kReloadedTolerance || !leftBrace || !rightBrace) return;
    // Linear blend from maxPos at r = 0 to initialPos at r = 1. With offsets 70 and 30, r = 0.25
    // gives 70 - 40 * 0.25 = 60.
    curPos = maxPos + (initialPos - maxPos) * r;
    const engine::Vector3 left = leftBrace->transform()->localPosition();
    leftBrace->transform()->SetLocalPosition({-curPos, left.y, left.z});
    // The right brace takes the left one's y and z, which keeps the two level.
    rightBrace->transform()->SetLocalPosition({curPos, left.y, left.z});
}

void Module_GunSightUG::UpdateLockFrame() {
    VehicleController* target = lockedTarget.Get();
    // Without a locked target there is nothing to frame, and the wrapper has already been hidden
    // by Awake or by the lock event.
    if (target == nullptr || !targetLockGunsight || !targetLockGunsightWrapper) return;
    const engine::Bounds bounds = target->GetEntireAimBounds();
    const engine::Vector3 c = bounds.center;
    const engine::Vector3 e = bounds.extents;
    targetBoundPoints.clear();
    // Visits the eight corners of the aim bounds by sign. Each is projected, because which corner
    // lies outermost on the screen depends on the view angle.
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sy : {-1.0f, 1.0f}) {
            for (const float sz : {-1.0f, 1.0f}) {
                targetBoundPoints.push_back(InterfacePositionWithDepth(c + engine::Vector3{sx * e.x, sy * e.y, sz * e.z}));
            }
        }
    }
    // These iterators point into targetBoundPoints, so the list must not change until the size has
    // been computed.
    const auto [minX, maxX] = std::minmax_element(targetBoundPoints.begin(), targetBoundPoints.end(),
                                                  [](const auto& a, const auto& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(targetBoundPoints.begin(), targetBoundPoints.end(),
                                                  [](const auto& a, const auto& b) { return a.y < b.y; });
    const engine::Vector3 scale = targetLockGunsight->scale();
    // The projected extent is divided by the sprite's scale because the scale is applied on top of
    // the dimensions: an extent of 60 at scale 2 needs 30. The minimum is compared after the
    // division, so it is in the sprite's unscaled units, and it stops a distant target from
    // shrinking the frame further.
    targetLockGunsight->SetDimensions({std::max((maxX->x - minX->x) / scale.x, minTargetLockGunsightSize.x),
                                       std::max((maxY->y - minY->y) / scale.y, minTargetLockGunsightSize.y)});
    const engine::Vector3 centre = InterfacePositionWithDepth(c);
    engine::Transform* frame = targetLockGunsightWrapper->transform();
    // Only x and y follow the target; z stays that of the lock sprite, so the enemy's distance
    // does not shift the frame in depth.
    frame->SetPosition({centre.x, centre.y, targetLockGunsight->transform()->position().z});
}

void Module_GunSightUG::OnTargetLockChanged(std::int32_t playerId, bool locked) {
    // Cleared first, so that an unlock or an id not found in allVehicles leaves no old target
    // behind.
    lockedTarget = nullptr;
    if (locked) {
        const auto found = BattleState::allVehicles.find(playerId);
        if (found != BattleState::allVehicles.end()) lockedTarget = found->second;
    }
    // Visibility follows the vehicle found, not the event's flag: a lock on an unknown id hides
    // the frame.
    if (targetLockGunsightWrapper) targetLockGunsightWrapper->SetActive(static_cast<bool>(lockedTarget));
}
