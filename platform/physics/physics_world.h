// The physics world of the open scene: the Bullet world with every live collider, body and wheel
// collider, stepped by the Runtime's physics hook in each fixed step. A step reads back transforms
// moved by code, runs the wheel colliders, hands the pending forces to Bullet, integrates, writes
// poses back and then reports collisions and triggers to behaviours. Made by the first physics use
// of a Runtime and ended with it (the Runtime holds it through its hook). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/vector3.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/raycast_hit.h"

class btPersistentManifold;

namespace physics {

class Collider;
class Rigidbody;
class WheelCollider;

// A cast of a shape along a ray: radius 0 is a ray, a capsule has two ends (equal for a sphere).
struct CastShape {
    engine::Vector3 point1;
    engine::Vector3 point2;
    float radius = 0.0f;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the live Runtime, made and hooked into its fixed step on first use; null (with
    // an error line) without a Runtime.
    static PhysicsWorld* Acquire();
    // The world when one exists, else null.
    static PhysicsWorld* Current();

    void Step(float deltaTime);

    // Settings.
    engine::Vector3 gravity() const { return m_gravity; }
    void SetGravity(engine::Vector3 value);
    int solverIterations() const { return m_solverIterations; }
    // Objects the simulation holds: every static collider and every body.
    int SimulatedObjectCount() const;
    void SetSolverIterations(int value);
    float bounceThreshold() const { return m_bounceThreshold; }
    void SetBounceThreshold(float value);
    float sleepThreshold() const { return m_sleepThreshold; }
    void SetSleepThreshold(float value);
    bool queriesHitTriggers() const { return m_queriesHitTriggers; }
    void SetQueriesHitTriggers(bool value) { m_queriesHitTriggers = value; }
    float fixedStep() const { return m_fixedStep; }

    // Layer pairs and collider pairs that never touch.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
    // Whether two colliders may touch by layers and ignored pairs.
    bool MayCollide(const Collider& a, const Collider& b) const;
    // The layers a collider on `layer` touches.
    int CollisionMaskOf(int layer) const { return static_cast<int>(m_layerMasks[layer & 31]); }

    // Queries; `skipBody` leaves out the colliders of one body (the wheel colliders' own).
    bool Cast(const CastShape& shape, engine::Vector3 direction, float maxDistance, int layerMask,
              QueryTriggerInteraction triggers, RaycastHit& hit, const Rigidbody* skipBody = nullptr) const;
    // Every hit, nearest first, into `hits`; the count of hits stored.
    int CastAll(const CastShape& shape, engine::Vector3 direction, float maxDistance, int layerMask,
                QueryTriggerInteraction triggers, std::span<RaycastHit> hits) const;
    // Colliders overlapping a sphere, in world order, into `found`; the count stored.
    int OverlapSphere(engine::Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers,
                      std::span<Collider*> found) const;

    // Whether a query with this mask and trigger option reports the collider.
    bool Accepts(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) const;

    // Membership, called by the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // After a change of the body's colliders, mass or centre.
    void RebuildBody(Rigidbody& body);
    void AddWheel(WheelCollider& wheel);
    void RemoveWheel(WheelCollider& wheel);
    // Re-adds a collider whose shape, trigger flag or material changed.
    void RefreshCollider(Collider& collider);

    // Drops the touches Bullet found that may not be, logs the rest for the reports; called for
    // every contact manifold after the narrow phase.
    void FilterManifold(btPersistentManifold& manifold);

    struct Bullet;

private:
    enum ReportKind { kEnter, kStay, kExit };
    static constexpr size_t kReservedPairs = 512;
    static constexpr size_t kReservedPoints = 1024;

    struct PairRecord {
        int64_t keyA = 0;
        int64_t keyB = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        int firstPoint = 0;
        int pointCount = 0;
        engine::Vector3 relativeVelocity;  // of b relative to a
        bool flipped = false;   // a and b swapped to order the keys
        bool sleeping = false;  // kept from the step before while both sides rest
    };

    void ReadBackTransforms();
    void WriteBackTransforms();
    void SortContacts();
    bool BothResting(const PairRecord& pair) const;
    void ReportContacts();
    void Report(const PairRecord& pair, int kind);
    void Deliver(Collider& self, const Collision& collision, int kind);
    void DeliverTrigger(Collider& self, Collider& other, int kind);
    void PlaceStatic(Collider& collider);
    void DropPairsOf(const Collider& collider);
    void AddStaticObject(Collider& collider);
    void RemoveStaticObject(Collider& collider);
    size_t Sweep(const CastShape& shape, engine::Vector3 direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, std::span<RaycastHit> hits, bool all, const Rigidbody* skipBody) const;

    std::unique_ptr<Bullet> m_bullet;
    engine::Vector3 m_gravity{0.0f, -9.81f, 0.0f};
    int m_solverIterations = 6;
    float m_bounceThreshold = 2.0f;
    float m_sleepThreshold = 0.005f;
    bool m_queriesHitTriggers = true;
    float m_fixedStep = 0.02f;
    uint32_t m_layerMasks[32];
    std::vector<std::pair<int64_t, int64_t>> m_ignoredPairs;  // sorted

    std::vector<Collider*> m_statics;
    std::vector<Rigidbody*> m_bodies;
    std::vector<WheelCollider*> m_wheels;

    std::vector<PairRecord> m_pairs;      // this step, sorted by keys
    std::vector<PairRecord> m_lastPairs;  // the step before
    std::vector<ContactPoint> m_rawPoints;  // as the narrow phase found them
    std::vector<ContactPoint> m_points;     // this step's, in pair order
    std::vector<ContactPoint> m_flipped;  // one report seen from the other side
    bool m_reporting = false;
};

}  // namespace physics
