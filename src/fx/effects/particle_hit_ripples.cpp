/*
 * Turns particle collisions into entries of a small fixed array in which w is both the ripple's
 * progress and the mark of a free slot. A collision resets w to 0, and the frame update raises it
 * until the slot is free again.
 */
#include "src/fx/effects/particle_hit_ripples.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

void ParticleHitRipples::Start() {
    renderer = GetComponent<render::Renderer>();
    collisionEvents.clear();
}

void ParticleHitRipples::OnParticleCollision(engine::GameObject& other) {
    ps = other.GetComponent<render::ParticleSystem>();
    target = transform();
    if (!ps || !obj) return;
    render::ParticleCollisions::GetCollisionEvents(*ps, *obj, collisionEvents);
    for (const render::ParticleCollisionEvent& event : collisionEvents) {
        engine::Vector4* ripple = nullptr;
        for (engine::Vector4& slot : array) {
            // Slots taken earlier in this loop are busy at once: five hits in one call with all
            // three slots free fill them with the first three.
            if (slot.w >= 1.0f) {
                ripple = &slot;
                break;
            }
        }
        if (ripple == nullptr) continue;
        const engine::Vector3 from = (event.intersection - target->position()).normalized();
        *ripple = engine::Vector4{from.x, from.y, from.z, 0.0f};
        const engine::Quaternion facing = engine::Quaternion::LookRotation(event.normal);
        OnRippleTaken(event, facing);
        if (hit) {
            hit->transform()->SetPosition(event.intersection);
            hit->transform()->SetRotation(facing);
            hit->Play();
        }
    }
}

void ParticleHitRipples::Update() {
    const float grow = engine::Time::deltaTime() * speed;
    for (engine::Vector4& slot : array) {
        // Growth stops once w reaches or passes 1, hence the test for at least 1 above. At a
        // `speed` of 0.5 a slot is busy for about two seconds.
        if (slot.w < 1.0f) slot.w += grow;
    }
}
