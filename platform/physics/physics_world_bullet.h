// The Bullet objects behind a PhysicsWorld and the mapping from Bullet's objects back to our
// colliders, shared by the physics sources only. Owned by the world; main thread only.
#pragma once

#include <cstring>

#include "platform/physics/bullet_adapter.h"
#include "platform/physics/physics_world.h"

namespace physics {

// User index of a Bullet collision object: which of our types its user pointer is.
enum BulletOwner : int { kOwnerStaticCollider = 1, kOwnerBody = 2 };
// Second user index: set when the object holds a trigger, so static and kinematic objects meet only
// where a trigger may report.
constexpr int kHoldsTrigger = 1;

// Sends every touching pair through the world's filter and contact log before the solver sees it.
class FilteringDispatcher final : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* configuration, PhysicsWorld& world);
    PhysicsWorld& world() const { return m_world; }
    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
    btManifoldArray& scratch() { return m_scratch; }

private:
    PhysicsWorld& m_world;
    btManifoldArray m_scratch;
};

struct PhysicsWorld::Bullet {
    explicit Bullet(PhysicsWorld& owner);

    btDefaultCollisionConfiguration configuration;
    FilteringDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    btEmptyShape emptyShape;
};

// Bitwise comparisons, to see a transform moved by code however little (and an invalid number once).
inline bool Same(engine::Vector3 a, engine::Vector3 b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }
inline bool Same(engine::Quaternion a, engine::Quaternion b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }

// The world frame of a collider's shape: its object's pose moved by the shape's centre and turn.
btTransform ShapeFrame(const Collider& collider);

// The collider a Bullet object (and compound child or triangle `index`) stands for; null for none.
Collider* ColliderOf(const btCollisionObject* object, int index);
// The body a Bullet object belongs to; null for a static collider.
Rigidbody* BodyOf(const btCollisionObject* object);

}  // namespace physics
