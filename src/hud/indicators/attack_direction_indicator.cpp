/*
 * Turns `TankDamageApplied` events into arrows, in two independent ways. The single indicator aims
 * once per hit and restarts its fade. The manager picks an arrow from its pool and calls
 * `Indicate`, after which that arrow runs by itself: `Update` re-aims it each frame and `Fading`
 * times it. In the pool, a set `attacker` marks an arrow as busy, and it is freed when `Fading`
 * ends or a reconnect begins.
 */
#include "src/hud/indicators/attack_direction_indicator.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/hud/indicators/registered_vehicle.h"
#include "src/hud/shell/hud_event_check.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(AttackDirectionIndicator, KR_FIELD(indicator), KR_FIELD(wrapper), KR_FIELD(fadeOutSpeed));
KR_COMPONENT(AttackDirectionIndicatorMulti, KR_FIELD(sprIndicator), KR_FIELD(lblDamage), KR_FIELD(wrapper),
             KR_FIELD(duration), KR_FIELD(fadeOutDuration));
KR_COMPONENT(AttackDirectionIndicatorMultiManager, KR_FIELD(indicators));

namespace {

// The transform's up axis along `direction` (a zero direction keeps the turn).
void PointUp(engine::Transform& transform, engine::Vector3 direction) {
    if (direction.sqrMagnitude() > 0.0f) transform.SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), direction));
}

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void AttackDirectionIndicator::Awake() {
    Dispatcher::Subscribe(EventId::TankDamageApplied, {this, &AttackDirectionIndicator::DetermineAtackDirectrion},
                          Dispatcher::NORMAL_PRIORITY);
    if (indicator) indicatorColor = indicator->color();
}

void AttackDirectionIndicator::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TankDamageApplied, {this, &AttackDirectionIndicator::DetermineAtackDirectrion});
}

void AttackDirectionIndicator::DetermineAtackDirectrion(EventId, EventInfo* info) {
    // Hits on other vehicles, and hits that arrive while there is no own vehicle, leave the arrow
    // and its running fade alone.
    if (BattleState::MyVehicle() == nullptr) return;
    const std::optional<HudEventCheck::DamageApplied> hit = HudEventCheck::ReadDamageApplied(info);
    if (!hit.has_value() || hit->victim != BattleState::MyPlayerId()) return;
    attacker = RegisteredVehicle(hit->attacker);
    const render::Camera* camera = render::Camera::main();
    if (!attacker || camera == nullptr || !wrapper) return;
    // In the camera's frame x is right and z is ahead; dropping the height and using z as the 2D y
    // makes "ahead" point up. An attacker at local (5, 1, 0) gives (5, 0, 0), an arrow to the
    // right.
    const engine::Vector3 local = camera->transform()->InverseTransformPoint(attacker->transform()->position());
    PointUp(*wrapper, {local.x, local.z, 0.0f});
    // A fade left over from the last hit would go on writing its own lower alpha over the new one.
    if (fade) StopRoutine(fade);
    fade = StartRoutine(IndicatorFadeOut());
}

engine::Routine AttackDirectionIndicator::IndicatorFadeOut() {
    float alpha = 1.0f;
    while (alpha > 0.0f) {
        co_yield engine::EndOfFrame{};
        // Each frame removes a fixed share of what is left, so the arrow dims quickly at first and
        // then ever more slowly. With a speed of 1.5 and a fixed step of 0.02 s the share is 0.03,
        // giving alphas 1, 0.97, 0.941 and so on.
        alpha = engine::Mathf::Lerp(alpha, 0.0f, fadeOutSpeed * engine::Time::fixedDeltaTime());
        if (indicator) indicator->SetColor(WithAlpha(indicatorColor, alpha));
    }
}

void AttackDirectionIndicatorMulti::Awake() {
    // The original colours must be read before any fade changes them; `SetAlpha` later replaces
    // only their alpha.
    if (sprIndicator) indicatorColor = sprIndicator->color();
    if (lblDamage) labelColor = lblDamage->color();
    SetShown(false);
    Dispatcher::Subscribe(EventId::BeforeReconnecting, {this, &AttackDirectionIndicatorMulti::OnReconnect},
                          Dispatcher::NORMAL_PRIORITY);
}

void AttackDirectionIndicatorMulti::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::BeforeReconnecting, {this, &AttackDirectionIndicatorMulti::OnReconnect});
}

// Frees the arrow and stops `Update` from following the old vehicle. A fade already running still
// finishes and hides the arrow.
void AttackDirectionIndicatorMulti::OnReconnect(EventId, EventInfo*) { attacker = nullptr; }

VehicleController* AttackDirectionIndicatorMulti::Attacker() const { return attacker.Get(); }

bool AttackDirectionIndicatorMulti::CheckAvailability(const VehicleController& by) const {
    return !attacker || attacker.Get() == &by;
}

// The attacker and the damage are stored first because `SetValues` reads both. The old routine
// must be stopped: at its end it would clear `attacker` and hide the arrow in the middle of the
// new hit.
void AttackDirectionIndicatorMulti::Indicate(VehicleController& by, std::int32_t value) {
    attacker = &by;
    damage = value;
    SetValues();
    if (fading) StopRoutine(fading);
    fading = StartRoutine(Fading());
}

