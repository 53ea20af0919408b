// Which colliders, bodies and wheels are in the world, and the shapes they bring.
#include "platform/physics/physics_world.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_bullet.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace physics {

namespace {

// The nearest Rigidbody on the object or above it, whether or not it is in the world.
Rigidbody* NearestBody(const engine::GameObject& object) {
    // The object itself comes first, so a Rigidbody beside the collider wins over one further up.
    for (engine::Transform* at = object.transform(); at != nullptr; at = at->parent()) {
        if (auto* body = at->gameObject()->GetComponent<Rigidbody>()) return body;
    }
    return nullptr;
}

}  // namespace

// Puts the collider into its nearest body, or makes it a static object when there is none or that
// body is not in the world yet; AddBody gathers it when the body arrives.
void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.m_inWorld) return;
    // The shape outlives a removal and is used again; RefreshCollider drops it. If none can be
    // made, the collider stays out and a later call tries again.
    if (!collider.m_shape) {
        collider.m_shape = collider.MakeShape();
        if (!collider.m_shape) return;
        collider.m_shape->setUserPointer(&collider);
    }
    Rigidbody* body = NearestBody(*collider.gameObject());
    if (body != nullptr && !collider.convex()) {
        engine::Debug::LogError(fmt::format("{0} '{1}': a triangle mesh or heightfield cannot be part of a body; left out of the world",
                                            collider.ClassName(), collider.name()));
        return;
    }
    collider.m_inWorld = true;
    if (body != nullptr && body->m_inWorld) {
        collider.m_body = body;
        body->m_colliders.push_back(&collider);
        // Returns at once while m_building is set, as in AddBody, which rebuilds once at the end.
        RebuildBody(*body);
    } else {
        AddStaticObject(collider);
    }
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (!collider.m_inWorld) return;
    DropPairsOf(collider);
    collider.m_inWorld = false;
    if (Rigidbody* body = collider.m_body) {
        collider.m_body = nullptr;
        collider.m_childIndex = -1;
        body->m_colliders.erase(std::find(body->m_colliders.begin(), body->m_colliders.end(), &collider));
        RebuildBody(*body);
    } else {
        RemoveStaticObject(collider);
    }
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
    if (!collider.m_inWorld) return;
    // Taken out first, so that no Bullet object still points at the shape when it is freed. The
    // pairs are dropped too, so a touch that persists is reported as a new enter.
    RemoveCollider(collider);
    collider.m_shape.reset();
    AddCollider(collider);
}

