// The engine's physics entry points: world settings, the layer-collision matrix, pairs of colliders
// that ignore each other, and the queries. Everything acts on the world of the open scene (made on
// first use). Queries take a layer mask and a trigger option; the forms with a buffer fill it and
// return the count, never allocating. Main thread only, with a running engine.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/mathf.h"
#include "platform/engine/ray.h"
#include "platform/engine/vector3.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/raycast_hit.h"

namespace physics {

class Collider;

class Physics {
public:
    // The engine's "Ignore Raycast" layer, which casts skip unless their mask names it.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    static engine::Vector3 gravity();
    static void SetGravity(engine::Vector3 value);
    static int defaultSolverIterations();
    static void SetDefaultSolverIterations(int value);
    // Relative speed below which contacts do not bounce.
    static float bounceThreshold();
    static void SetBounceThreshold(float value);
    // Kinetic energy per unit of mass below which a body may sleep.
    static float sleepThreshold();
    static void SetSleepThreshold(float value);
    // Whether queries with UseGlobal report triggers (true at start).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static void IgnoreCollision(const Collider& collider1, const Collider& collider2, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& collider1, const Collider& collider2);

    // The nearest hit within `maxDistance` (infinite by default).
    static bool Raycast(engine::Vector3 origin, engine::Vector3 direction, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(engine::Vector3 origin, engine::Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const engine::Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(engine::Vector3 origin, engine::Vector3 direction, float maxDistance = kInfinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hits that fit, nearest first; the count stored.
    static int RaycastNonAlloc(engine::Vector3 origin, engine::Vector3 direction, std::span<RaycastHit> results,
                               float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hit on the segment from `start` to `end`.
    static bool Linecast(engine::Vector3 start, engine::Vector3 end, RaycastHit& hit, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(engine::Vector3 start, engine::Vector3 end, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Sphere and capsule casts pass through boxes, spheres and capsules they start in.
    static bool SphereCast(engine::Vector3 origin, float radius, engine::Vector3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const engine::Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                           int layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(engine::Vector3 origin, float radius, engine::Vector3 direction,
                                                 float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A capsule between the centres `point1` and `point2` swept along `direction`.
    static bool CapsuleCast(engine::Vector3 point1, engine::Vector3 point2, float radius, engine::Vector3 direction,
                            RaycastHit& hit, float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int CapsuleCastNonAlloc(engine::Vector3 point1, engine::Vector3 point2, float radius, engine::Vector3 direction,
                                   std::span<RaycastHit> results, float maxDistance = kInfinity,
                                   int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static std::vector<Collider*> OverlapSphere(engine::Vector3 position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(engine::Vector3 position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(engine::Vector3 position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

private:
    static constexpr float kInfinity = engine::Mathf::Infinity;
};

}  // namespace physics
