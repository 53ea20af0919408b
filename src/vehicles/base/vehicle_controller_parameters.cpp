// The statistics of a vehicle over its record, with the clamps that keep them consistent, and the
// motion values derived from them.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/vehicles/base/battle_camera_state.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/variables_collection_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// The nearest integer (halves to even), held to the int32 range; NaN gives 0.
std::int32_t RoundedToInt(float value) {
    // NaN is the only value that differs from itself.
    if (!(value == value)) return 0;
    // The limits are compared as doubles because a float cannot hold 2147483647 exactly; it would
    // round up to 2147483648, which no longer fits the cast.
    const double clamped = std::clamp(static_cast<double>(value), -2147483648.0, 2147483647.0);
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int32_t>(std::nearbyint(clamped));
}

// The lowest int32 has no positive counterpart and std::abs on it is undefined, so it becomes the
// highest value instead.
std::int32_t Absolute(std::int32_t value) {
    return value == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                             : std::abs(value);
}

// Negative values and NaN become 0.
float NotNegative(float value) { return value > 0.0f ? value : 0.0f; }

}  // namespace

// This and the accessors below read and write the record directly, so `data` must be set before
// any of them is called.
std::int32_t VehicleController::Armor() const { return data->armor; }
// With a maximum of 100, 130 is stored as 100 and -5 as 0. The inner max keeps the upper bound
// from falling below 0, which std::clamp does not permit. Since the current maximum limits the
// value, raise the maximum first when both go up.
void VehicleController::SetArmor(std::int32_t value) { data->armor = std::clamp(value, 0, std::max(0, data->maxArmor)); }

std::int32_t VehicleController::MaxArmor() const { return data->maxArmor; }
// The sign is dropped, so -120 is stored as 120. Lowering the maximum pulls the armour down with
// it: 150 of 200 becomes 120 of 120. Raising it leaves the armour as it is.
void VehicleController::SetMaxArmor(std::int32_t value) {
    data->maxArmor = Absolute(value);
    if (data->armor > data->maxArmor) data->armor = data->maxArmor;
}

std::int32_t VehicleController::Attack() const { return data->attack; }
void VehicleController::SetAttack(std::int32_t value) { data->attack = value; }

std::int32_t VehicleController::RocketAttack() const { return data->rocketAttack; }
void VehicleController::SetRocketAttack(std::int32_t value) { data->rocketAttack = value; }

float VehicleController::ROF() const { return data->rof; }
void VehicleController::SetROF(float value) { data->rof = NotNegative(value); }

float VehicleController::IRCMROF() const { return data->ircmRof; }
void VehicleController::SetIRCMROF(float value) { data->ircmRof = NotNegative(value); }

std::int32_t VehicleController::Regeneration() const { return data->regeneration; }
void VehicleController::SetRegeneration(std::int32_t value) {
    data->regeneration = value;
    // The owner heals; every new non-zero value starts the count of seconds again.
    if (!IsMine() || !gameObject()->activeInHierarchy()) return;
    // The running routine is stopped before another starts; otherwise both would heal each second.
    if (regeneration) StopRoutine(regeneration);
    regeneration = value != 0 ? StartRoutine(RegenerationAsync()) : engine::RoutineHandle{};
}

std::int32_t VehicleController::Shield() const { return data->shield; }
void VehicleController::SetShield(std::int32_t value) { data->shield = value; }

float VehicleController::TakenDamageRatio() const { return data->takenDamageRatio; }
void VehicleController::SetTakenDamageRatio(float value) { data->takenDamageRatio = value; }

float VehicleController::MaxSpeedPure() const { return data->speed; }
// A negative speed is stored as its magnitude. The notification comes after the write, so whatever
// it recomputes sees the new speed.
void VehicleController::SetMaxSpeedPure(float value) {
    data->speed = std::fabs(value);
    OnMaxSpeedChanged();
}

// Gives the value that a calculation starts from, as a float. A type not listed gives 0.
float VehicleController::GetParameterForCalc(EffectParameterType type) const {
    switch (type) {
        // Armour is answered with the maximum too, so a share of it does not depend on current
        // damage: with 40 of 200 left, the base is 200. SetParameter, in contrast, writes the
        // current armour for this type.
        case EffectParameterType::Armor:
        case EffectParameterType::MaxArmor: return static_cast<float>(data->maxArmor);
        case EffectParameterType::Attack: return static_cast<float>(data->attack);
        case EffectParameterType::Speed: return data->speed;
        case EffectParameterType::RoF: return data->rof;
        case EffectParameterType::Regeneration: return static_cast<float>(data->regeneration);
        case EffectParameterType::RocketAttack: return static_cast<float>(data->rocketAttack);
        case EffectParameterType::IRCMRoF: return data->ircmRof;
        case EffectParameterType::TakenDamageRatio: return data->takenDamageRatio;
        case EffectParameterType::Shield: return static_cast<float>(data->shield);
        default: return 0.0f;
    }
}