void PhysicsWorld::AddStaticObject(Collider& collider) {
    collider.m_static = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.m_static;
    object.setCollisionShape(collider.m_shape.get());
    object.setUserPointer(&collider);
    object.setUserIndex(kOwnerStaticCollider);
    int flags = object.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
    if (collider.m_isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setUserIndex2(collider.m_isTrigger ? kHoldsTrigger : 0);
    // Placed before it is added, because Bullet computes the broadphase box from the transform at
    // that moment. The mask then leaves out other static objects.
    PlaceStatic(collider);
    m_bullet->world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                                       btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    collider.m_staticSlot = static_cast<int>(m_statics.size());
    m_statics.push_back(&collider);
}

void PhysicsWorld::PlaceStatic(Collider& collider) {
    collider.m_placedPosition = collider.transform()->position();
    collider.m_placedRotation = collider.transform()->rotation();
    collider.m_static->setWorldTransform(ShapeFrame(collider));
}

void PhysicsWorld::RemoveStaticObject(Collider& collider) {
    if (!collider.m_static) return;
    m_bullet->world.removeCollisionObject(collider.m_static.get());
    const int slot = collider.m_staticSlot;
    if (slot >= 0 && slot < static_cast<int>(m_statics.size())) {
        // The last entry fills the gap: removing slot 0 of A, B, C leaves C, B, and C's slot
        // becomes 0. The last entry itself is assigned to itself, so the -1 below must come
        // afterwards.
        m_statics[static_cast<size_t>(slot)] = m_statics.back();
        m_statics[static_cast<size_t>(slot)]->m_staticSlot = slot;
        m_statics.pop_back();
    }
    collider.m_staticSlot = -1;
    collider.m_static.reset();
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.m_inWorld) return;
    body.m_compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(body.m_mass, nullptr, &m_bullet->emptyShape);
    body.m_body = std::make_unique<btRigidBody>(info);
    body.m_body->setUserPointer(&body);
    body.m_body->setUserIndex(kOwnerBody);
    // Set before the colliders are gathered, since AddCollider attaches only to a body that is in
    // the world.
    body.m_inWorld = true;
    body.m_slot = static_cast<int>(m_bodies.size());
    m_bodies.push_back(&body);

    // Colliders below that have no nearer body move from where they were into this one.
    body.m_building = true;
    for (Collider* collider : body.gameObject()->GetComponentsInChildren<Collider>()) {
        if (!collider->isActiveAndEnabled() || NearestBody(*collider->gameObject()) != &body) continue;
        // Takes it out of the static list or of a body further up. A triangle mesh or heightfield
        // is then refused by AddCollider with an error and stays out.
        RemoveCollider(*collider);
        AddCollider(*collider);
    }
    for (WheelCollider* wheel : body.gameObject()->GetComponentsInChildren<WheelCollider>()) {
        if (wheel->isActiveAndEnabled()) wheel->AttachBody();
    }
    body.m_building = false;
    const engine::Transform* own = body.transform();
    body.m_writtenPosition = own->position();
    body.m_writtenRotation = own->rotation();
    // m_building must be off by now, or this would return at once and the body would not reach the
    // Bullet world.
    RebuildBody(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (!body.m_inWorld) return;
    // A copy, as RemoveCollider erases from the body's own list and the last loop needs the
    // colliders again.
    const std::vector<Collider*> colliders = body.m_colliders;
    // Taking a collider out rebuilds its body, which would put the body back into the world.
    body.m_building = true;
    for (Collider* collider : colliders) RemoveCollider(*collider);
    body.m_building = false;
    m_bullet->world.removeRigidBody(body.m_body.get());
    for (WheelCollider* wheel : std::vector<WheelCollider*>(body.m_wheels)) wheel->DetachBody();
    const int slot = body.m_slot;
    m_bodies[static_cast<size_t>(slot)] = m_bodies.back();
    m_bodies[static_cast<size_t>(slot)]->m_slot = slot;
    m_bodies.pop_back();
    body.m_slot = -1;
    // Cleared before the colliders are added again, so AddCollider cannot put them back into this
    // body.
    body.m_inWorld = false;
    body.m_body.reset();
    body.m_compound.reset();
    // The colliders fall back to a body above or become static.
    for (Collider* collider : colliders) {
        if (!collider->IsDestroyed() && collider->isActiveAndEnabled()) AddCollider(*collider);
    }
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
    if (!body.m_inWorld || body.m_building) return;
    btRigidBody& rigid = *body.m_body;
    // Out of the world during the changes: Bullet takes the broadphase box, filter group and
    // static or kinematic state when a body is added.
    if (rigid.isInWorld()) m_bullet->world.removeRigidBody(&rigid);

    const engine::Transform* own = body.transform();
    const btTransform pose = ToBt(own->position(), own->rotation());
    for (Collider* collider : body.m_colliders) collider->FrameIn(*own, collider->m_framePosition, collider->m_frameRotation);
    // Automatic centre: the shapes' centres weighted by the volume of their boxes.
    if (!body.m_centerOfMassSet) {
        // Boxes of volume 1 at x = 0 and volume 3 at x = 4 give (0 + 12) / 4 = 3. The floor of
        // 1e-6 lets a flat shape count, so the weight is zero only without colliders.
        btVector3 sum(0, 0, 0);
        btScalar weight = 0;
        for (Collider* collider : body.m_colliders) {
            btVector3 low, high;
            collider->m_shape->getAabb(btTransform::getIdentity(), low, high);
            const btVector3 size = high - low;
            const btScalar volume = std::max(btScalar(1e-6), size.x() * size.y() * size.z());
            sum += ToBt(collider->m_framePosition) * volume;
            weight += volume;
        }
        body.m_centerOfMass = weight > 0 ? FromBt(sum / weight) : engine::Vector3::zero();
    }
    btCompoundShape& compound = *body.m_compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // Here trigger means that all colliders are triggers, holdsTrigger that at least one is. A
    // trigger beside a solid collider gives false and true, so the body still pushes; no colliders
    // give false for both.
    bool trigger = !body.m_colliders.empty();
    bool holdsTrigger = false;
    for (size_t i = 0; i < body.m_colliders.size(); ++i) {
        Collider* collider = body.m_colliders[i];
        // The compound was just emptied, so a child's index equals its collider's place in
        // m_colliders.
        collider->m_childIndex = static_cast<int>(i);
        compound.addChildShape(body.ChildFrame(*collider), collider->m_shape.get());
        trigger = trigger && collider->m_isTrigger;
        holdsTrigger = holdsTrigger || collider->m_isTrigger;
    }
    rigid.setUserIndex2(holdsTrigger ? kHoldsTrigger : 0);
    rigid.setCollisionShape(body.m_colliders.empty() ? static_cast<btCollisionShape*>(&m_bullet->emptyShape) : &compound);
    // Bullet puts a body's origin at its centre of mass. An unturned object at (10, 0, 0) with
    // centre (0, 1, 0) gets its Bullet body at (10, 1, 0).
    const btTransform centre = pose * btTransform(btQuaternion::getIdentity(), ToBt(body.m_centerOfMass));
    rigid.setWorldTransform(centre);
    // Bullet derives a kinematic body's velocity from the difference between these two transforms,
    // so a stale one would read as motion.
    rigid.setInterpolationWorldTransform(centre);

    int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (body.m_isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // A body of triggers only pushes nothing.
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rigid.setCollisionFlags(flags);
    body.ApplyMassProperties();
    if (body.m_isKinematic) {
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        // Kinematic bodies pair with everything, for trigger reports; the dispatcher drops the rest.
        m_bullet->world.addRigidBody(&rigid, btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::AllFilter);
    } else {
        // A rebuild wakes a dynamic body, even from a state that setActivationState would leave
        // alone.
        rigid.forceActivationState(ACTIVE_TAG);
        m_bullet->world.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
    // Comes after the add, because addRigidBody gives a dynamic body the world's gravity.
    body.ApplySettings();
}

void PhysicsWorld::AddWheel(WheelCollider& wheel) {
    // A second add of the same wheel is ignored, so the list holds it once.
    if (std::find(m_wheels.begin(), m_wheels.end(), &wheel) == m_wheels.end()) m_wheels.push_back(&wheel);
}

void PhysicsWorld::RemoveWheel(WheelCollider& wheel) {
    // Order kept: wheels are simulated in the order they came, run after run.
    const auto at = std::find(m_wheels.begin(), m_wheels.end(), &wheel);
    // Closes the gap by shifting, unlike the swap used for statics and bodies; an unknown wheel
    // changes nothing.
    if (at != m_wheels.end()) m_wheels.erase(at);
}

}  // namespace physics
