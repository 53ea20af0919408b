/*
 * Sets up a mine when the network creates it, rests it on the ground and explodes it on contact
 * with a vehicle. The owner's copy runs through arming, trigger, effects, damage and removal; on
 * other clients the object's destruction is the cue for the effects. Two flags guard the trigger:
 * `activated` opens it and `exploded` closes it for good.
 */
#include "src/weapons/landmine.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/sphere_collider.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/shell_type.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_DERIVED_COMPONENT(Landmine, BattleItem, KR_FIELD(explosionEffect), KR_FIELD(explosionSound));

namespace {

// The mine stays where it was made in the titles that fly.
constexpr Game kFlyingTitles = Game::Vyndral | Game::Corvell | Game::Yorvath | Game::Gorvint;
constexpr float kGroundSearch = 100.0f;

}  // namespace

bool Landmine::OnNetInstantiate(const net::MessageInfo& info) {
    // The base must succeed first, as `ApplyParameters` reads `consumableInfo` without a check.
    if (!BattleItem::OnNetInstantiate(info)) return false;
    ApplyParameters();
    PutCorrectly();
    return true;
}

void Landmine::ApplyParameters() {
    sphereCollider = gameObject()->GetComponentInChildren<physics::SphereCollider>(true);
    if (sphereCollider) sphereCollider->SetRadius(consumableInfo->activationRadius);
    // Other clients schedule nothing, so `activated` stays false there and their trigger calls
    // return early.
    if (IsMine()) Invoke(&Landmine::Activation, consumableInfo->activationTime);
}

void Landmine::PutCorrectly() {
    if (GameData::IsGame(kFlyingTitles)) return;
    engine::Transform* at = transform();
    physics::RaycastHit hit;
    // Starting half a unit up lets the ray find ground that is level with the mine's origin or
    // slightly above it.
    const engine::Vector3 from = at->position() + at->up() * 0.5f;
    if (!physics::Physics::Raycast(from, -engine::Vector3::up(), hit, kGroundSearch, BattleState::TerrainLayerMask()))
        return;
    at->SetPosition(hit.point);
    // The tilt from the mine's up to the surface normal is applied on top of the current rotation,
    // so the heading is kept on a slope.
    at->SetRotation(engine::Quaternion::FromToRotation(at->up(), hit.normal) * at->rotation());
}

void Landmine::CheckForExplode(physics::Collider& other) {
    // `OnTriggerStay` also leads here, so a vehicle already in the sphere when the mine arms sets
    // it off without having to enter again.
    if (!IsMine() || exploded || !activated || !IsSetUp()) return;
    if (other.gameObject()->GetComponentInParent<VehicleController>() == nullptr) return;
    // Set before the effects and damage, so a further collider reported before the removal cannot
    // explode the mine twice.
    exploded = true;
    PlayEffects();
    DamageVehiclesAround(transform()->position(), consumableInfo->radius, ShellType::Landmine);
    ReportCachedEnd();
    RemoveFromRoom();
}

void Landmine::PlayEffects() {
    const engine::Vector3 at = transform()->position();
    if (explosionEffect != nullptr) {
        EffectPoolDispatcher::GetFromPool(explosionEffect, at, engine::Quaternion::identity(), false, nullptr, false);
    }
    if (explosionSound != nullptr) AudioDispatcher::PlayClipAtPosition(explosionSound, at, nullptr);
}

void Landmine::OnDestroy() {
    // The owner played them in `CheckForExplode`; excluding it here keeps them from playing twice.
    if (!IsMine() && IsSetUp()) PlayEffects();
    if (IsSetUp()) ReportCachedEnd();
    BattleItem::OnDestroy();
}
