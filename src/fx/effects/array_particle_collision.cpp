/*
 * Lets the base class update first and then uploads the array, so whatever that step changed
 * reaches the material in the same frame; without a renderer only the upload is skipped.
 */
#include "src/fx/effects/array_particle_collision.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/ref_field.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

KR_COMPONENT(Array_Particle_Collision, KR_FIELD(target), KR_FIELD(speed), KR_FIELD(obj), KR_FIELD(hit));

void Array_Particle_Collision::Update() {
    ParticleHitRipples::Update();
    if (!renderer) return;
    if (const render::MaterialPtr material = renderer->material()) material->SetVectorArray("_Array", array);
}
