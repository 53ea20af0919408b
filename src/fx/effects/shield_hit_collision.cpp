/*
 * Places and plays a copy of hitShield at a hit, turned to the facing the caller supplies. With no
 * template or no copy it does nothing; a copy without a particle system is still placed, just not
 * played.
 */
#include "src/fx/effects/shield_hit_collision.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/transform.h"
#include "platform/render/particle_system.h"

KR_COMPONENT(test_Shield_Hit_Collision, KR_FIELD(target), KR_FIELD(speed), KR_FIELD(obj), KR_FIELD(hit),
             KR_FIELD(hitShield));

void test_Shield_Hit_Collision::OnRippleTaken(const render::ParticleCollisionEvent& event, engine::Quaternion facing) {
    if (hitShield == nullptr) return;
    engine::GameObject* copy = engine::Instantiate(*hitShield, transform()->position(), transform()->rotation());
    if (copy == nullptr) return;
    copy->transform()->SetPosition(event.intersection);
    copy->transform()->SetRotation(facing);
    if (auto* system = copy->GetComponent<render::ParticleSystem>()) system->Play();
}
