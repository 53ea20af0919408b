/*
 * Shows a cracked-screen particle overlay while the local player's vehicle is badly damaged.
 * Damage that leaves health under the threshold starts it, health rising above the threshold fades
 * it out over several frames, and zero health or a respawn clears it at once. Each handler first
 * passes through `OwnHealthRatio`, which drops events about other players. `isPlaying` and
 * `isDisappearingSmoothly` carry the state between events, and the fade routine changes both.
 */
#include "src/fx/cameras/camera_crack.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/fx/cameras/camera_battle.h"
#include "src/fx/fx_vehicle.h"

KR_COMPONENT(CameraCrack);

namespace {

constexpr std::string_view kTintedShader = "Additive Culled";
constexpr std::string_view COLOR_PROPERTY_KEY = "_TintColor";

// The overlay's tinted material on `renderer`, or null.
render::MaterialPtr TintedMaterial(render::Renderer& renderer) {
    render::MaterialPtr material = renderer.material();
    return material != nullptr && material->shaderName().find(kTintedShader) != std::string::npos ? material : nullptr;
}

}  // namespace

void CameraCrack::Awake() {
    particleSystem = GetComponent<render::ParticleSystem>();
    bool found = false;
    for (render::Renderer* renderer : gameObject()->GetComponentsInChildren<render::Renderer>(true)) {
        particleRenderers.emplace_back(renderer);
        // The first tinted material found supplies the one `initialColor` used for the whole
        // overlay. Every renderer is kept, tinted or not, because `SetOpacity` tests the material
        // again each time.
        if (render::MaterialPtr tinted = TintedMaterial(*renderer); tinted != nullptr && !found) {
            initialColor = tinted->GetColor(COLOR_PROPERTY_KEY);
            found = true;
        }
    }
    if (!found) engine::Debug::LogError("Initial values not found!");
    Dispatcher::Subscribe(EventId::TankDamageApplied, {this, &CameraCrack::OnTankDamageApplied}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankRespawned, {this, &CameraCrack::OnTankRespawned}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankHealthChanged, {this, &CameraCrack::OnTankHealthChanged}, Dispatcher::NORMAL_PRIORITY);
}

void CameraCrack::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TankDamageApplied, {this, &CameraCrack::OnTankDamageApplied});
    Dispatcher::Unsubscribe(EventId::TankRespawned, {this, &CameraCrack::OnTankRespawned});
    Dispatcher::Unsubscribe(EventId::TankHealthChanged, {this, &CameraCrack::OnTankHealthChanged});
}

// Gives a value only when the named player is the local one and has a vehicle; a missing id counts
// as someone else.
std::optional<float> CameraCrack::OwnHealthRatio(std::optional<std::int32_t> named) const {
    const CameraBattle& battle = UpwardLink<CameraBattle>::Get();
    const FxVehicle* mine = battle.MyVehicle();
    if (!named || *named != battle.MyPlayerId() || mine == nullptr) return std::nullopt;
    return mine->HealthRatio();
}

void CameraCrack::OnTankDamageApplied(EventId, EventInfo* info) {
    std::optional<std::int32_t> victim;
    // The victim's id is expected as a 32-bit integer in the first slot. Another payload, an empty
    // list or another type leaves `victim` empty, and the event is then ignored.
    if (const auto* applied = dynamic_cast<const EventInfo_U*>(info); applied != nullptr && !applied->objects.empty()) {
        if (const std::int32_t* id = applied->objects[0].Get<std::int32_t>()) victim = *id;
    }
    const std::optional<float> ratio = OwnHealthRatio(victim);
    // `isPlaying` keeps further hits from restarting an overlay that is already up.
    if (ratio && *ratio < HEALTH_RATIO_THRESHOLD && !isPlaying) Play();
}

void CameraCrack::OnTankHealthChanged(EventId, EventInfo* info) {
    const std::optional<float> ratio = OwnHealthRatio(NamedPlayer(info));
    if (!ratio || !isPlaying) return;
    // Both comparisons with the threshold are strict, so health exactly on it neither starts the
    // overlay nor fades it.
    if (*ratio > HEALTH_RATIO_THRESHOLD) {
        DisappearSmoothly();
    } else if (engine::Mathf::Approximately(*ratio, 0.0f)) {
        StopDisappearing(disappearingRoutine);
    }
}

void CameraCrack::OnTankRespawned(EventId, EventInfo* info) {
    // Only the presence of a ratio matters here: an optional that holds 0.0 still tests true.
    if (OwnHealthRatio(NamedPlayer(info))) Disappear();
}

void CameraCrack::Play() {
    // This must come before `isPlaying` is set, because `StopDisappearing` clears that flag. It
    // also restores the full tint that an earlier fade took away.
    StopDisappearing(disappearingRoutine);
    isPlaying = true;
    if (particleSystem) particleSystem->Play(true);
    // A fade stopped midway never reaches the lines that lower this flag, so it is lowered here;
    // left true, it would make `DisappearSmoothly` return at once.
    isDisappearingSmoothly = false;
}

void CameraCrack::StopAndClear() {
    if (!particleSystem) return;
    particleSystem->Stop(true);
    particleSystem->Clear(true);
}

void CameraCrack::Disappear() {
    if (disappearingRoutine) StopDisappearing(disappearingRoutine);
    StopAndClear();
}

// Without a handle it still clears the particles, restores the tint and marks the overlay stopped,
// so it serves as a general reset.
void CameraCrack::StopDisappearing(std::optional<engine::RoutineHandle> fade) {
    if (fade) {
        StopRoutine(*fade);
        if (fade == disappearingRoutine) disappearingRoutine.reset();
    }
    StopAndClear();
    SetOpacity(1.0f);
    isPlaying = false;
}

void CameraCrack::StopSmoothDisappearing(std::optional<engine::RoutineHandle> fade) {
    if (fade) StopRoutine(*fade);
    SetOpacity(1.0f);
    isDisappearingSmoothly = false;
}

void CameraCrack::DisappearSmoothly() {
    // Health can rise in several events during one fade; without this test each would start it
    // again from full opacity.
    if (isDisappearingSmoothly) return;
    // A finished fade leaves its handle set, since `Disappearing` resets only the flags, so a
    // handle here doesn't mean that a fade is running.
    if (disappearingRoutine) {
        StopRoutine(*disappearingRoutine);
        SetOpacity(1.0f);
        isDisappearingSmoothly = false;
    }
    disappearingRoutine = StartRoutine(Disappearing());
}

engine::Routine CameraCrack::Disappearing() {
    isDisappearingSmoothly = true;
    float opacity = 1.0f;
    while (true) {
        SetOpacity(opacity);
        opacity -= engine::Time::deltaTime() * DISAPPEAING_SPEED;
        co_yield engine::NextFrame{};
        // Tested after the yield, so the last drawn step gets its frame. With a step of 0.25 the
        // overlay is drawn at 1, 0.75, 0.5 and 0.25, then cleared; 0 itself is never set.
        if (opacity <= 0.0f) break;
    }
    StopAndClear();
    isPlaying = false;
    isDisappearingSmoothly = false;
}

void CameraCrack::SetOpacity(float value) {
    const engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    for (const engine::Ref<render::Renderer>& renderer : particleRenderers) {
        if (!renderer) continue;
        if (render::MaterialPtr tinted = TintedMaterial(*renderer)) {
            // The tint moves towards black because black adds nothing under additive blending: at
            // 0.5 a red of 0.8 becomes 0.4, and at 0 the overlay can't be seen.
            tinted->SetColor(COLOR_PROPERTY_KEY, engine::Color::Lerp(black, initialColor, value));
        }
    }
}