void AttackDirectionIndicatorMulti::SetShown(bool shown) {
    if (sprIndicator && sprIndicator->gameObject()->activeSelf() != shown) sprIndicator->gameObject()->SetActive(shown);
    if (lblDamage && lblDamage->gameObject()->activeSelf() != shown) lblDamage->gameObject()->SetActive(shown);
}

void AttackDirectionIndicatorMulti::SetAlpha(float alpha) {
    if (sprIndicator) sprIndicator->SetColor(WithAlpha(indicatorColor, alpha));
    if (lblDamage) lblDamage->SetColor(WithAlpha(labelColor, alpha));
}

// Holds full alpha for `duration`, then fades in a straight line over `fadeOutDuration`. With the
// defaults and frames of 0.02 s, each fade step is 0.02 / 0.5 = 0.04, so 1.5 s of hold are
// followed by about 25 frames of fading.
engine::Routine AttackDirectionIndicatorMulti::Fading() {
    SetShown(true);
    float alpha = 1.0f;
    SetAlpha(alpha);
    float remaining = duration;
    while (remaining > 0.0f) {
        co_yield engine::NextFrame{};
        remaining -= engine::Time::deltaTime();
    }
    while (alpha > 0.0f) {
        co_yield engine::NextFrame{};
        alpha = engine::Mathf::MoveTowards(alpha, 0.0f, engine::Time::deltaTime() / fadeOutDuration);
        SetAlpha(alpha);
    }
    // From here on the arrow counts as free for any attacker, and `Update` no longer touches it.
    attacker = nullptr;
    SetShown(false);
}

engine::Vector3 AttackDirectionIndicatorMulti::CalcShotDirection(VehicleController& own, VehicleController& by) {
    engine::Transform* turret = own.Turret();
    const engine::Transform& reference = turret != nullptr ? *turret : *own.transform();
    // For damage done to oneself there is no direction to an attacker, so a point just ahead of
    // the reference stands in and the arrow points straight up.
    const engine::Vector3 point =
        &by == &own ? reference.position() + reference.forward() : by.transform()->position();
    const engine::Vector3 local = reference.InverseTransformPoint(point);
    // The height is dropped and local z becomes the 2D y: an attacker at local (3, 2, -4) gives
    // (3, -4, 0), an arrow to the right and down, meaning behind.
    return {local.x, local.z, 0.0f};
}

void AttackDirectionIndicatorMulti::SetValues() {
    VehicleController* own = BattleState::MyVehicle();
    if (own == nullptr || !attacker) return;
    if (wrapper) PointUp(*wrapper, CalcShotDirection(*own, *attacker));
    if (lblDamage) {
        lblDamage->SetText(std::to_string(damage));
        // Turning up onto up gives no rotation at all, so the number stays upright. This has to
        // come after the wrapper's turn, which would tilt a label placed under it.
        PointUp(*lblDamage->transform(), engine::Vector3::up());
    }
}

void AttackDirectionIndicatorMulti::Update() {
    // Both vehicles and the turret keep moving while the arrow is shown, so its direction is
    // worked out again each frame.
    if (attacker) SetValues();
}

void AttackDirectionIndicatorMultiManager::Awake() {
    Dispatcher::Subscribe(EventId::TankDamageApplied,
                          {this, &AttackDirectionIndicatorMultiManager::DetermineAtackDirectrion},
                          Dispatcher::NORMAL_PRIORITY);
}

void AttackDirectionIndicatorMultiManager::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TankDamageApplied,
                            {this, &AttackDirectionIndicatorMultiManager::DetermineAtackDirectrion});
}

void AttackDirectionIndicatorMultiManager::DetermineAtackDirectrion(EventId, EventInfo* info) {
    VehicleController* own = BattleState::MyVehicle();
    if (own == nullptr || own->data == nullptr) return;
    const std::optional<HudEventCheck::DamageApplied> hit = HudEventCheck::ReadDamageApplied(info);
    if (!hit.has_value() || hit->victim != own->data->playerId) return;
    VehicleController* by = RegisteredVehicle(hit->attacker);
    if (by == nullptr) return;
    AttackDirectionIndicatorMulti* chosen = nullptr;
    // This search must cover the whole pool before a free arrow is considered. If the first arrow
    // is free and the second already shows this attacker, a single pass would pick the first and
    // show the same attacker twice.
    for (const engine::Ref<AttackDirectionIndicatorMulti>& arrow : indicators) {
        if (arrow && arrow->Attacker() == by) {
            chosen = arrow.Get();
            break;
        }
    }
    for (const engine::Ref<AttackDirectionIndicatorMulti>& arrow : indicators) {
        // The null check on `chosen` keeps the first free arrow in list order. When every arrow is
        // busy with another attacker, `chosen` stays null and the hit is not shown.
        if (chosen == nullptr && arrow && arrow->CheckAvailability(*by)) chosen = arrow.Get();
    }
    if (chosen != nullptr) chosen->Indicate(*by, hit->damage);
}
