/*
 * Looks up the battle camera once at start, then compares distances every frame and sets all
 * listed objects alike.
 */
#include "src/fx/effects/fx_distance_activator.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/vector3.h"
#include "src/fx/cameras/battle_camera.h"

KR_COMPONENT(FX_DistanceActivator, KR_FIELD(obj), KR_FIELD(distance));

void FX_DistanceActivator::Start() {
    if (BattleCamera* camera = BattleCamera::Instance()) {
        _cameraTransform = camera->CamTransform();
        cameraFlag = true;
    }
}

void FX_DistanceActivator::Update() {
    if (!cameraFlag || !_cameraTransform) return;
    // The limit itself counts as far: with a distance of 30, objects are on at 29.9 and off at 30.
    const bool near = engine::Vector3::Distance(_cameraTransform->position(), transform()->position()) < distance;
    for (const engine::Ref<engine::GameObject>& object : obj) {
        if (object) object->SetActive(near);
    }
}
