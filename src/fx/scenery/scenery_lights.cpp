/*
 * Animates lights on the same object: one flashes at intervals, the other swings its range. The
 * flashing light waits for Launch, called from Start when no particle system is set, or else when
 * that system reports its start. Update then raises the intensity, restores it and sets the next
 * flash.
 */
#include "src/fx/scenery/scenery_lights.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/time.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "src/fx/effects/particle_system_events.h"

KR_COMPONENT(ThunderLight, KR_FIELD(maxIntensity), KR_FIELD(interval), KR_FIELD(duration), KR_FIELD(particleSystem));
KR_COMPONENT(PulsingRangeLight, KR_FIELD(minRange), KR_FIELD(maxRange), KR_FIELD(speed));

void ThunderLight::Awake() {
    light = GetComponent<render::Light>();
    ParticleSystemEvents::Started.Add({this, &ThunderLight::OnParticleSystemStarted});
}

void ThunderLight::OnDestroy() { ParticleSystemEvents::Started.Remove({this, &ThunderLight::OnParticleSystemStarted}); }

void ThunderLight::Start() {
    if (!particleSystem) Launch();
}

void ThunderLight::OnParticleSystemStarted(render::ParticleSystem* system) {
    // The event reports other particle systems too, so only the assigned one may launch the light.
    if (particleSystem && system == particleSystem.Get()) Launch();
}

void ThunderLight::Launch() {
    if (!light) return;
    initialIntensity = light->intensity();
    isLightningSet = true;
    isLaunched = true;
    nextLightningTime = engine::Time::time() + interval;
}

void ThunderLight::Update() {
    if (!isLaunched || !light) return;
    const float now = engine::Time::time();
    // Launched at 10 s with an interval of 5 and a duration of 0.2, the light is bright between 15
    // and 15.2 s; the next interval counts from the frame that restores it.
    if (now > nextLightningTime && now < nextLightningTime + duration) {
        light->SetIntensity(maxIntensity);
        isLightningSet = false;
    } else if (!isLightningSet) {
        light->SetIntensity(initialIntensity);
        SetLightningTime();
    }
}

void ThunderLight::SetLightningTime() {
    isLightningSet = true;
    nextLightningTime = engine::Time::time() + interval;
}

void PulsingRangeLight::Awake() { light = GetComponent<render::Light>(); }

void PulsingRangeLight::Update() {
    // With a range from 2 to 6 and a speed of 1, at 5 s the swing has turned back to 3, giving a
    // range of 5.
    if (light) light->SetRange(minRange + engine::Mathf::PingPong(speed * engine::Time::time(), maxRange - minRange));
}
