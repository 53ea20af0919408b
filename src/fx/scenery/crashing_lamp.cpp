/*
 * Fades a particle material by scaling its alpha with a curve over the time since enabling.
 * OnEnable stores the source colour and start time, and Update works out each frame's colour from
 * them.
 */
#include "src/fx/scenery/crashing_lamp.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

KR_COMPONENT(CrashingLamp, KR_FIELD(alphaCurve));

void CrashingLamp::OnEnable() {
    particleSystem = GetComponent<render::ParticleSystem>();
    renderer = particleSystem ? particleSystem->GetComponent<render::Renderer>() : nullptr;
    if (renderer && renderer->material() != nullptr) sourceColor = renderer->material()->GetColor(COLOR_PROPERTY_KEY);
    startTime = engine::Time::time();
}

void CrashingLamp::Update() {
    if (!renderer || renderer->material() == nullptr) return;
    engine::Color glow = sourceColor;
    // Scaling a copy of sourceColor keeps the fade from compounding: alpha 0.8 at a curve value of
    // 0.5 is 0.4, however many frames came before.
    glow.a *= alphaCurve.Evaluate(TimeElapsed());
    renderer->material()->SetColor(COLOR_PROPERTY_KEY, glow);
}

float CrashingLamp::TimeElapsed() const { return engine::Time::time() - startTime; }
