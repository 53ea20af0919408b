// The helicopter's damage intake, its crash from the credited kill to the contact that explodes it,
// the reset at respawn and the fire and smoke of the damaged own helicopter.
#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/air_sea/helicopter_controller.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_sender_check.h"

namespace {

// Held as an integer so it can serve as a bit mask over the body's constraint flags.
constexpr auto kRotationFrozen = static_cast<std::int32_t>(physics::RigidbodyConstraints::FreezeRotation);

// Sets or clears the rotation bits only, so a position constraint already on the body survives
// both calls.
void FreezeRotation(physics::Rigidbody* body, bool frozen) {
    if (body == nullptr) return;
    const auto current = static_cast<std::int32_t>(body->constraints());
    body->SetConstraints(static_cast<physics::RigidbodyConstraints>(frozen ? current | kRotationFrozen
                                                                           : current & ~kRotationFrozen));
}

// Every active particle system of `effect` takes `color`; the effect then shows or hides.
void Tint(engine::GameObject* effect, engine::Color color, bool shown) {
    if (effect == nullptr) return;
    for (render::ParticleSystem* particles : effect->GetComponentsInChildren<render::ParticleSystem>()) {
        particles->SetStartColor(color);
    }
    effect->SetActive(shown);
}

}  // namespace

// The owner returns the flag that SetIsCrashing stored. On a copy SetIsCrashing does nothing, so
// each call works the flag out again from availability and armour and stores it, which is why a
// const method casts const away.
bool HelicopterController::IsCrashing() const {
    auto* self = const_cast<HelicopterController*>(this);
    if (self->IsMine()) return isCrashing;
    // A copy reads its owner's armour.
    self->isCrashing = isAvailable && static_cast<float>(Armor()) <= MORTAL_ARMOR_RATIO * static_cast<float>(MaxArmor());
    return isCrashing;
}

// Gravity follows the flag: the body falls while crashing and is free of gravity again after a
// respawn. Only a change to true sends the local event, which OnVehicleCrashing answers by
// starting the fall.
void HelicopterController::SetIsCrashing(bool value) {
    if (!IsMine()) return;
    isCrashing = value;
    if (physics::Rigidbody* body = rb.Get()) body->SetUseGravity(value);
    if (!value || data == nullptr) return;
    EventInfo_I crashing(data->playerId);
    Dispatcher::Send(EventId::VehicleCrashing, &crashing, Dispatcher::EventTargetType::Local);
}

// The base handler runs first, so the armour compared below is read after its work. The rest
// applies only to the owner's helicopter when it is the victim.
void HelicopterController::OnVehicleTakesDamage(EventId id, EventInfo* info) {
    FlightController::OnVehicleTakesDamage(id, info);
    auto* payload = dynamic_cast<EventInfo_U*>(info);
    std::int32_t victimId = 0;
    if (payload == nullptr || data == nullptr || !IsMine() || !VehicleSenderCheck::VictimId(payload->objects, victimId) ||
        victimId != data->playerId) {
        return;
    }
    // Read once, before this hit can start a crash. Hits during the fall therefore leave
    // lastAttackerId alone, and the kill stays with whoever brought the helicopter down.
    const bool crashing = IsCrashing();
    if (!crashing && payload->objects.size() > 2) {
        if (const std::int32_t* attacker = payload->objects[2].Get<std::int32_t>()) lastAttackerId = *attacker;
    }
    // The test against an ongoing crash lets the crash start once; further hits below the armour
    // limit don't restart the fall.
    if (isAvailable && !crashing &&
        static_cast<float>(Armor()) <= MORTAL_ARMOR_RATIO * static_cast<float>(MaxArmor())) {
        SetIsCrashing(true);
    }
}

void HelicopterController::OnVehicleCrashing(EventId /*id*/, EventInfo* info) {
    const auto* crashing = dynamic_cast<const EventInfo_I*>(info);
    if (crashing == nullptr || data == nullptr || crashing->int1 != data->playerId || Dispatcher::CurrentSender() != 0 ||
        !IsMine()) {
        return;
    }
    // Contact with the ground may have frozen rotation in OnCollisionStay; the spin of the fall
    // needs it free.
    FreezeRotation(rb.Get(), false);
    LastPositionAlive = transform()->position();
    // Rearms AnnounceCrashContact for this crash.
    crashContactAnnounced = false;
    // Two routines at once would add force and spin twice per frame.
    if (crashingRoutine) StopRoutine(*crashingRoutine);
    crashingRoutine = StartRoutine(Crashing());
    // This announces the credited kill at the start of the fall; TankKilled follows separately at
    // the contact.
    EventInfo_IIV killed(data->playerId, lastAttackerId, LastPositionAlive);
    Dispatcher::Send(EventId::HelicopterKilled, &killed, Dispatcher::EventTargetType::ToAll);
}

