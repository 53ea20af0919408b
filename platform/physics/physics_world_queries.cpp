// Ray, sphere and capsule casts and sphere overlaps against the world. Shapes of the casts live
// on the stack and results go into the caller's buffer, so a query allocates nothing.
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_bullet.h"
#include "platform/physics/rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace physics {

namespace {

// The compound child (or triangle) a hit names; -1 without shape information.
int ShapeIndex(const btCollisionWorld::LocalShapeInfo* info) { return info != nullptr ? info->m_triangleIndex : -1; }

// Sends each candidate hit through `accept` with its collider; keeps the nearest or every one.
class Collector {
public:
    Collector(const PhysicsWorld& world, int layerMask, QueryTriggerInteraction triggers, const Rigidbody* skipBody,
              std::span<RaycastHit> hits, bool all)
        : m_world(world), m_layerMask(layerMask), m_triggers(triggers), m_skipBody(skipBody), m_hits(hits), m_all(all) {}

    bool Wants(const btCollisionObject* object) const {
        return !(m_skipBody != nullptr && BodyOf(object) == m_skipBody);
    }

    // Returns the fraction Bullet may still look up to.
    btScalar Offer(const btCollisionObject* object, int index, btScalar fraction, const btVector3& point,
                   const btVector3& normal, float length, btScalar closest) {
        Collider* collider = ColliderOf(object, index);
        if (collider == nullptr || !m_world.Accepts(*collider, m_layerMask, m_triggers)) return closest;
        RaycastHit hit;
        hit.point = FromBt(point);
        hit.normal = FromBt(normal.normalized());
        hit.distance = fraction * length;
        hit.collider = collider;
        if (!m_all) {
            if (m_count == 0 || hit.distance < m_hits[0].distance) {
                m_hits[0] = hit;
                m_count = 1;
            }
            return fraction;
        }
        if (m_count < m_hits.size()) {
            m_hits[m_count++] = hit;
        } else {
            // Full: the farthest kept hit gives way to a nearer one.
            auto farthest = std::max_element(m_hits.begin(), m_hits.end(),
                                             [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
            if (hit.distance < farthest->distance) *farthest = hit;
        }
        return closest;
    }

    size_t count() const { return m_count; }

private:
    const PhysicsWorld& m_world;
    int m_layerMask;
    QueryTriggerInteraction m_triggers;
    const Rigidbody* m_skipBody;
    std::span<RaycastHit> m_hits;
    bool m_all;
    size_t m_count = 0;
};

class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(Collector& collector, const btVector3& from, const btVector3& to, float length)
        : m_collector(collector), m_from(from), m_to(to), m_length(length) {
        // GJK stays exact on large boxes, where the default sub-simplex cast strays by millimetres.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return m_collector.Wants(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const btVector3 point = m_from.lerp(m_to, result.m_hitFraction);
        const btScalar limit = m_collector.Offer(object, ShapeIndex(result.m_localShapeInfo), result.m_hitFraction, point,
                                                 normal, m_length, m_closestHitFraction);
        m_collisionObject = object;
        m_closestHitFraction = limit;
        return limit;
    }

private:
    Collector& m_collector;
    btVector3 m_from;
    btVector3 m_to;
    float m_length;
};

class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(Collector& collector, float length) : m_collector(collector), m_length(length) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return m_collector.Wants(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // A shape that starts inside a collider passes through it.
        if (result.m_hitFraction <= 0) return m_closestHitFraction;
        const btCollisionObject* object = result.m_hitCollisionObject;
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const btScalar limit = m_collector.Offer(object, ShapeIndex(result.m_localShapeInfo), result.m_hitFraction,
                                                 result.m_hitPointLocal, normal, m_length, m_closestHitFraction);
        m_closestHitFraction = limit;
        return limit;
    }

private:
    Collector& m_collector;
    float m_length;
};

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const PhysicsWorld& world, int layerMask, QueryTriggerInteraction triggers, std::span<Collider*> found)
        : m_world(world), m_layerMask(layerMask), m_triggers(triggers), m_found(found) {}

    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper* other, int, int index) override {
        Collider* collider = ColliderOf(other->getCollisionObject(), index);
        if (collider == nullptr || !m_world.Accepts(*collider, m_layerMask, m_triggers)) return 0;
        const auto end = m_found.begin() + static_cast<std::ptrdiff_t>(m_count);
        if (std::find(m_found.begin(), end, collider) != end) return 0;
        if (m_count < m_found.size()) m_found[m_count++] = collider;
        return 0;
    }

    size_t count() const { return m_count; }

