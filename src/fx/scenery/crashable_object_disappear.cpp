/*
 * Two ways to break without a replacement object: one deactivates its game object, the other
 * changes the material on its renderer. Both end with the shared feedback helper and ignore the
 * collider.
 */
#include "src/fx/scenery/crashable_object_disappear.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref_field.h"
#include "platform/render/renderer.h"

KR_COMPONENT(CrashableObjectDisappear, KR_FIELD(soundVolume), KR_FIELD(sounds), KR_FIELD(particlePrefabs),
             KR_FIELD(effectPoint));
KR_COMPONENT(CrashableMaterialReplace, KR_FIELD(soundVolume), KR_FIELD(sounds),
             KR_FIELD(particlePrefabs), KR_FIELD(effectPoint));

void CrashableObjectDisappear::CrashItself(physics::Collider*) {
    gameObject()->SetActive(false);
    // The helper reads transforms and hands sound and effects to the dispatchers, so it can follow
    // the deactivation.
    PlayCrashFeedback(soundVolume, sounds, particlePrefabs, effectPoint.Get());
}

void CrashableObjectDisappear::RestoreItself() { gameObject()->SetActive(true); }

void CrashableMaterialReplace::CrashItself(physics::Collider*) {
    // Without a renderer the change is skipped, yet the feedback still plays.
    if (auto* renderer = GetComponent<render::Renderer>()) renderer->SetSharedMaterial(crashMaterial);
    PlayCrashFeedback(soundVolume, sounds, particlePrefabs, effectPoint.Get());
}

void CrashableMaterialReplace::RestoreItself() { gameObject()->SetActive(true); }
