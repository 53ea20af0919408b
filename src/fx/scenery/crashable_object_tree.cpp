/*
 * Breaks a tree by showing its stump, making the tree itself a dynamic rigid body and pushing that
 * near its top, while a timed routine waits to hide it. Awake prepares for this by removing a
 * leftover body and caching the renderer whose bounds give the push point. PrepareFalling is a
 * hook between body setup and push, which the derived class uses to attach a position guard.
 */
#include "src/fx/scenery/crashable_object_tree.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait_instructions.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "src/core/upward_link.h"
#include "src/fx/scenery/falling_object_validation.h"

KR_COMPONENT(CrashableObjectTree, KR_FIELD(stump), KR_FIELD(soundVolume), KR_FIELD(sounds), KR_FIELD(particlePrefabs),
             KR_FIELD(effectPoint), KR_FIELD(objectsToHide), KR_FIELD(componentsToActivate));
KR_DERIVED_COMPONENT(CrashableObjectTreeUG, CrashableObjectTree);

void CrashableObjectTree::Awake() {
    if (auto* body = GetComponent<physics::Rigidbody>()) {
        WarnMissing("Redundant Rigidbody! Deleting it...");
        engine::Object::DestroyImmediate(body);
    }
    renderer = gameObject()->GetComponentInChildren<render::Renderer>(true);
}

void CrashableObjectTree::CrashItself(physics::Collider* collider) {
    if (stump) {
        // If the stump is a child of the tree, this takes it out, so it neither falls with the
        // trunk nor disappears with it.
        beforeCrash.Detach(*stump, transform()->parent());
        stump->gameObject()->SetActive(true);
    }
    // An earlier timer could cut this fall short: after crashes at 0 s and 3 s with a restore
    // between them, the first timer would hide the trunk at 5 s instead of 8 s.
    if (trunkHidingRoutine) StopRoutine(trunkHidingRoutine);
    trunkHidingRoutine = StartRoutine(HideTrunk());

    rigidbody = gameObject()->AddComponent<physics::Rigidbody>();
    rigidbody->SetIsKinematic(false);
    rigidbody->SetCollisionDetectionMode(physics::CollisionDetectionMode::ContinuousDynamic);
    PrepareFalling();

    const engine::Vector3 source =
        collider != nullptr ? collider->transform()->position() : engine::Random::onUnitSphere();
    const engine::Vector3 away = (transform()->position() - source).normalized();
    // Dropping the vertical part shortens the vector, so it is normalised again: (0.6, -0.8, 0)
    // becomes (0.6, 0, 0) and then (1, 0, 0). The random amount alone then sets the strength of
    // the push.
    const engine::Vector3 direction = engine::Vector3{away.x, 0.0f, away.z}.normalized();
    // The maximum corner is level with the top of the bounds, so the push tips the trunk over.
    const engine::Vector3 at = renderer ? renderer->bounds().max() : transform()->position();
    rigidbody->AddForceAtPosition(
        direction * engine::Random::Range(ADDITIONAL_FORCE_AMOUNT_MIN, ADDITIONAL_FORCE_AMOUNT_MAX), at);

    PlayCrashFeedback(soundVolume, sounds, particlePrefabs, effectPoint.Get());
    for (const engine::Ref<engine::GameObject>& hidden : objectsToHide) {
        if (hidden) {
            hidden->SetActive(false);
        } else {
            WarnMissing("Missing objectToHide reference!");
        }
    }
    for (const engine::Ref<engine::Behaviour>& component : componentsToActivate) {
        if (component) {
            component->SetEnabled(true);
        } else {
            WarnMissing("Missing componentToActivate reference!");
        }
    }
}

void CrashableObjectTree::RestoreItself() {
    if (stump) {
        stump->gameObject()->SetActive(false);
        beforeCrash.Reattach(*stump);
    }
    gameObject()->SetActive(true);
    if (rigidbody) rigidbody->SetIsKinematic(false);
}

engine::Routine CrashableObjectTree::HideTrunk() {
    co_yield engine::WaitSeconds{TRUNK_HIDING_DURATION};
    gameObject()->SetActive(false);
}

// CrashItself calls this ahead of the push, so the guard is in place before that force is applied.
void CrashableObjectTreeUG::PrepareFalling() { UpwardLink<FallingObjectValidation>::Get().AddFallingObjectGuard(*gameObject()); }
