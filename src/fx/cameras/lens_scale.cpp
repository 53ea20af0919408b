/*
 * Turns the distance to a camera into a flare brightness on each update, and does nothing until a
 * camera transform is known.
 */
#include "src/fx/cameras/lens_scale.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/vector3.h"
#include "platform/render/lens_flare.h"
#include "src/fx/cameras/battle_camera.h"

KR_COMPONENT(LensScale, KR_FIELD(nearSize), KR_FIELD(farSize), KR_FIELD(maxDistance), KR_FIELD(cameraTransform));

void LensScale::Awake() { lens = GetComponent<render::LensFlare>(); }

void LensScale::Update() {
    // A transform once found is kept.
    if (!cameraTransform) {
        if (BattleCamera* camera = BattleCamera::Instance()) cameraTransform = camera->CamTransform();
    }
    if (!cameraTransform) return;
    distance = engine::Vector3::Distance(cameraTransform->position(), transform()->position());
    distanceRatio = distance / maxDistance;
    // At 35 of 70 units the ratio is 0.5, giving 0.2425 with the default sizes.
    size = engine::Mathf::Lerp(nearSize, farSize, distanceRatio);
    if (lens) lens->SetBrightness(size);
}
