/*
 * Remembers the particle systems found on waking with their start colors, then tints or fades them
 * together. Systems added later are not included, and destroyed ones are passed over.
 */
#include "src/fx/effects/particle_system_wrapper.h"

#include "platform/engine/component_registry.h"
#include "platform/render/particle_system.h"

KR_COMPONENT(ParticleSystemWrapper);

void ParticleSystemWrapper::Awake() {
    const std::vector<render::ParticleSystem*> systems =
        gameObject()->GetComponentsInChildren<render::ParticleSystem>();
    children.clear();
    children.reserve(systems.size());
    for (render::ParticleSystem* system : systems) children.push_back({system, system->startColor()});
}

void ParticleSystemWrapper::SetChildrenAlpha(float value) {
    for (const ParticleSystemChild& child : children) {
        render::ParticleSystem* system = child.ParticleSystem.Get();
        if (system == nullptr) continue;
        engine::Color color = system->startColor();
        // Scales the remembered alpha, not the current one, so repeated calls do not add up: 0.8
        // at a value of 0.5 gives 0.4 each time.
        color.a = child.InitialColor.a * value;
        system->SetStartColor(color);
    }
}

// Replaces alpha as well, but the remembered colors stay, so a later fade starts from the first
// alpha again.
void ParticleSystemWrapper::SetChildrenColor(engine::Color color) {
    for (const ParticleSystemChild& child : children) {
        if (render::ParticleSystem* system = child.ParticleSystem.Get()) system->SetStartColor(color);
    }
}
