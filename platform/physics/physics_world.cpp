/*
 * Runs the Bullet simulation behind the physics API and keeps its settings, collision filters and
 * contact lists. Step drives the flow: transforms and pending work go into Bullet, Bullet
 * advances, then the new poses go back to the transforms and the contacts are sorted and reported.
 * Within the Bullet step, the dispatcher's callback hands contact manifolds to FilterManifold,
 * which removes unwanted points and fills m_pairs and m_rawPoints for that step alone. One global
 * pointer leads to the current world, and a world made by Acquire is kept alive by the runtime's
 * step callback.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_bullet.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace physics {

namespace {

// Not an owner: the constructor sets it and the destructor clears it.
PhysicsWorld* g_world = nullptr;

// Contact points further apart than this are Bullet's look-ahead, not a touch.
constexpr float kTouchDistance = 0.01f;

// Puts the smaller ID first, so colliders 7 and 3 give {3, 7} in either order and an ignored pair
// is found whichever way it is asked for.
std::pair<int64_t, int64_t> PairKey(const Collider& a, const Collider& b) {
    const int64_t x = a.GetInstanceID();
    const int64_t y = b.GetInstanceID();
    return x < y ? std::pair{x, y} : std::pair{y, x};
}

// Filters the touches of one broadphase pair and logs them for the reports, after the narrow phase
// and before the solver: points of pairs that may not touch are removed, trigger points are
// logged and removed (so nothing pushes), the rest get their combined material.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    // Bullet creates the algorithm only for a pair it decides to test, so without one there are no
    // manifolds to filter.
    if (pair.m_algorithm == nullptr) return;
    // The cast holds because only FilteringDispatcher's constructor installs this callback.
    auto& filtering = static_cast<FilteringDispatcher&>(dispatcher);
    btManifoldArray& manifolds = filtering.scratch();
    // The scratch array is shared between calls and getAllContactManifolds appends, so it has to
    // be emptied first.
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int m = 0; m < manifolds.size(); ++m) {
        filtering.world().FilterManifold(*manifolds[m]);
    }
}

}  // namespace

FilteringDispatcher::FilteringDispatcher(btCollisionConfiguration* configuration, PhysicsWorld& world)
    : btCollisionDispatcher(configuration), m_world(world) {
    setNearCallback(&NearCallback);
}

// A trigger holder on either side keeps a pair without a dynamic side alive; FilterManifold later
// removes that pair's points that involve no trigger.
bool FilteringDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
    // Kinematic bodies meet static colliders and each other only for trigger reports.
    if (body0->isStaticOrKinematicObject() && body1->isStaticOrKinematicObject() &&
        body0->getUserIndex2() != kHoldsTrigger && body1->getUserIndex2() != kHoldsTrigger) {
        return false;
    }
    return btCollisionDispatcher::needsCollision(body0, body1);
}

// The owner is still being constructed here, so the dispatcher may only store the reference, not
// use it.
PhysicsWorld::Bullet::Bullet(PhysicsWorld& owner)
    : dispatcher(&configuration, owner), world(&dispatcher, &broadphase, &solver, &configuration) {}

// Finds the collider behind a contact. A static collider is its own object and ignores `index`;
// for a body, `index` is the position in m_colliders. Objects of other owners and indexes out of
// range give null, and FilterManifold drops such points.
Collider* ColliderOf(const btCollisionObject* object, int index) {
    if (object == nullptr) return nullptr;
    if (object->getUserIndex() == kOwnerStaticCollider) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() == kOwnerBody) {
        const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
        if (index >= 0 && index < static_cast<int>(body->m_colliders.size())) return body->m_colliders[index];
    }
    return nullptr;
}

Rigidbody* BodyOf(const btCollisionObject* object) {
    if (object == nullptr || object->getUserIndex() != kOwnerBody) return nullptr;
    return static_cast<Rigidbody*>(object->getUserPointer());
}

PhysicsWorld::PhysicsWorld() : m_bullet(std::make_unique<Bullet>(*this)) {
    // One bit per layer in each of the masks, all set: at the start every layer meets every other.
    for (uint32_t& mask : m_layerMasks) mask = 0xffffffffu;
    btDiscreteDynamicsWorld& world = m_bullet->world;
    world.setGravity(ToBt(m_gravity));
    // Static boxes are refreshed when their transforms move, not every step.
    world.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solver = world.getSolverInfo();
    solver.m_numIterations = m_solverIterations;
    solver.m_restitutionVelocityThreshold = m_bounceThreshold;
    // Bullet then corrects penetration apart from the real velocities, so pushing overlapping
    // bodies apart adds no bounce.
    solver.m_splitImpulse = true;
    // Room for a crowded battle's touches from the start, so the step that first sees more of them
    // than any before does not grow the lists mid-battle.
    m_pairs.reserve(kReservedPairs);
    m_lastPairs.reserve(kReservedPairs);
    m_rawPoints.reserve(kReservedPoints);
    m_points.reserve(kReservedPoints);
    g_world = this;
}

// Objects must leave Bullet's world while it still exists, and the cleared m_inWorld flags record
// that they are out.
PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world (they should not) must not reach back into it.
    for (Collider* collider : m_statics) {
        m_bullet->world.removeCollisionObject(collider->m_static.get());
        collider->m_inWorld = false;
    }
    for (Rigidbody* body : m_bodies) {
        m_bullet->world.removeRigidBody(body->m_body.get());
        body->m_inWorld = false;
    }
    // A newer world may already have taken the pointer, and its entry must stay.
    if (g_world == this) g_world = nullptr;
}

// Never creates a world, unlike Acquire, so it may return null.
PhysicsWorld* PhysicsWorld::Current() { return g_world; }

// Counts static colliders as well as bodies.
int PhysicsWorld::SimulatedObjectCount() const { return m_bullet->world.getNumCollisionObjects(); }

PhysicsWorld* PhysicsWorld::Acquire() {
    if (g_world != nullptr) return g_world;
    engine::Runtime* runtime = engine::Runtime::Instance();
    if (runtime == nullptr) {
        engine::Debug::LogError("Physics needs a running engine");
        return nullptr;
    }
    // The constructor sets g_world, so later calls return at the top of this function.
    auto world = std::make_shared<PhysicsWorld>();
    // The captured shared_ptr is what keeps the world alive; callers get a plain pointer that is
    // valid only while the runtime holds this callback.
    runtime->SetPhysicsStep([world](float step) { world->Step(step); });
    return world.get();
}

void PhysicsWorld::SetGravity(engine::Vector3 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
        engine::Debug::LogError("Physics: gravity must be finite; kept");
        return;
    }
    m_gravity = value;
    m_bullet->world.setGravity(ToBt(value));
    // Bodies apply their settings again after both the stored and Bullet's gravity have changed.
    for (Rigidbody* body : m_bodies) body->ApplySettings();
}

void PhysicsWorld::SetSolverIterations(int value) {
    if (value < 1) {
        engine::Debug::LogError(fmt::format("Physics: solver iterations must be at least 1, not {0}", value));
        return;
    }
    m_solverIterations = value;
    m_bullet->world.getSolverInfo().m_numIterations = value;
}

void PhysicsWorld::SetBounceThreshold(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        engine::Debug::LogError("Physics: the bounce threshold must be finite and not negative");
        return;
    }
    m_bounceThreshold = value;
    m_bullet->world.getSolverInfo().m_restitutionVelocityThreshold = value;
}

// Bullet's world is not told here; the new value is stored first and each body then applies its
// settings again.
void PhysicsWorld::SetSleepThreshold(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        engine::Debug::LogError("Physics: the sleep threshold must be finite and not negative");
        return;
    }
    m_sleepThreshold = value;
    for (Rigidbody* body : m_bodies) body->ApplySettings();
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        engine::Debug::LogError(fmt::format("Physics: no layer pair {0}, {1}", layer1, layer2));
        return;
    }
    const uint32_t bit1 = 1u << layer1;
    const uint32_t bit2 = 1u << layer2;
    if (ignore) {
        // Both rows are changed so that the table stays symmetric: ignoring layers 3 and 5 clears
        // bit 5 in row 3 and bit 3 in row 5. MayCollide reads only one row and depends on this.
        m_layerMasks[layer1] &= ~bit2;
        m_layerMasks[layer2] &= ~bit1;
    } else {
        m_layerMasks[layer1] |= bit2;
        m_layerMasks[layer2] |= bit1;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return (m_layerMasks[layer1] & (1u << layer2)) == 0;
}

// Inserting at the lower bound keeps the list sorted and free of duplicates, which the binary
// search in GetIgnoreCollision needs. Repeating a call changes nothing.
void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    const auto key = PairKey(a, b);
    const auto at = std::lower_bound(m_ignoredPairs.begin(), m_ignoredPairs.end(), key);
    const bool present = at != m_ignoredPairs.end() && *at == key;
    if (ignore && !present) m_ignoredPairs.insert(at, key);
    if (!ignore && present) m_ignoredPairs.erase(at);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return std::binary_search(m_ignoredPairs.begin(), m_ignoredPairs.end(), PairKey(a, b));
}

bool PhysicsWorld::MayCollide(const Collider& a, const Collider& b) const {
    if (&a == &b || !a.m_inWorld || !b.m_inWorld) return false;
    // Colliders of one body never touch each other. The null test matters: two static colliders
    // both have no body, which does not make them parts of the same one.
    if (a.m_body != nullptr && a.m_body == b.m_body) return false;
    const int layerA = a.gameObject()->layer();
    const int layerB = b.gameObject()->layer();
    // Masking with 31 keeps the index and the shift within the 32 bits of the table.
    if ((m_layerMasks[layerA & 31] & (1u << (layerB & 31))) == 0) return false;
    return m_ignoredPairs.empty() || !GetIgnoreCollision(a, b);
}

void PhysicsWorld::FilterManifold(btPersistentManifold& manifold) {
    const btCollisionObject* objectA = manifold.getBody0();
    const btCollisionObject* objectB = manifold.getBody1();
    PairRecord* record = nullptr;
    // Goes backwards because Bullet fills a removed slot with the last point; going forwards would
    // skip the one moved in.
    for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        Collider* a = ColliderOf(objectA, point.m_index0);
        Collider* b = ColliderOf(objectB, point.m_index1);
        if (a == nullptr || b == nullptr || !MayCollide(*a, *b)) {
            manifold.removeContactPoint(i);
            continue;
        }
        const bool trigger = a->m_isTrigger || b->m_isTrigger;
        // Without a dynamic side only triggers report.
        if (!trigger && objectA->isStaticOrKinematicObject() && objectB->isStaticOrKinematicObject()) {
            manifold.removeContactPoint(i);
            continue;
        }
        // A point 0.02 away is not logged as a touch, but without a trigger it stays in the
        // manifold and gets its material below.
        if (point.getDistance() <= kTouchDistance) {
            // A manifold can mix several colliders of one body, so a change of pair starts a new
            // record. Each record's points therefore lie together in m_rawPoints from firstPoint
            // on. Trigger records add no points.
            if (record == nullptr || record->a != a || record->b != b) {
                record = &m_pairs.emplace_back();
                record->a = a;
                record->b = b;
                record->trigger = trigger;
                record->firstPoint = static_cast<int>(m_rawPoints.size());
                const btVector3 at = point.getPositionWorldOnB();
                // The velocity at the contact is the linear part plus spin cross arm: a spin of
                // (0,0,2) with an arm of (1,0,0) adds (0,2,0).
                const btVector3 velocityA = objectA->getInterpolationLinearVelocity() +
                                            objectA->getInterpolationAngularVelocity().cross(at - objectA->getWorldTransform().getOrigin());
                const btVector3 velocityB = objectB->getInterpolationLinearVelocity() +
                                            objectB->getInterpolationAngularVelocity().cross(at - objectB->getWorldTransform().getOrigin());
                // This is b's velocity as seen from a, taken from the point that opened the
                // record.
                record->relativeVelocity = FromBt(velocityB - velocityA);
            }
            if (!trigger) {
                ContactPoint& contact = m_rawPoints.emplace_back();
                contact.point = FromBt(point.getPositionWorldOnB());
                contact.normal = FromBt(point.m_normalWorldOnB);  // from b towards a
                contact.separation = point.getDistance();
                contact.thisCollider = a;
                contact.otherCollider = b;
                ++record->pointCount;
            }
        }
        if (trigger) {
            manifold.removeContactPoint(i);
            continue;
        }
        // Set on each point because the colliders of one body can have different materials.
        point.m_combinedFriction = CombineMaterialValue(a->m_material.dynamicFriction, a->m_material.frictionCombine,
                                                        b->m_material.dynamicFriction, b->m_material.frictionCombine);
        point.m_combinedRestitution = CombineMaterialValue(a->m_material.bounciness, a->m_material.bounceCombine,
                                                           b->m_material.bounciness, b->m_material.bounceCombine);
    }
}

void PhysicsWorld::Step(float deltaTime) {
    // The negated comparison also refuses NaN; isfinite then stops infinity.
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) return;
    if (deltaTime != m_fixedStep) {
        m_fixedStep = deltaTime;
        for (Rigidbody* body : m_bodies) body->ApplySettings();
    }
    // Moved transforms go in first, so the wheels and the Bullet step work from the current poses.
    // Flushing comes after the wheels, so whatever they leave pending on a body counts in this
    // step.
    ReadBackTransforms();
    for (size_t i = 0; i < m_wheels.size(); ++i) m_wheels[i]->Simulate(deltaTime);
    for (Rigidbody* body : m_bodies) body->FlushPending();

    // FilterManifold appends during the Bullet step, so the lists must be empty before it and stay
    // untouched until the contacts are reported.
    m_pairs.clear();
    m_rawPoints.clear();
    // With the fixed step equal to the elapsed time and one substep at most, Bullet advances
    // exactly once by deltaTime, leaving no remainder to interpolate.
    m_bullet->world.stepSimulation(deltaTime, 1, deltaTime);

    for (Rigidbody* body : m_bodies) body->AfterStep();
    // Runs before the reports, so the transforms already hold the new poses by then.
    WriteBackTransforms();
    SortContacts();
    ReportContacts();
}

void PhysicsWorld::ReadBackTransforms() {
    for (Rigidbody* body : m_bodies) body->ReadBackTransform();
    for (Collider* collider : m_statics) {
        const engine::Transform* transform = collider->transform();
        const engine::Vector3 position = transform->position();
        const engine::Quaternion rotation = transform->rotation();
        // A static collider that has not moved costs only this comparison.
        if (Same(position, collider->m_placedPosition) && Same(rotation, collider->m_placedRotation)) continue;
        // One NaN or infinite component makes the whole sum non-finite, so a single test covers
        // them all.
        if (!std::isfinite(position.x + position.y + position.z) ||
            !std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w)) {
            engine::Debug::LogError(fmt::format("{0} '{1}': the transform holds an invalid number; the collider stays where it was",
                                                collider->ClassName(), collider->name()));
            collider->m_placedPosition = position;
            collider->m_placedRotation = rotation;
            continue;
        }
        PlaceStatic(*collider);
        // Needed because the constructor turned off Bullet's refresh of all boxes; without it the
        // broadphase would keep the old bounds.
        m_bullet->world.updateSingleAabb(collider->m_static.get());
    }
}

void PhysicsWorld::WriteBackTransforms() {
    for (Rigidbody* body : m_bodies) body->WriteBackTransform();
}

}  // namespace physics