private:
    const PhysicsWorld& m_world;
    int m_layerMask;
    QueryTriggerInteraction m_triggers;
    std::span<Collider*> m_found;
    size_t m_count = 0;
};

bool Usable(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

bool PhysicsWorld::Accepts(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) const {
    if (!collider.m_inWorld) return false;
    if ((layerMask & (1 << (collider.gameObject()->layer() & 31))) == 0) return false;
    if (!collider.m_isTrigger) return true;
    if (triggers == QueryTriggerInteraction::UseGlobal) return m_queriesHitTriggers;
    return triggers == QueryTriggerInteraction::Collide;
}

size_t PhysicsWorld::Sweep(const CastShape& shape, engine::Vector3 direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers, std::span<RaycastHit> hits, bool all,
                           const Rigidbody* skipBody) const {
    if (hits.empty() || !Usable(shape.point1) || !Usable(shape.point2) || !Usable(direction) || std::isnan(maxDistance) ||
        maxDistance < 0.0f || !(shape.radius >= 0.0f) || !std::isfinite(shape.radius)) {
        return 0;
    }
    const float directionLength = direction.magnitude();
    if (directionLength < 1e-6f) return 0;
    const engine::Vector3 unit = direction * (1.0f / directionLength);
    // Unbounded casts reach far, yet not so far that Bullet's sums lose their precision.
    const float length = std::min(maxDistance, 1e6f);
    Collector collector(*this, layerMask, triggers, skipBody, hits, all);
    const btCollisionWorld& world = m_bullet->world;
    if (shape.radius == 0.0f) {
        const btVector3 from = ToBt(shape.point1);
        const btVector3 to = ToBt(shape.point1 + unit * length);
        RayCallback callback(collector, from, to, length);
        world.rayTest(from, to, callback);
    } else {
        const engine::Vector3 middle = (shape.point1 + shape.point2) * 0.5f;
        const engine::Vector3 axis = shape.point2 - shape.point1;
        const float segment = axis.magnitude();
        const btQuaternion turn = segment > 1e-6f ? ToBt(engine::Quaternion::FromToRotation(engine::Vector3::up(), axis))
                                                  : btQuaternion::getIdentity();
        const btTransform from(turn, ToBt(middle));
        const btTransform to(turn, ToBt(middle + unit * length));
        SweepCallback callback(collector, length);
        if (segment > 1e-6f) {
            btCapsuleShape capsule(shape.radius, segment);
            world.convexSweepTest(&capsule, from, to, callback);
        } else {
            btSphereShape sphere(shape.radius);
            world.convexSweepTest(&sphere, from, to, callback);
        }
    }
    const size_t count = collector.count();
    if (all) {
        std::sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(count),
                  [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    }
    return count;
}

bool PhysicsWorld::Cast(const CastShape& shape, engine::Vector3 direction, float maxDistance, int layerMask,
                        QueryTriggerInteraction triggers, RaycastHit& hit, const Rigidbody* skipBody) const {
    return Sweep(shape, direction, maxDistance, layerMask, triggers, std::span<RaycastHit>(&hit, 1), false, skipBody) > 0;
}

int PhysicsWorld::CastAll(const CastShape& shape, engine::Vector3 direction, float maxDistance, int layerMask,
                          QueryTriggerInteraction triggers, std::span<RaycastHit> hits) const {
    return static_cast<int>(Sweep(shape, direction, maxDistance, layerMask, triggers, hits, true, nullptr));
}

int PhysicsWorld::OverlapSphere(engine::Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers,
                                std::span<Collider*> found) const {
    if (found.empty() || !Usable(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return 0;
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback callback(*this, layerMask, triggers, found);
    m_bullet->world.contactTest(&probe, callback);
    return static_cast<int>(callback.count());
}

}  // namespace physics
