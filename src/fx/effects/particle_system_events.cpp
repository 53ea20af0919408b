/*
 * Looks up the particle system on waking, so that it is ready to be announced at the start.
 */
#include "src/fx/effects/particle_system_events.h"

#include "platform/engine/component_registry.h"
#include "platform/render/particle_system.h"

KR_COMPONENT(ParticleSystemEvents);

void ParticleSystemEvents::Awake() { particleSystem = GetComponent<render::ParticleSystem>(); }

void ParticleSystemEvents::Start() { Started.Invoke(particleSystem.Get()); }