// Each write goes through its setter, so the clamps hold and a new regeneration restarts its
// routine. Integer statistics are rounded first, halves to even: 98.5 becomes 98. An unlisted type
// changes nothing.
void VehicleController::SetParameter(EffectParameterType type, float value) {
    switch (type) {
        case EffectParameterType::Armor: SetArmor(RoundedToInt(value)); break;
        case EffectParameterType::MaxArmor: SetMaxArmor(RoundedToInt(value)); break;
        case EffectParameterType::Attack: SetAttack(RoundedToInt(value)); break;
        case EffectParameterType::Regeneration: SetRegeneration(RoundedToInt(value)); break;
        case EffectParameterType::RocketAttack: SetRocketAttack(RoundedToInt(value)); break;
        case EffectParameterType::Shield: SetShield(RoundedToInt(value)); break;
        case EffectParameterType::Speed: SetMaxSpeedPure(value); break;
        case EffectParameterType::RoF: SetROF(value); break;
        case EffectParameterType::IRCMRoF: SetIRCMROF(value); break;
        case EffectParameterType::TakenDamageRatio: SetTakenDamageRatio(value); break;
        default: break;
    }
}

// A configured ratio of practically zero counts as not set and the legacy one is used, which also
// keeps MaxSpeed from dividing by it.
float VehicleController::SpeedRatio() const {
    return std::fabs(GameData::speedRatio) < 1e-6f ? SpeedRatioLegacy() : GameData::speedRatio;
}

float VehicleController::OdometerRatio() const {
    return std::fabs(GameData::odometerRatio) < 1e-6f ? OdometerRatioLegacy() : GameData::odometerRatio;
}

// Converts the stored speed into the motion scale in which CurrentSpeed is compared.
float VehicleController::MaxSpeed() const { return data->speed / SpeedRatio(); }

std::int32_t VehicleController::ExperienceBonus() const {
    // The fraction is cut off before the rounding step: 1000 armour gives 95.24, so 95 is passed
    // on.
    const auto truncated = static_cast<std::int32_t>(static_cast<double>(data->maxArmor) / 10.5);
    return MiscTools::Round(truncated, 5, false);
}

// The profile describes the local player's vehicle, so the answer is false for all others.
bool VehicleController::DoubleExperience() {
    return IsMain() && std::ranges::find(ProfileInfo::doubleExpVehicles, ProfileInfo::currentVehicle) !=
                           ProfileInfo::doubleExpVehicles.end();
}

// The owner reads its rigid body, or zero without one. Other clients return `correctVelocity`
// instead of asking the body.
engine::Vector3 VehicleController::Velocity() {
    if (!IsMine()) return correctVelocity;
    return rb ? rb->velocity() : engine::Vector3{};
}

// Unlike the linear velocity there is no substitute on other clients: they get zero.
engine::Vector3 VehicleController::AngularVelocity() {
    if (!IsMine()) return {};
    return rb ? rb->angularVelocity() : engine::Vector3{};
}

engine::Vector3 VehicleController::LocalVelocity() { return transform()->InverseTransformDirection(Velocity()); }

engine::Vector3 VehicleController::LocalAngularVelocity() {
    return transform()->InverseTransformDirection(AngularVelocity());
}

// The component along the vehicle's own forward axis: negative in reverse, and close to zero when
// sliding sideways.
float VehicleController::CurrentSpeed() { return LocalVelocity().z; }

// Signed and not clamped: reversing gives a negative ratio, and moving faster than MaxSpeed gives
// one above 1.
float VehicleController::CurrentSpeedRatio() { return CurrentSpeed() / MaxSpeed(); }

namespace {

// A value in the collection takes precedence over the vehicle's own field, which serves when the
// collection lacks the key.
float BaseTurretQualifier(const VariablesCollectionData* collection, float field) {
    constexpr auto key = VariablesCollectionFloatEnum::TurretRotationSpeedQualifier;
    return VariablesCollectionData::Has(collection, key) ? collection->Item(key, field) : field;
}

}  // namespace

float VehicleController::TurretRotationSpeedQualifier() const {
    if (UpwardLink<BattleCameraState>::Get().IsZoomed()) return TurretRotationZoomSpeedQualifier();
    return BaseTurretQualifier(VariablesCD(), turretRotationSpeedQualifier);
}

// Slows the turret while zoomed. Without an aimed target the base value is halved; with one, the
// factor depends on the distance and stays between 0.2 and 1.
float VehicleController::TurretRotationZoomSpeedQualifier() const {
    const float q = BaseTurretQualifier(VariablesCD(), turretRotationSpeedQualifier);
    if (!targetAimed) return q * 0.5f;
    const float sqrDistance = (targetPosition - transform()->position()).sqrMagnitude();
    // Both distances are squared, so twice the distance gives a quarter of the ratio. With 400 as
    // the indication value, a target 40 away gives 400 / 1600 = 0.25, one 100 away gives 0.04 and
    // is raised to 0.2, and one within 20 keeps full speed.
    const float ratio = UpwardLink<BattleCameraState>::Get().TurretIndicationZoomSqrDist() / sqrDistance;
    return q * engine::Mathf::Clamp(ratio, 0.2f, 1.0f);
}

// MaxSpeed divides by SpeedRatio. When no ratio is configured that is the legacy one, and the two
// cancel out, leaving the stored speed times the qualifier.
float VehicleController::TurretRotationSpeed() const {
    return MaxSpeed() * TurretRotationSpeedQualifier() * SpeedRatioLegacy();
}

// The offset is added in world axes, so the point does not swing round when the vehicle turns or
// tilts.
engine::Vector3 VehicleController::IndicatorPointPosition() const { return transform()->position() + indicatorDelta; }
