/*
 * Works out the color anew each frame from the time since the start, so the frame rate does not
 * change the fade.
 */
#include "src/fx/effects/opacity_shield.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/time.h"
#include "platform/render/renderer.h"

KR_COMPONENT(OpacityShield, KR_FIELD(speed), KR_FIELD(lerpedColor));

void OpacityShield::Start() {
    startTime = engine::Time::time();
    if (auto* renderer = GetComponent<render::Renderer>()) mat = renderer->material();
}

void OpacityShield::Update() {
    // With `speed` at 0.5 the color is halfway after one second and black after two.
    timeSpeed = (engine::Time::time() - startTime) * speed;
    lerpedColor = engine::Color::Lerp(engine::Color::white(), engine::Color::black(), timeSpeed);
    if (mat != nullptr) mat->SetColor("_TintColor", lerpedColor);
}
