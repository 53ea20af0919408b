/*
 * Turns plain scenery into breakable scenery at run time. For each direct child, it adds the crash
 * component, then builds a trigger and an effect point beneath that child, and last links the
 * three together.
 */
#include "src/fx/scenery/set_crash_build.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/render/renderer.h"
#include "src/fx/scenery/crash_trigger_base.h"
#include "src/fx/scenery/crashable_object_disappear.h"

KR_COMPONENT(setCrashBuild, KR_FIELD(particlePrefabsSet), KR_FIELD(SetCrash));

void setCrashBuild::Update() {
    if (!SetCrash) return;
    SetCrash = false;
    // Convert parents its new objects to the child and not to this transform, so the child count
    // stays fixed during the loop.
    for (int i = 0; i < transform()->childCount(); ++i) Convert(*transform()->GetChild(i));
}

void setCrashBuild::Convert(engine::Transform& child) {
    auto* crashable = child.gameObject()->AddComponent<CrashableMaterialReplace>();

    engine::GameObject* trigger = engine::GameObject::Create("trigger");
    auto* box = trigger->AddComponent<physics::BoxCollider>();
    auto* trap = trigger->AddComponent<CrashTriggerCollision>();
    const auto* mesh = child.gameObject()->GetComponent<render::MeshRenderer>();
    // Without a mesh renderer the box keeps its default size.
    if (mesh != nullptr) box->SetSize(mesh->bounds().size());
    box->SetIsTrigger(true);
    trigger->transform()->SetParent(&child, true);
    // Set after parenting, since a local position is measured from the parent.
    trigger->transform()->SetLocalPosition(engine::Vector3::zero());

    engine::GameObject* effectPoint = engine::GameObject::Create("effect_point");
    effectPoint->transform()->SetParent(&child, true);
    effectPoint->transform()->SetLocalPosition(engine::Vector3::zero());

    crashable->effectPoint = effectPoint->transform();
    crashable->crashMaterial = crashMaterialSet;
    crashable->particlePrefabs = particlePrefabsSet;
    // Looks the target up by its base type, so the crash component must already be on the child.
    trap->crashableObjects = {child.gameObject()->GetComponent<CrashableObjectBase>()};
}
