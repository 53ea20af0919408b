// Ray, sphere and capsule casts and sphere overlaps against the world. Shapes of the casts live
// on the stack and results go into the caller's buffer, so a query allocates nothing.
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
    OverlapCallback(const PhysicsWorld& world, const btCollisionObject& probe, int layerMask,
                    QueryTriggerInteraction triggers, std::span<Collider*> found)
        : m_world(world), m_probe(probe), m_layerMask(layerMask), m_triggers(triggers), m_found(found) {}

    // Bullet may report the pair either way round (a body's compound shape comes first).
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* first, int, int firstIndex,
                             const btCollisionObjectWrapper* second, int, int secondIndex) override {
        const bool probeFirst = first->getCollisionObject() == &m_probe;
        Collider* collider = probeFirst ? ColliderOf(second->getCollisionObject(), secondIndex)
                                        : ColliderOf(first->getCollisionObject(), firstIndex);
        if (collider == nullptr || !m_world.Accepts(*collider, m_layerMask, m_triggers)) return 0;
        const auto end = m_found.begin() + static_cast<std::ptrdiff_t>(m_count);
        if (std::find(m_found.begin(), end, collider) != end) return 0;
        if (m_count < m_found.size()) m_found[m_count++] = collider;
        return 0;
    }

    size_t count() const { return m_count; }

private:
    const PhysicsWorld& m_world;
    const btCollisionObject& m_probe;
    int m_layerMask;
    QueryTriggerInteraction m_triggers;
    std::span<Collider*> m_found;
    size_t m_count = 0;
};

btVector3 ClosestInCore(const btVector3& point, const btVector3& core) {
    return {std::clamp(point[0], -core[0], core[0]), std::clamp(point[1], -core[1], core[1]),
            std::clamp(point[2], -core[2], core[2])};
}

// How far along the unit `direction` from `start`, within `reach`, the ray enters a round of
// `radius` about `offset` = start - centre, both measured across the round only (`scale2` is the
// squared length of the direction there). The nearest approach comes from the offset itself, not
// from a difference of squares, whose float sums lose the round to a ray that starts far away.
bool EnterRound(const btVector3& offset, const btVector3& direction, btScalar scale2, btScalar radius,
                btScalar reach, btScalar& distance) {
    if (scale2 == 0) return false;
    const btScalar closest = -offset.dot(direction) / scale2;
    const btScalar miss2 = (offset + direction * closest).length2();
    if (miss2 > radius * radius) return false;
    const btScalar half = std::sqrt((radius * radius - miss2) / scale2);
    if (closest + half < 0 || closest - half > reach) return false;
    // A start already in the round lies on the seam of a face and the round, by a rounding error.
    distance = std::max(closest - half, btScalar(0));
    return true;
}

// Where the ray enters the sphere of `radius` round `centre`.
bool EnterSphere(const btVector3& start, const btVector3& direction, const btVector3& centre, btScalar radius,
                 btScalar reach, btScalar& distance) {
    return EnterRound(start - centre, direction, 1, radius, reach, distance);
}

// Where the ray enters the round of `radius` about the core's edge along `axis` at the corner
// `corner`, between the edge's two ends.
bool EnterEdge(const btVector3& start, const btVector3& direction, const btVector3& core, const btVector3& corner,
               int axis, btScalar radius, btScalar reach, btScalar& distance) {
    btVector3 offset = start - corner;
    btVector3 across = direction;
    offset[axis] = 0;
    across[axis] = 0;
    btScalar t = 0;
    if (!EnterRound(offset, across, across.length2(), radius, reach, t) ||
        std::fabs(start[axis] + t * direction[axis]) > core[axis]) {
        return false;
    }
    distance = t;
    return true;
}

