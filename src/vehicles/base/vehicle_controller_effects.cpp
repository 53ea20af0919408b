// The timed effects in force on a vehicle: which one prolongs, joins or replaces another, their
// expiry on the owning client, and the regeneration that heals once a second.
#include <algorithm>
#include <cstdint>
#include <set>

#include "platform/engine/wait_instructions.h"
#include "platform/net/network.h"
#include "src/core/dispatcher.h"
#include "src/core/event_info_ie.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

namespace {

VehicleWeaponServices& Weapons() { return UpwardLink<VehicleWeaponServices>::Get(); }

}  // namespace

// Requests an effect without touching `effects` here: the owning client broadcasts a copy with a
// fresh id, stamped with network time, and the vehicle changes only when the event is handled.
// Clients that do not own the vehicle, or have no data for it, send nothing.
void VehicleController::ApplyEffect(const VehicleEffect& effect) {
    if (!IsMine() || data == nullptr) return;
    std::shared_ptr<VehicleEffect> copy = Weapons().CopyWithNewId(effect, net::Network::Time());
    if (copy == nullptr) return;
    EventInfo_IE info(data->playerId, std::move(copy));
    Dispatcher::Send(EventId::TankEffectApply, &info, Dispatcher::EventTargetType::ToAll);
}

// Compares the new effect with those in force. The same UI_Id makes an entry related, which is
// prolonged; another UI_Id with the same Type makes it displaced, which is cancelled first. True
// comes back only when nothing related was in force and the effect has to be undone later; a
// prolonged or joined effect gives false.
bool VehicleController::FixateEffect(const std::shared_ptr<VehicleEffect>& effect) {
    if (effect == nullptr) return false;
    const VehicleEffectFacts fresh = Weapons().Facts(*effect);
    std::vector<std::shared_ptr<VehicleEffect>> related;
    // A set, so several effects sharing one UI_Id lead to a single cancellation and a single cell
    // removal.
    std::set<std::int32_t> displaced;
    for (const auto& [effectId, inForce] : effects) {
        const VehicleEffectFacts facts = Weapons().Facts(*inForce);
        if (facts.UI_Id == fresh.UI_Id) {
            related.push_back(inForce);
        } else if (facts.Type == fresh.Type) {
            displaced.insert(facts.UI_Id);
        }
    }
    // Cancelling waits until the scan is over, because it can erase entries from `effects` and
    // would break the iteration above.
    for (const std::int32_t uiId : displaced) {
        CancelAllEffectsForUI_ID(uiId);
        if (IsMain()) Weapons().RemoveCell(uiId);
    }
    if (related.empty()) {
        EffectItself(effect, false);
        return fresh.MustBeReturned;
    }
    bool sameType = false;
    for (const auto& inForce : related) {
        // Each related entry gets the new end time as it stands; nothing here compares it with the
        // old one.
        Weapons().SetEndTime(*inForce, fresh.EndTime);
        sameType = sameType || Weapons().Facts(*inForce).Type == fresh.Type;
    }
    // With UI_Id 7 and type A in force, another 7 of type A only moves the end time, so its change
    // is not applied twice. A 7 of type B is applied as well and from then on runs beside the
    // first.
    if (!sameType) EffectItself(effect, false);
    return false;
}

// Applies the effect, or undoes it when `inverted` is true. Only effects with MustBeReturned are
// kept in `effects`, since they alone need undoing; the others act once and leave no entry to
// expire or cancel. The map is updated before the vehicle is.
void VehicleController::EffectItself(const std::shared_ptr<VehicleEffect>& effect, bool inverted) {
    const VehicleEffectFacts facts = Weapons().Facts(*effect);
    if (facts.MustBeReturned) {
        if (inverted) {
            effects.erase(facts.Id);
        } else {
            effects[facts.Id] = effect;
        }
    }
    Weapons().ApplyToVehicle(*effect, *this, inverted);
}

// An id that is not in force is ignored, so a cancellation arriving twice undoes the effect only
// once.
void VehicleController::TakeEffectAway(std::int32_t effectId) {
    const auto found = effects.find(effectId);
    if (found == effects.end()) return;
    // The map entry goes inside; keep the effect alive through it.
    const std::shared_ptr<VehicleEffect> effect = found->second;
    EffectItself(effect, true);
}

