#include "src/fx/effects/shield_hit_collision.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

KR_COMPONENT(test_Shield_Hit_Collision, KR_FIELD(target), KR_FIELD(speed), KR_FIELD(obj), KR_FIELD(hit),
             KR_FIELD(hitShield));

void test_Shield_Hit_Collision::Start() {
    renderer = GetComponent<render::Renderer>();
    collisionEvents.clear();
}

void test_Shield_Hit_Collision::OnParticleCollision(engine::GameObject& other) {
    ps = other.GetComponent<render::ParticleSystem>();
    target = transform();
    if (!ps || !obj) return;
    render::ParticleCollisions::GetCollisionEvents(*ps, *obj, collisionEvents);
    for (const render::ParticleCollisionEvent& event : collisionEvents) {
        engine::Vector4* ripple = nullptr;
        for (engine::Vector4& slot : array) {
            if (slot.w >= 1.0f) {
                ripple = &slot;
                break;
            }
        }
        if (ripple == nullptr) continue;
        const engine::Vector3 from = (event.intersection - target->position()).normalized();
        *ripple = engine::Vector4{from.x, from.y, from.z, 0.0f};
        const engine::Quaternion facing = engine::Quaternion::LookRotation(event.normal);
        if (hitShield != nullptr) {
            engine::GameObject* copy = engine::Instantiate(*hitShield, transform()->position(), transform()->rotation());
            if (copy != nullptr) {
                copy->transform()->SetPosition(event.intersection);
                copy->transform()->SetRotation(facing);
                if (auto* system = copy->GetComponent<render::ParticleSystem>()) system->Play();
            }
        }
        if (hit) {
            hit->transform()->SetPosition(event.intersection);
            hit->transform()->SetRotation(facing);
            hit->Play();
        }
    }
}

void test_Shield_Hit_Collision::Update() {
    const float grow = engine::Time::deltaTime() * speed;
    for (engine::Vector4& slot : array) {
        if (slot.w < 1.0f) slot.w += grow;
    }
}
