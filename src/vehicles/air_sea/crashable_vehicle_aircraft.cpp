/*
 * Plays a killed aircraft's crash as a sequence timed from a single start stamp. A kill shows the
 * wreck and starts the clip; each physics step then draws the controlled copy toward the falling
 * body, fires the explosion, tries its sound and at the end restores everything. Restore undoes
 * both the wreck and the smoke, and resets the flags the next crash starts from. The smoke's
 * resting pose is captured in Awake, because a crash moves the smoke under the animated body.
 */
#include "src/vehicles/air_sea/crashable_vehicle_aircraft.h"

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/audio_player_3d.h"
#include "src/fx/audio/sound_events_kit.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "src/fx/scenery/crash_transform_vehicle.h"
#include "src/vehicles/base/vehicle_controller.h"

void CrashableVehicleAircraft::Awake() {
    CrashableVehicleBase::Awake();
    StoreDamageEffectInitials();
}

float CrashableVehicleAircraft::Elapsed() const { return engine::Time::time() - animationStartTime; }

// A missing clip gives 0, which puts every threshold in the past: the first physics step of the
// crash explodes without sound and restores at once. With a 10 s clip the explosion comes at 7 s,
// the sound may start until 8.5 s and the wreck goes back at 9.5 s.
float CrashableVehicleAircraft::ClipLength() const {
    const engine::Animation* clip = animation.Get();
    return clip != nullptr && clip->clip() != nullptr ? clip->clip()->length() : 0.0f;
}

void CrashableVehicleAircraft::OnTankKilled(EventId /*id*/, EventInfo* info) {
    if (NamesThisVehicle(info, "a kill (504)") && crashObject) Crash();
}

void CrashableVehicleAircraft::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) { Restore(); }

void CrashableVehicleAircraft::Crash() {
    MoveDamageEffect();
    ShowWreck();
    if (engine::Animation* clip = animation.Get()) {
        if (clip->clip() != nullptr) {
            if (engine::AnimationState* state = (*clip)[clip->clip()->name()]) state->SetSpeed(ANIMATION_SPEED);
        }
        clip->Play();
    }
    animationStartTime = engine::Time::time();
    VehicleController* vehicle = vehicleController.Get();
    // Sampled once, so the copy chases the body at the speed it had at the kill. Without a
    // controller the speed is 0 and the chase moves nothing.
    lastVehicleSpeed = vehicle != nullptr ? vehicle->CurrentSpeed() : 0.0f;
    isCrashStarted = true;
}

void CrashableVehicleAircraft::FixedUpdate() {
    if (!isCrashStarted) return;
    const engine::Transform* body = animatedBody.Get();
    if (body != nullptr && IsControlledHere()) {
        engine::Transform* vehicle = vehicleController->transform();
        // MoveTowards never overshoots: at speed 50 and a 0.02 s step the copy covers at most 1
        // unit, and stops on the body if it is nearer than that.
        vehicle->SetPosition(engine::Vector3::MoveTowards(vehicle->position(), body->position(),
                                                          lastVehicleSpeed * engine::Time::fixedDeltaTime()));
    }
    if (IsRequireExplosion()) {
        if (explosionPrefab != nullptr && body != nullptr) {
            EffectPoolDispatcher::GetFromPool(explosionPrefab, body->position(), engine::Quaternion::identity(), false,
                                              nullptr, false);
        }
        // Set even when there is no prefab or body, so the explosion is tried once per crash and
        // the sound below can still start, in this same step if the time allows.
        isExploded = true;
    }
    if (isExploded && IsCanPlayingSound()) PlayExplosionSound();
    if (IsPlayingAnimation()) return;
    // Restore clears isCrashStarted, so the steps after this one return early and the notice below
    // is sent once.
    Restore();
    if (IsOwnVehicle()) SendDeathAnimationDone();
}

