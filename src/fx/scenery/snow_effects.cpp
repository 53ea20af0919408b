/*
 * Steers snow effects by the direction of view. SnowMover fixes its effect direction at the start
 * and then places itself afresh from the target each frame, so no error builds up. The snow box
 * derives its size from the main camera's heading, and the last component watches a renderer being
 * switched off and on.
 */
#include "src/fx/scenery/snow_effects.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

KR_COMPONENT(SnowMover, KR_FIELD(targetTransform), KR_FIELD(effectDirectTransform), KR_FIELD(yDistance),
             KR_FIELD(maxShiftDistance), KR_FIELD(angleFrame));
KR_COMPONENT(ZK_Environment_White_poligon_Snow, KR_FIELD(boxShape), KR_FIELD(maxScale), KR_FIELD(minScale));
KR_COMPONENT(ZK_Respawn_Test, KR_FIELD(BodyRenderer));

namespace {

// Drops the height, so looking up or down does not change the angle between headings.
engine::Vector3 Flat(engine::Vector3 v) { return engine::Vector3{v.x, 0.0f, v.z}.normalized(); }

}  // namespace

void SnowMover::Start() {
    // Measured once, before Update starts moving this transform; measured later, the direction
    // would change with the shift itself.
    if (effectDirectTransform) effectDirect = Flat(effectDirectTransform->position() - transform()->position());
}

void SnowMover::Update() {
    if (!targetTransform) return;
    targetDirect = Flat(targetTransform->forward());
    const float angle = engine::Mathf::Clamp(engine::Vector3::Angle(targetDirect, effectDirect), angleFrame.x, angleFrame.y);
    const float span = angleFrame.y - angleFrame.x;
    // Falls from 1 at `angleFrame.x` to 0 at `angleFrame.y`. With a frame of 0 to 90, an angle of
    // 30 gives 0.67, a shift of about 6.7 out of 10. An empty frame gives no shift instead of
    // dividing by zero.
    const float k = span != 0.0f ? (angleFrame.y - angle) / span : 0.0f;
    const engine::Vector3 target = targetTransform->position();
    transform()->SetPosition(engine::Vector3{target.x, target.y + yDistance, target.z} +
                             effectDirect * k * maxShiftDistance);
}

void ZK_Environment_White_poligon_Snow::Start() {
    particleSystem = GetComponent<render::ParticleSystem>();
    if (particleSystem) particleSystem->SetShapeType(boxShape);
}

void ZK_Environment_White_poligon_Snow::Update() {
    const render::Camera* camera = render::Camera::main();
    if (camera == nullptr) return;
    const float h = camera->transform()->eulerAngles().y;
    EmitterScaleDifference = maxScale - minScale;
    engine::Vector3 box = minScale;
    // Full size at heading 0, shrinking evenly to `minScale` at 90 and growing back from 270 to
    // 360: 45 and 315 both give the halfway size. Headings in between keep `minScale`.
    if (h <= 90.0f) {
        box = minScale + EmitterScaleDifference / 90.0f * (90.0f - h);
    } else if (h >= 270.0f) {
        box = minScale + EmitterScaleDifference / 90.0f * (h - 270.0f);
    }
    boxSize = box;
    if (particleSystem) particleSystem->SetShapeScale(box);
    DebbugES = box;
}

void ZK_Respawn_Test::Start() { _ps = GetComponent<render::ParticleSystem>(); }

void ZK_Respawn_Test::Update() {
    if (!BodyRenderer) return;
    // `flag` remembers that the body was hidden, so the effect plays once per reappearance and not
    // for a body visible from the start.
    if (!BodyRenderer->enabled()) {
        flag = 1;
    } else if (flag == 1) {
        flag = 0;
        if (_ps) _ps->Play();
    }
}