// Runs one step per frame until isExploded is set or time runs out. The strength grows from 0 to 1
// in about 1 / CRASH_SMOOTHING_RATIO seconds and scales both the push and the spin, so the fall
// sets in gradually.
engine::Routine HelicopterController::Crashing() {
    crashStrength = 0.0f;
    float elapsed = 0.0f;
    while (!isExploded) {
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        if (elapsed > MAX_CRASH_SECONDS) {
            // Nothing broke the fall (a hole in the ground, a stuck body): it ends as if it touched.
            Log(fmt::format("the crash touched nothing in {0} s", MAX_CRASH_SECONDS));
            AnnounceCrashContact();
            co_return;
        }
        crashStrength = engine::Mathf::Clamp01(crashStrength + dt * CRASH_SMOOTHING_RATIO);
        if (physics::Rigidbody* body = rb.Get()) {
            // VelocityChange ignores mass and isn't scaled by time, hence the dt in the force.
            body->AddForce(engine::Vector3::down() * (FALL_FORCE * dt * crashStrength), physics::ForceMode::VelocityChange);
        }
        engine::Transform* self = transform();
        self->Rotate(engine::Vector3::up(), dt * CRASHING_Y_ROTATION_QUALIFIER * crashStrength, engine::Space::Self);
        // Only the sign counts: the last sideways input picks the roll direction, not its rate.
        const float roll = engine::Mathf::Sign(StepXAxisAcceleration());
        self->Rotate(engine::Vector3::forward(), roll * dt * CRASHING_Z_ROTATION_QUALIFIER * crashStrength, engine::Space::Self);
        co_yield engine::NextFrame{};
    }
}

// OnCollisionStay repeats while the contact lasts and the timeout can call this too, so the latch
// keeps it to one TankKilled per crash.
void HelicopterController::AnnounceCrashContact() {
    if (crashContactAnnounced || data == nullptr) return;
    crashContactAnnounced = true;
    EventInfo_III killed(data->playerId, lastAttackerId, static_cast<std::int32_t>(ShellType::Usual));
    Dispatcher::Send(EventId::TankKilled, &killed, Dispatcher::EventTargetType::ToAll);
}

// A contact in normal flight locks rotation so that touching something can't tip the helicopter
// over; OnCollisionExit unlocks it. During a crash the same contact ends the fall instead.
void HelicopterController::OnCollisionStay(const physics::Collision& /*collision*/) {
    if (!IsMine()) return;
    if (IsCrashing()) {
        AnnounceCrashContact();
    } else {
        FreezeRotation(rb.Get(), true);
    }
}

void HelicopterController::OnCollisionExit(const physics::Collision& /*collision*/) {
    if (IsMine() && !IsCrashing()) FreezeRotation(rb.Get(), false);
}

void HelicopterController::Respawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife) {
    FlightController::Respawn(position, rotation, restoreLife);
    threats.clear();
    // A routine left running would keep pushing the respawned helicopter down.
    if (crashingRoutine) StopRoutine(*crashingRoutine);
    crashingRoutine.reset();
    crashContactAnnounced = false;
    // For the owner this also turns gravity off; passing false sends no event.
    SetIsCrashing(false);
}

void HelicopterController::OnHelicopterHealthChanged(EventId /*id*/, EventInfo* /*info*/) { SetDamageEffects(); }

void HelicopterController::SetDamageEffects() {
    const std::int32_t max = MaxArmor();
    // A maximum of 0 gives a ratio of 0 instead of a division by zero.
    const float r = max != 0 ? static_cast<float>(Armor()) / static_cast<float>(max) : 0.0f;
    const bool shown = IsMine() && !isExploded && qualityLevel > 1;
    // The blend runs against health: at r = 0.25 the colour is 75% of the way to its final value.
    const auto lerp = [r](engine::Color from, engine::Color to) { return engine::Color::Lerp(from, to, 1.0f - r); };
    // Fire and smoke have separate thresholds, so one can show without the other. Both are hidden
    // after the explosion, on copies and at quality levels 0 and 1.
    Tint(fireEffect.Get(), lerp(FIRE_START_COLOR, FIRE_FINAL_COLOR), shown && r <= FIRE_START_HEALTH_RATIO_THRESHOLD);
    Tint(smokeEffect.Get(), lerp(SMOKE_START_COLOR, SMOKE_FINAL_COLOR), shown && r <= SMOKE_START_HEALTH_RATIO_THRESHOLD);
}