// Also called when no crash is running, since OnMainTankAppeared does not check, so each step here
// has to bear being repeated.
void CrashableVehicleAircraft::Restore() {
    isCanPlayingSound = true;
    isCrashStarted = false;
    isExploded = false;
    if (engine::Animation* clip = animation.Get()) clip->Stop();
    PutWreckBack();
    RestoreDamageEffect();
}

void CrashableVehicleAircraft::StoreDamageEffectInitials() {
    if (engine::Transform* effect = damageEffect.Get()) {
        damageEffectInitialLocalPosition = effect->localPosition();
        damageEffectInitialLocalRotation = effect->localRotation();
        damageEffectInitialScale = effect->localScale();
        damageEffectInitialParent = effect->parent();
    }
    effectsRenderers.clear();
    if (const CrashTransformVehicle* wreck = crashObject.Get()) {
        // The argument includes inactive children, which matters because the wreck may be hidden
        // while its renderers are collected.
        for (render::Renderer* renderer : wreck->gameObject()->GetComponentsInChildren<render::Renderer>(true)) {
            effectsRenderers.emplace_back(renderer);
        }
    }
}

void CrashableVehicleAircraft::MoveDamageEffect() {
    engine::Transform* body = animatedBody.Get();
    if (body == nullptr) return;
    // Recorded at the first crash only. The clip leaves the body displaced, so later crashes must
    // start from this first pose and not from wherever the last one ended.
    if (!isAnimatedBodyStored) {
        animatedBodyInitialLocalPosition = body->localPosition();
        animatedBodyInitialLocalRotation = body->localRotation();
        animatedBodyInitialScale = body->localScale();
        isAnimatedBodyStored = true;
    }
    body->SetLocalPosition(animatedBodyInitialLocalPosition);
    body->SetLocalRotation(animatedBodyInitialLocalRotation);
    body->SetLocalScale(animatedBodyInitialScale);
    // Keeps the world pose, so the smoke does not jump when it changes parent; RestoreDamageEffect
    // later writes the stored local pose back.
    if (engine::Transform* effect = damageEffect.Get()) effect->SetParent(body, true);
    SetEffectsRenderers(true);
}

void CrashableVehicleAircraft::RestoreDamageEffect() {
    if (engine::Transform* effect = damageEffect.Get()) {
        engine::Transform* parent = damageEffectInitialParent.Get();
        effect->SetParent(parent, false);
        effect->SetLocalPosition(damageEffectInitialLocalPosition);
        effect->SetLocalRotation(damageEffectInitialLocalRotation);
        effect->SetLocalScale(damageEffectInitialScale);
        // The layer comes from the root of the original parent and reaches the effect and its
        // direct children, not deeper ones. With no parent the layers stay as they are.
        if (parent != nullptr) {
            const int layer = parent->root()->gameObject()->layer();
            effect->gameObject()->SetLayer(layer);
            for (int i = 0; i < effect->childCount(); ++i) effect->GetChild(i)->gameObject()->SetLayer(layer);
        }
    }
    SetEffectsRenderers(false);
}

void CrashableVehicleAircraft::SetEffectsRenderers(bool enabled) {
    for (const auto& renderer : effectsRenderers) {
        if (render::Renderer* live = renderer.Get()) live->SetEnabled(enabled);
    }
}

void CrashableVehicleAircraft::PlayExplosionSound() {
    // Cleared before the data check, so a missing sound collection is not tried again on every
    // step.
    isCanPlayingSound = false;
    if (crashSoundData == nullptr) return;
    AudioPlayer3d player = AudioDispatcher::Player3d(animatedBody.Get());
    SoundEventsKit kit = crashSoundData->Kit(SoundsCollectionEnum::Explosion);
    player.Play(kit.Auto(SoundEventsEnum::Default, Kroval::ObjectEnum::Unknown, 0.0f), engine::Time::time());
}

KR_DERIVED_COMPONENT(CrashableVehicleAircraft, CrashableVehicleBase, KR_FIELD(animation), KR_FIELD(animatedBody),
                     KR_FIELD(damageEffect), KR_FIELD(explosionPrefab), KR_FIELD(crashSoundData));