// Finds what has run out, an EndTime equal to the current time included, and announces it. Entries
// are not erased here: that is left to the handling of TankEffectCancelled.
void VehicleController::UpdateEffects() {
    const double now = net::Network::Time();
    for (const auto& [effectId, effect] : effects) {
        if (Weapons().Facts(*effect).EndTime <= now) effectsToCancel.push_back(effectId);
    }
    if (effectsToCancel.empty() || data == nullptr) return;
    // Local handlers run inside each send and change `effects`: walk the list filled first.
    for (const std::int32_t effectId : effectsToCancel) {
        EventInfo_II cancelled(data->playerId, effectId);
        Dispatcher::Send(EventId::TankEffectCancelled, &cancelled, Dispatcher::EventTargetType::ToAll);
    }
    effectsToCancel.clear();
}

// Ends each effect with this UI_Id. The owner announces the cancellations to all clients, while
// any other client undoes its copies directly.
void VehicleController::CancelAllEffectsForUI_ID(std::int32_t uiId) {
    for (const auto& [effectId, effect] : effects) {
        if (Weapons().Facts(*effect).UI_Id == uiId) effectsToCancel.push_back(effectId);
    }
    // The ids move to a local list, so handlers that run during a send and fill or empty
    // `effectsToCancel` cannot disturb this loop.
    const std::vector<std::int32_t> listed = std::move(effectsToCancel);
    // A moved-from vector is valid but its content is unspecified; clearing it guarantees an empty
    // list for the next use.
    effectsToCancel.clear();
    for (const std::int32_t effectId : listed) {
        if (IsMine() && data != nullptr) {
            EventInfo_II cancelled(data->playerId, effectId);
            Dispatcher::Send(EventId::TankEffectCancelled, &cancelled, Dispatcher::EventTargetType::ToAll);
        } else {
            // Only the owner's 203 counts on the other clients: a copy takes a displaced effect
            // off by itself.
            TakeEffectAway(effectId);
        }
    }
}

// Without data nothing is sent, yet the shared list has already been emptied, so no ids linger for
// a later UpdateEffects.
void VehicleController::CancelAllEffects() {
    for (const auto& [effectId, effect] : effects) effectsToCancel.push_back(effectId);
    const std::vector<std::int32_t> listed = std::move(effectsToCancel);
    effectsToCancel.clear();
    if (data == nullptr) return;
    for (const std::int32_t effectId : listed) {
        EventInfo_II cancelled(data->playerId, effectId);
        Dispatcher::Send(EventId::TankEffectCancelled, &cancelled, Dispatcher::EventTargetType::ToAll);
    }
}

std::shared_ptr<VehicleEffect> VehicleController::FindRelatedEffect(const std::shared_ptr<VehicleEffect>& effect) const {
    if (effect == nullptr) return nullptr;
    const VehicleEffectFacts fresh = Weapons().Facts(*effect);
    for (const auto& [effectId, inForce] : effects) {
        const VehicleEffectFacts facts = Weapons().Facts(*inForce);
        if (facts.UI_Id == fresh.UI_Id && facts.Type == fresh.Type) return effect;
    }
    return nullptr;
}

// Runs on the owner only and reads the statistics anew each second, so it ends by itself once
// regeneration drops to zero or the data is gone. The first heal comes before the first wait.
engine::Routine VehicleController::RegenerationAsync() {
    if (!IsMine()) co_return;
    const engine::WaitSeconds second{1.0f};
    while (data != nullptr && Regeneration() != 0) {
        // Full armour skips the heal but not the wait, so healing resumes after later damage
        // without a restart.
        if (Armor() != MaxArmor()) {
            // Healing is damage with its sign turned: a regeneration of 15 is sent as -15.
            // Negating in 64 bits matters for the lowest int32, whose opposite does not fit; it is
            // clamped to INT32_MAX.
            const auto amount = static_cast<std::int32_t>(
                std::clamp<std::int64_t>(-static_cast<std::int64_t>(Regeneration()), INT32_MIN, INT32_MAX));
            EventInfo_U heal({data->playerId, amount, 0, static_cast<std::int32_t>(ShellType::Usual), 1,
                              engine::Vector3{}});
            Dispatcher::Send(EventId::TankTakesDamage, &heal, Dispatcher::EventTargetType::Local);
        }
        co_yield second;
    }
}