// Where a ray from `from` to `to`, both in a box's frame, enters the box as Bullet's own test sees
// it: the core box of half extents `core` grown by the collision margin `radius`, its faces flat and
// its edges and corners rounded. A ray that starts within the margin meets the box at once if it
// heads for the core, and not at all if it heads away or along; one that starts in the core leaves
// it unhit, as it does every collider it starts in. Exact, where Bullet's convex casts iterate and
// stop within a millimetre.
bool EnterBox(const btVector3& from, const btVector3& to, const btVector3& core, btScalar radius, btScalar& fraction,
              btVector3& normal) {
    const btVector3 delta = to - from;
    const btVector3 outside = from - ClosestInCore(from, core);
    const btScalar distance2 = outside.length2();
    if (distance2 <= radius * radius) {
        if (distance2 == 0 || outside.dot(delta) >= 0) return false;
        fraction = 0;
        normal = outside / std::sqrt(distance2);
        return true;
    }
    const btScalar length = delta.length();
    if (length == 0) return false;
    // The grown box first: a ray that misses it misses the rounded one.
    btScalar enter = 0;
    btScalar leave = 1;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar half = core[axis] + radius;
        if (delta[axis] == 0) {
            if (from[axis] < -half || from[axis] > half) return false;
            continue;
        }
        const btScalar inverse = 1 / delta[axis];
        btScalar near = (-half - from[axis]) * inverse;
        btScalar far = (half - from[axis]) * inverse;
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            face = axis;
        }
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    const btVector3 entry = from + delta * enter;
    btVector3 corner;
    int beyond = 0;
    int within = -1;
    for (int axis = 0; axis < 3; ++axis) {
        corner[axis] = entry[axis] < 0 ? -core[axis] : core[axis];
        if (std::fabs(entry[axis]) > core[axis]) {
            ++beyond;
        } else {
            within = axis;
        }
    }
    if (beyond <= 1) {
        if (face < 0) return false;
        fraction = enter;
        normal.setZero();
        normal[face] = delta[face] > 0 ? -1 : 1;
        return true;
    }
    // Entered beside an edge or a corner: the ray meets that edge's round, or the corner's, or
    // nothing, before it leaves the grown box. Measured in metres from the entry, where the sums
    // keep their precision however far the ray started.
    const btVector3 direction = delta / length;
    const btScalar reach = (leave - enter) * length;
    btScalar nearest = reach + 1;
    btScalar t = 0;
    if (beyond == 2) {
        if (EnterEdge(entry, direction, core, corner, within, radius, reach, t)) nearest = t;
        btVector3 end = corner;
        end[within] = core[within];
        if (EnterSphere(entry, direction, end, radius, reach, t)) nearest = std::min(nearest, t);
        end[within] = -core[within];
        if (EnterSphere(entry, direction, end, radius, reach, t)) nearest = std::min(nearest, t);
    } else {
        for (int axis = 0; axis < 3; ++axis) {
            if (EnterEdge(entry, direction, core, corner, axis, radius, reach, t)) nearest = std::min(nearest, t);
        }
        if (EnterSphere(entry, direction, corner, radius, reach, t)) nearest = std::min(nearest, t);
    }
    if (nearest > reach) return false;
    const btVector3 hit = entry + direction * nearest;
    const btVector3 round = hit - ClosestInCore(hit, core);
    if (round.length2() == 0) return false;
    fraction = enter + nearest / length;
    normal = round.normalized();
    return true;
}

// Bullet's own walk of the broadphase along a ray, with boxes (alone or the only children of a
// body's compound) met exactly by `EnterBox`; any other shape goes to Bullet's test of the object.
class RayWalk final : public btBroadphaseRayCallback {
public:
    RayWalk(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
        : m_from(from), m_to(to), m_fromFrame(btQuaternion::getIdentity(), from),
          m_toFrame(btQuaternion::getIdentity(), to), m_result(result) {
        const btVector3 direction = (to - from).normalized();
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0 ? 1 : 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (m_result.m_closestHitFraction == 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!m_result.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& frame = object->getWorldTransform();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            Box(object, -1, static_cast<const btBoxShape&>(*shape), frame);
        } else if (const auto* compound = AllBoxes(*shape)) {
            for (int child = 0; child < compound->getNumChildShapes(); ++child) {
                Box(object, child, static_cast<const btBoxShape&>(*compound->getChildShape(child)),
                    frame * compound->getChildTransform(child));
            }
        } else {
            btCollisionWorld::rayTestSingle(m_fromFrame, m_toFrame, object, shape, frame, m_result);
        }
        return true;
    }

private:
    static const btCompoundShape* AllBoxes(const btCollisionShape& shape) {
        if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return nullptr;
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        for (int child = 0; child < compound.getNumChildShapes(); ++child) {
            if (compound.getChildShape(child)->getShapeType() != BOX_SHAPE_PROXYTYPE) return nullptr;
        }
        return &compound;
    }

    // Offers the box's hit as Bullet would: nearer than the nearest so far, the normal in the world,
    // a compound's child by its index.
    void Box(const btCollisionObject* object, int child, const btBoxShape& box, const btTransform& frame) {
        btScalar fraction = 0;
        btVector3 normal;
        if (!EnterBox(frame.invXform(m_from), frame.invXform(m_to), box.getImplicitShapeDimensions(), box.getMargin(),
                      fraction, normal) ||
            fraction >= m_result.m_closestHitFraction) {
            return;
        }
        btCollisionWorld::LocalShapeInfo info{-1, child};
        btCollisionWorld::LocalRayResult hit(object, child >= 0 ? &info : nullptr, frame.getBasis() * normal, fraction);
        m_result.addSingleResult(hit, true);
    }

    btVector3 m_from;
    btVector3 m_to;
    btTransform m_fromFrame;
    btTransform m_toFrame;
    btCollisionWorld::RayResultCallback& m_result;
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
        RayWalk walk(from, to, callback);
        m_bullet->broadphase.rayTest(from, to, walk);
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
    OverlapCallback callback(*this, probe, layerMask, triggers, found);
    m_bullet->world.contactTest(&probe, callback);
    return static_cast<int>(callback.count());
}

}  // namespace physics
