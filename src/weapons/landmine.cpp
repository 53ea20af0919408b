#include "src/weapons/landmine.h"

#include <algorithm>
#include <array>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/sphere_collider.h"
#include "src/battle/base/battle_state.h"
#include "src/battle/base/shell_type.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_DERIVED_COMPONENT(Landmine, BattleItem, KR_FIELD(explosionEffect), KR_FIELD(explosionSound));

namespace {

// The mine stays where it was made in the titles that fly.
constexpr Game kFlyingTitles = Game::Vyndral | Game::Corvell | Game::Yorvath | Game::Gorvint;
constexpr float kGroundSearch = 100.0f;
// Colliders a blast can reach at once; vehicles have a handful each.
constexpr std::size_t kBlastColliders = 64;

}  // namespace

bool Landmine::OnNetInstantiate(const net::MessageInfo& info) {
    if (!BattleItem::OnNetInstantiate(info)) return false;
    ApplyParameters();
    PutCorrectly();
    return true;
}

void Landmine::ApplyParameters() {
    sphereCollider = gameObject()->GetComponentInChildren<physics::SphereCollider>(true);
    if (sphereCollider) sphereCollider->SetRadius(consumableInfo->activationRadius);
    if (IsMine()) Invoke(&Landmine::Activation, consumableInfo->activationTime);
}

void Landmine::PutCorrectly() {
    if (GameData::IsGame(kFlyingTitles)) return;
    engine::Transform* at = transform();
    physics::RaycastHit hit;
    const engine::Vector3 from = at->position() + at->up() * 0.5f;
    if (!physics::Physics::Raycast(from, -engine::Vector3::up(), hit, kGroundSearch, BattleState::TerrainLayerMask()))
        return;
    at->SetPosition(hit.point);
    at->SetRotation(engine::Quaternion::FromToRotation(at->up(), hit.normal) * at->rotation());
}

void Landmine::CheckForExplode(physics::Collider& other) {
    if (!IsMine() || exploded || !activated || !IsSetUp()) return;
    if (other.gameObject()->GetComponentInParent<VehicleController>() == nullptr) return;
    exploded = true;
    PlayEffects();
    DamageAround();
    ReportCachedEnd();
    RemoveFromRoom();
}

void Landmine::DamageAround() {
    std::array<physics::Collider*, kBlastColliders> found{};
    const int count = physics::Physics::OverlapSphereNonAlloc(transform()->position(), consumableInfo->radius, found,
                                                              BattleState::CommonVehicleMask());
    std::array<VehicleController*, kBlastColliders> handled{};
    std::size_t handledCount = 0;
    const std::int32_t ownerId = owner && owner->data != nullptr ? owner->data->playerId : 0;
    for (int i = 0; i < count; ++i) {
        auto* victim = found[static_cast<std::size_t>(i)]->gameObject()->GetComponentInParent<VehicleController>();
        if (victim == nullptr || victim->data == nullptr) continue;
        const auto end = handled.begin() + static_cast<std::ptrdiff_t>(handledCount);
        if (std::find(handled.begin(), end, victim) != end) continue;
        handled[handledCount++] = victim;
        const std::int32_t victimId = victim->data->playerId;
        EventInfo_U damage({victimId, CalcPower(victim), ownerId, static_cast<std::int32_t>(ShellType::Landmine), 1,
                            engine::Vector3::zero()});
        if (victim->IsBot()) {
            Dispatcher::Send(EventId::TankTakesDamage, &damage, Dispatcher::EventTargetType::ToMaster);
        } else {
            Dispatcher::Send(EventId::TankTakesDamage, &damage, Dispatcher::EventTargetType::ToSpecific, victimId);
        }
    }
}

void Landmine::PlayEffects() {
    const engine::Vector3 at = transform()->position();
    if (explosionEffect != nullptr) {
        EffectPoolDispatcher::GetFromPool(explosionEffect, at, engine::Quaternion::identity(), false, nullptr, false);
    }
    if (explosionSound != nullptr) AudioDispatcher::PlayClipAtPosition(explosionSound, at, nullptr);
}

void Landmine::OnDestroy() {
    if (!IsMine() && IsSetUp()) PlayEffects();
    if (IsSetUp()) ReportCachedEnd();
    BattleItem::OnDestroy();
}
