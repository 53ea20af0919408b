/*
 * Adds lamps to the base controller's effects. Start records the lamps' original colours, and
 * Update scales from those records each frame instead of from the current colour, so the factors
 * do not build up. Tail lamps follow how hard the vehicle drives backward; each headlamp cone is
 * cut short where a ray along it meets an obstacle. Values that have not changed are skipped to
 * spare material and gradient writes.
 */
#include "src/fx/effects/vehicle_effects_controller_ug.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "src/core/help_tools.h"
#include "src/fx/fx_vehicle.h"
#include "src/fx/scenery/map.h"

KR_DERIVED_COMPONENT(VehicleEffectsControllerUG, VehicleEffectsControllerLK, KR_FIELD(headlampVolumeLeft),
                     KR_FIELD(headlampVolumeRight), KR_FIELD(headlampVolumeTurret), KR_FIELD(tailLampsLeft),
                     KR_FIELD(tailLampsRight));

namespace {

// Differences up to about this size count as no change.
constexpr float kSameValue = 1e-6f;

void SetObjectActive(render::ParticleSystem* system, bool active) {
    if (system != nullptr) system->gameObject()->SetActive(active);
}

render::Renderer* RendererOf(render::ParticleSystem* system) {
    return system != nullptr ? system->GetComponent<render::Renderer>() : nullptr;
}

void SetTint(render::Renderer* renderer, engine::Color color) {
    if (renderer == nullptr) return;
    if (const render::MaterialPtr& material = renderer->material()) {
        material->SetColor(VehicleEffectsControllerUG::COLOR_PROPERTY_KEY, color);
    }
}

}  // namespace

// The base Start comes first because it finds the vehicle that DriveValue reads.
void VehicleEffectsControllerUG::Start() {
    VehicleEffectsControllerLK::Start();
    // Decided once: Update skips the headlamps for good if the map is not dark or the quality is
    // too low now.
    headLampEnabled = Map::IsDark() && IsNormalQuality();
    tailLampsRendererLeft = RendererOf(tailLampsLeft.Get());
    tailLampsRendererRight = RendererOf(tailLampsRight.Get());
    // The left cone's colour serves all three cones, and likewise the left tail lamp's colour
    // serves both tail lamps.
    if (const render::ParticleSystem* left = headlampVolumeLeft.Get()) headLampStartSourceColor = left->startColor();
    if (render::Renderer* left = tailLampsRendererLeft.Get()) {
        if (const render::MaterialPtr& material = left->material()) {
            tailLampSourceColor = material->GetColor(COLOR_PROPERTY_KEY);
        }
    }
    SetObjectActive(headlampVolumeLeft.Get(), headLampEnabled);
    SetObjectActive(headlampVolumeRight.Get(), headLampEnabled);
    SetObjectActive(headlampVolumeTurret.Get(), headLampEnabled);
}

void VehicleEffectsControllerUG::Update() {
    UpdateTailLamps();
    if (!headLampEnabled) return;
    UpdateHeadLamp(headlampVolumeLeft.Get(), lastAlphaKeyTimeLeft);
    UpdateHeadLamp(headlampVolumeRight.Get(), lastAlphaKeyTimeRight);
    UpdateHeadLamp(headlampVolumeTurret.Get(), lastAlphaKeyTimeTurret);
}

// Gives the drive as a signed share, negative for backward. A vehicle that is not the player's own
// is judged by speed: -5 with a maximum of 20 gives -0.25.
float VehicleEffectsControllerUG::DriveValue() const {
    if (vehicleController == nullptr) return 0.0f;
    if (vehicleController->IsMine()) return vehicleController->YAxisControl();
    const float maxSpeed = vehicleController->MaxSpeed();
    // Written as a negation so that a NaN maximum is caught along with zero and below.
    if (!(maxSpeed > 0.0f)) return 0.0f;
    return engine::Mathf::Clamp(vehicleController->CurrentSpeed() / maxSpeed, -1.0f, 1.0f);
}

void VehicleEffectsControllerUG::UpdateTailLamps() {
    // Negating and clamping leaves forward drive and standstill at the minimum; -0.25 lies a
    // quarter of the way to the maximum.
    const float target = engine::Mathf::Lerp(MIN_TAIL_ALPHA_MILTIPLIER, MAX_TAIL_ALPHA_MILTIPLIER,
                                             engine::Mathf::Clamp01(-DriveValue()));
    if (HelpTools::Approximately(currentAlphaMultiplier, target, kSameValue)) return;
    // MoveTowards does not overshoot, so the multiplier settles on the target and the test above
    // then ends the writes.
    currentAlphaMultiplier = engine::Mathf::MoveTowards(currentAlphaMultiplier, target,
                                                        TAIL_ALPHA_SMOOTHING * engine::Time::deltaTime());
    engine::Color color = tailLampSourceColor;
    color.a *= currentAlphaMultiplier;
    SetTint(tailLampsRendererLeft.Get(), color);
    SetTint(tailLampsRendererRight.Get(), color);
}

// The last cut is passed by reference because each cone remembers its own.
void VehicleEffectsControllerUG::UpdateHeadLamp(render::ParticleSystem* cone, float& lastAlphaKeyTime) {
    if (cone == nullptr) return;
    const engine::Transform* probe = cone->transform();
    physics::RaycastHit hit;
    // Stays 1, the full length, when the ray hits nothing; a hit at a quarter of the probe length
    // gives 0.25.
    float t = 1.0f;
    if (physics::Physics::Raycast(probe->position(), probe->forward(), hit, HEAD_LAMP_PROBE_LENGTH)) {
        t = engine::Mathf::Clamp01(hit.distance / HEAD_LAMP_PROBE_LENGTH);
    }
    if (HelpTools::Approximately(t, lastAlphaKeyTime, kSameValue)) return;

    const engine::Gradient& current = cone->colorOverLifetime();
    std::array<engine::GradientAlphaKey, engine::Gradient::kMaxKeys> alphaKeys{};
    const auto sourceKeys = current.alphaKeys();
    for (size_t i = 0; i < sourceKeys.size(); ++i) {
        alphaKeys[i] = sourceKeys[i];
        // Only keys with zero alpha move, which is where the cone fades out. With keys of alpha 1
        // at time 0 and alpha 0 at time 1, a t of 0.25 brings the second to 0.25. Its alpha stays
        // zero, so it is found again at the next change.
        if (HelpTools::Approximately(alphaKeys[i].alpha, 0.0f, kSameValue)) alphaKeys[i].time = t;
    }
    engine::Gradient cut = current;
    // The array has room for the most keys a gradient can hold; the span passes on just those
    // copied.
    cut.SetKeys(current.colorKeys(), std::span<const engine::GradientAlphaKey>(alphaKeys.data(), sourceKeys.size()));
    cone->SetColorOverLifetime(cut);
    lastAlphaKeyTime = t;

    engine::Color start = headLampStartSourceColor;
    // The multiplier goes from MAX at t 0 to MIN at t 1, so the start alpha changes along with the
    // cone's length.
    start.a *= engine::Mathf::Lerp(MAX_HEAD_ALPHA_MILTIPLIER, MIN_HEAD_ALPHA_MILTIPLIER, t);
    cone->SetStartColor(start);
}
