/*
 * Forwards the static physics calls to the one PhysicsWorld, which PhysicsWorld::Acquire finds or
 * makes, so even a getter may create it. Acquire returns null without a running engine; settings
 * then read as fixed defaults, setters do nothing and queries find nothing. The query overloads
 * funnel into a few world calls: rays, spheres and capsules all become a capsule sweep through
 * Cast or CastAll, and the sphere overlaps share OverlapSphere. The forms that return a vector run
 * their buffer form repeatedly through Gather.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"

namespace physics {

namespace {

// First buffer size of the queries that return a vector; a larger result costs repeated queries,
// not lost hits.
constexpr size_t kScratch = 64;

// Runs an all-hits query into a growing buffer until the hits fit.
template <class Item, class Query>
std::vector<Item> Gather(Query&& query) {
    std::vector<Item> items(kScratch);
    for (;;) {
        const int count = query(std::span<Item>(items));
        // A full buffer may have cut hits off, so only a count below the size proves the result
        // complete. With 63 hits the first pass returns; with exactly 64 the query runs again with
        // 128 slots and the result is trimmed to 64. This needs a query that never returns more
        // than the span holds.
        if (static_cast<size_t>(count) < items.size()) {
            items.resize(static_cast<size_t>(count));
            return items;
        }
        items.resize(items.size() * 2);
    }
}

}  // namespace

// The fallback, 9.81 downwards along y, is used only when no world can be made.
engine::Vector3 Physics::gravity() {
    const PhysicsWorld* world = PhysicsWorld::Acquire();
    return world ? world->gravity() : engine::Vector3{0.0f, -9.81f, 0.0f};
}

// Without a world the value is dropped, not kept for a world made later.
void Physics::SetGravity(engine::Vector3 value) {
    if (PhysicsWorld* world = PhysicsWorld::Acquire()) world->SetGravity(value);
}

int Physics::defaultSolverIterations() {
    const PhysicsWorld* world = PhysicsWorld::Acquire();
    return world ? world->solverIterations() : 6;
}

void Physics::SetDefaultSolverIterations(int value) {
    if (PhysicsWorld* world = PhysicsWorld::Acquire()) world->SetSolverIterations(value);
}

float Physics::bounceThreshold() {
    const PhysicsWorld* world = PhysicsWorld::Acquire();
    return world ? world->bounceThreshold() : 2.0f;
}

void Physics::SetBounceThreshold(float value) {
    if (PhysicsWorld* world = PhysicsWorld::Acquire()) world->SetBounceThreshold(value);
}

float Physics::sleepThreshold() {
    const PhysicsWorld* world = PhysicsWorld::Acquire();
    return world ? world->sleepThreshold() : 0.005f;
}

void Physics::SetSleepThreshold(float value) {
    if (PhysicsWorld* world = PhysicsWorld::Acquire()) world->SetSleepThreshold(value);
}

bool Physics::queriesHitTriggers() {
    const PhysicsWorld* world = PhysicsWorld::Acquire();
    return world ? world->queriesHitTriggers() : true;
}

void Physics::SetQueriesHitTriggers(bool value) {
    if (PhysicsWorld* world = PhysicsWorld::Acquire()) world->SetQueriesHitTriggers(value);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::Acquire()) world->IgnoreLayerCollision(layer1, layer2, ignore);
}

// Without a world the answer is false, meaning the layers are not ignored.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    const PhysicsWorld* world = PhysicsWorld::Acquire();
    return world && world->GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::IgnoreCollision(const Collider& collider1, const Collider& collider2, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::Acquire()) world->IgnoreCollision(collider1, collider2, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& collider1, const Collider& collider2) {
    const PhysicsWorld* world = PhysicsWorld::Acquire();
    return world && world->GetIgnoreCollision(collider1, collider2);
}

// For callers that need only yes or no; the hit is filled and thrown away.
bool Physics::Raycast(engine::Vector3 origin, engine::Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(engine::Vector3 origin, engine::Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    const PhysicsWorld* world = PhysicsWorld::Acquire();
    // A ray is a capsule with both centres at the origin and radius zero. It goes straight to Cast
    // because CapsuleCast refuses a zero radius.
    return world && world->Cast({origin, origin, 0.0f}, direction, maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(const engine::Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin(), ray.direction(), hit, maxDistance, layerMask, triggers);
}

// Each pass of Gather repeats the whole cast with a larger buffer, so the cast must not depend on
// what an earlier pass stored.
std::vector<RaycastHit> Physics::RaycastAll(engine::Vector3 origin, engine::Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    return Gather<RaycastHit>([&](std::span<RaycastHit> hits) {
        return RaycastNonAlloc(origin, direction, hits, maxDistance, layerMask, triggers);
    });
}

// The size of `results` is the limit on hits; a return equal to that size may mean that more
// exist.
int Physics::RaycastNonAlloc(engine::Vector3 origin, engine::Vector3 direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    const PhysicsWorld* world = PhysicsWorld::Acquire();
    return world ? world->CastAll({origin, origin, 0.0f}, direction, maxDistance, layerMask, triggers, results) : 0;
}

bool Physics::Linecast(engine::Vector3 start, engine::Vector3 end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    const engine::Vector3 along = end - start;
    // The difference is passed on without normalising, and its length becomes the limit: from
    // (1,0,0) to (4,0,4) the direction is (3,0,4) and the maximum distance 5.
    return Raycast(start, along, hit, along.magnitude(), layerMask, triggers);
}

bool Physics::Linecast(engine::Vector3 start, engine::Vector3 end, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::SphereCast(engine::Vector3 origin, float radius, engine::Vector3 direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // A sphere is a capsule whose two centres coincide; the radius check is left to CapsuleCast.
    return CapsuleCast(origin, origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const engine::Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin(), radius, ray.direction(), hit, maxDistance, layerMask, triggers);
}

// A radius that is not positive gives an empty vector, since CapsuleCastNonAlloc then returns 0
// and Gather stops at once.
std::vector<RaycastHit> Physics::SphereCastAll(engine::Vector3 origin, float radius, engine::Vector3 direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Gather<RaycastHit>([&](std::span<RaycastHit> hits) {
        return CapsuleCastNonAlloc(origin, origin, radius, direction, hits, maxDistance, layerMask, triggers);
    });
}

bool Physics::CapsuleCast(engine::Vector3 point1, engine::Vector3 point2, float radius, engine::Vector3 direction,
                          RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    const PhysicsWorld* world = PhysicsWorld::Acquire();
    // The comparison is false for zero, negative and NaN radii, so those sweeps report no hit
    // instead of turning into a ray.
    return world && radius > 0.0f && world->Cast({point1, point2, radius}, direction, maxDistance, layerMask, triggers, hit);
}

int Physics::CapsuleCastNonAlloc(engine::Vector3 point1, engine::Vector3 point2, float radius, engine::Vector3 direction,
                                 std::span<RaycastHit> results, float maxDistance, int layerMask,
                                 QueryTriggerInteraction triggers) {
    const PhysicsWorld* world = PhysicsWorld::Acquire();
    // Written as a negated comparison so that a NaN radius is refused too; `radius <= 0` would let
    // it through.
    if (world == nullptr || !(radius > 0.0f)) return 0;
    return world->CastAll({point1, point2, radius}, direction, maxDistance, layerMask, triggers, results);
}

// The pointers found do not own their colliders.
std::vector<Collider*> Physics::OverlapSphere(engine::Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return Gather<Collider*>([&](std::span<Collider*> found) {
        return OverlapSphereNonAlloc(position, radius, found, layerMask, triggers);
    });
}

// Unlike the capsule casts, the radius is handed to the world unchecked here.
int Physics::OverlapSphereNonAlloc(engine::Vector3 position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    const PhysicsWorld* world = PhysicsWorld::Acquire();
    return world ? world->OverlapSphere(position, radius, layerMask, triggers, results) : 0;
}

// One slot is enough, because only whether anything was found matters. The default mask leaves out
// the Ignore Raycast layer, while OverlapSphere includes it by default, so the two can differ for
// the same sphere.
bool Physics::CheckSphere(engine::Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    Collider* found = nullptr;
    return OverlapSphereNonAlloc(position, radius, std::span<Collider*>(&found, 1), layerMask, triggers) > 0;
}

}  // namespace physics
