/*
 * Carries one grenade from its making to its explosion. Init comes first: it stores the aim,
 * trigger radius and mask and keeps the object inactive. Throw then activates it, gives it a
 * single velocity push and sets the arming time. From there physics flies it, and trigger contacts
 * lead through TryExplode to the launcher's damage, the effects and the object's destruction.
 */
#include "src/weapons/grenade.h"

#include <span>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "src/core/collection_extensions.h"
#include "src/core/misc_tools.h"
#include "src/data/records/consumable_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/grenade_launcher.h"

KR_COMPONENT(Grenade, KR_FIELD(explosionEffect), KR_FIELD(explosionSounds), KR_FIELD(speed));

void Grenade::Awake() {
    rigidbody = gameObject()->GetComponent<physics::Rigidbody>();
    // A fast grenade must not pass through thin colliders.
    if (rigidbody) rigidbody->SetCollisionDetectionMode(physics::CollisionDetectionMode::ContinuousDynamic);
}

void Grenade::Init(GrenadeLauncher& owner, const ConsumableInfo& consumable, engine::Vector3 aim) {
    gameObject()->SetActive(false);
    launcher = &owner;
    aimPosition = aim;
    // The true asks for inactive objects too; it is needed because the grenade has just been
    // switched off.
    sphereCollider = gameObject()->GetComponentInChildren<physics::SphereCollider>(true);
    if (sphereCollider) sphereCollider->SetRadius(consumable.activationRadius);
    // With no owner the mask stays 0, and CheckExplosion then refuses every collider.
    if (const VehicleController* vehicle = owner.Owner()) {
        hitMask = MiscTools::ExcludeLayerFromMask(vehicle->HitMask(), vehicle->OwnLayer());
    }
}

void Grenade::Throw(engine::Vector3 from, engine::Quaternion rotation, float activationDuration) {
    transform()->SetPosition(from);
    transform()->SetRotation(rotation);
    gameObject()->SetActive(true);
    const float flightTime = engine::Vector3::Distance(from, aimPosition) / speed;
    // A grenade thrown at its own position just drops.
    if (rigidbody && flightTime > 0.0f) {
        rigidbody->AddForce(CalculateThrowForce(from, aimPosition, flightTime), physics::ForceMode::VelocityChange);
    }
    activationTime = engine::Time::time() + activationDuration;
}

// timeToTarget must be above zero, as both parts divide by it. For a target 100 away at equal
// height, 2 seconds and gravity 9.81, the horizontal speed is 50 and the upward speed 9.81, which
// gravity has used up at mid-flight, after 1 second.
engine::Vector3 Grenade::CalculateThrowForce(engine::Vector3 origin, engine::Vector3 target, float timeToTarget) {
    const engine::Vector3 toTarget = target - origin;
    const engine::Vector3 horizontal{toTarget.x, 0.0f, toTarget.z};
    const float gravity = physics::Physics::gravity().magnitude();
    engine::Vector3 velocity = horizontal.normalized() * (horizontal.magnitude() / timeToTarget);
    velocity.y = toTarget.y / timeToTarget + 0.5f * gravity * timeToTarget;
    return velocity;
}

// Stay contacts come here as well as enter contacts, so a collider already inside the sphere when
// arming ends still sets the grenade off.
bool Grenade::CheckExplosion(const physics::Collider& other) const {
    return engine::Time::time() > activationTime && !isExploded && (hitMask & (1 << other.gameObject()->layer())) != 0;
}

void Grenade::TryExplode(physics::Collider& other) {
    if (!CheckExplosion(other)) return;
    // The launcher reads this grenade's position and strikes it from its list, so it is told
    // before Explode destroys the object.
    if (launcher) launcher->SendDamage(other, *this);
    Explode();
}

void Grenade::Explode() {
    isExploded = true;
    PlayEffects();
    engine::Object::Destroy(gameObject());
}

void Grenade::PlayEffects() {
    const engine::Vector3 at = transform()->position();
    if (explosionEffect != nullptr) {
        EffectPoolDispatcher::GetFromPool(explosionEffect, at, engine::Quaternion::identity(), false, nullptr, false);
    }
    if (audio::AudioClipPtr clip =
            CollectionExtensions::GetRandomItemOrDefault(std::span<const audio::AudioClipPtr>(explosionSounds))) {
        AudioDispatcher::PlayClipAtPosition(clip, at, nullptr);
    }
}
