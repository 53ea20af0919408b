/*
 * Runs a flare from its network spawn to its scheduled removal, and holds the rule by which flares
 * stop a guided missile. Spawning books the removal first, then attaches the flare to its owner
 * and starts the routine that drops warm traps at a fixed pace. The static functions need no flare
 * of their own: colliders become flare entries, the entries give one largest probability, and that
 * value times the missile's factor is held against a random draw.
 */
#include "src/weapons/flare_vy.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "src/core/collection_extensions.h"
#include "src/data/records/consumable_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/warm_trap_unit.h"

KR_DERIVED_COMPONENT(FlareVY, BattleItem, KR_FIELD(WarmTrap), KR_FIELD(warmTrapSound), KR_FIELD(warmTrapSounds));

namespace {

constexpr float kSecondsPerMinute = 60.0f;
// Keeps two traps of one frame apart.
constexpr float kReleaseMargin = 0.001f;

}  // namespace

// Nothing is scheduled without a record, since the duration, trap count and rate all come from it.
bool FlareVY::OnNetInstantiate(const net::MessageInfo& info) {
    const bool ownerFound = BattleItem::OnNetInstantiate(info);
    if (consumableInfo == nullptr) return false;
    // Without its owner it stays where it was made and still counts against missiles until it ends.
    Invoke(&FlareVY::Remove, consumableInfo->duration);
    if (!ownerFound) return false;
    transform()->SetParent(owner->transform(), true);
    StartRoutine(StartInvokeWarmTraps());
    return true;
}

engine::Routine FlareVY::StartInvokeWarmTraps() {
    // The index is compared as a float, so a fraction adds a trap: a flightDistance of 2.5 lets 0,
    // 1 and 2 through and releases three.
    for (std::int32_t i = 0; consumableInfo->flightDistance > static_cast<float>(i); ++i) {
        // Checked again after each wait, because the owner can disappear while the routine sleeps.
        if (!owner || WarmTrap == nullptr) co_return;
        const engine::Transform* body = owner->Body() != nullptr ? owner->Body() : owner->transform();
        engine::GameObject* made = engine::Instantiate(*WarmTrap, body->position(), body->rotation());
        if (auto* trap = made != nullptr ? made->GetComponent<WarmTrap_Unit>() : nullptr) {
            trap->speed = std::fabs(owner->CurrentSpeed());
            trap->direction = engine::Vector3::forward();
        }
        ++releasedTraps;
        if (audio::AudioClipPtr clip = WarmTrapSound()) AudioDispatcher::PlayClipAtPosition(clip, owner->transform());
        // No rate: the wait for the next trap never ends.
        if (consumableInfo->flightSpeed <= 0.0f) co_return;
        // At a flightSpeed of 120 the pause is 60 / 120 + 0.001 = 0.501 seconds.
        co_yield engine::WaitSeconds{kSecondsPerMinute / consumableInfo->flightSpeed + kReleaseMargin};
    }
}

audio::AudioClipPtr FlareVY::WarmTrapSound() const {
    if (warmTrapSounds.empty()) return warmTrapSound;
    return CollectionExtensions::GetRandomItemOrDefault(std::span<const audio::AudioClipPtr>(warmTrapSounds));
}

float FlareVY::InterceptionProbability() const {
    return consumableInfo != nullptr ? consumableInfo->interceptionProbability : 1.0f;
}

void FlareVY::Remove() { engine::Object::Destroy(gameObject()); }

std::size_t FlareVY::Collect(std::span<physics::Collider* const> colliders, std::span<FlareVY*> entries) {
    std::size_t count = 0;
    for (physics::Collider* collider : colliders) {
        if (count == entries.size()) break;
        // Entries follow colliders, not flares: one flare met through two colliders fills two
        // places.
        if (auto* flare = collider->gameObject()->GetComponent<FlareVY>()) entries[count++] = flare;
    }
    return count;
}

bool FlareVY::OnlyOwnersFlare(std::span<FlareVY* const> entries, std::int32_t ownerId) {
    if (entries.size() != 1) return false;
    const VehicleController* flareOwner = entries[0]->ownerVY();
    return flareOwner != nullptr && flareOwner->data != nullptr && flareOwner->data->playerId == ownerId;
}

float FlareVY::LargestProbability(std::span<FlareVY* const> entries) {
    float largest = -1.0f;
    for (const FlareVY* flare : entries) {
        if (flare != nullptr && flare->InterceptionProbability() > largest) largest = flare->InterceptionProbability();
    }
    return largest;
}

bool FlareVY::Intercepts(float p, float q, std::int32_t r) {
    // With p 0.5 and q 0.8 the chance is 0.4: a draw of 30 becomes 0.3 and intercepts, a draw of
    // 60 becomes 0.6 and does not.
    const float chance = p * q;
    const float drawn = static_cast<float>(r) * 0.01f;
    return chance >= drawn;
}

FlareVY::Roll FlareVY::RollInterception(std::span<FlareVY* const> entries, float q) {
    Roll roll;
    roll.p = LargestProbability(entries);
    // The exact comparison holds because LargestProbability hands back its starting -1 untouched
    // when no entry beats it; the random source is then left undrawn.
    if (roll.p == -1.0f) return roll;
    roll.r = engine::Random::Range(0, 100);
    roll.intercepted = Intercepts(roll.p, q, roll.r);
    return roll;
}
