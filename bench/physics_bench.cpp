// Cost of the physics world: one fixed step of 0.02 s with 10 four-wheeled 35 t bodies driving
// over a heightfield among 50 static boxes, and one ray cast against that scene. The floor is the
// same scene stepped by plain Bullet calls in the same run (the same bodies and shapes, four rays
// and a spring force per body each step); the step reports our time, the floor and the ratio, and
// the heap allocations per steady step, counted from operator new and from Bullet's allocator.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "bench/allocation_counter.h"
#include "bench/cpu_clock.h"
#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain_collider.h"
#include "platform/physics/wheel_collider.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kVehicles = 10;
constexpr int kBoxes = 50;
// 129 samples along a side make 128 cells, so over 256 units of terrain each cell is 2 units wide.
constexpr int kResolution = 129;
constexpr float kTerrainSize = 256.0f;
constexpr float kHillHeight = 4.0f;

std::atomic<long> g_bulletAllocations{0};

// Only allocations are counted, not frees. Relaxed order is enough because the count guards no
// other data.
void* CountedBulletAlloc(size_t size) {
    g_bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void BulletFree(void* p) { std::free(p); }

// Counting starts before any Bullet object exists.
const bool g_bulletCounted = [] {
    btAlignedAllocSetCustom(&CountedBulletAlloc, &BulletFree);
    return true;
}();

std::vector<float> Heights() {
    std::vector<float> heights(kResolution * kResolution);
    for (int z = 0; z < kResolution; ++z) {
        for (int x = 0; x < kResolution; ++x) {
            heights[z * kResolution + x] = 0.5f + 0.25f * std::sin(x * 0.1f) * std::cos(z * 0.1f);
        }
    }
    return heights;
}

// Ten boxes to a row, 20 apart in x, with the five rows 15 apart in z. Box 23 is column 3 of row 2
// and stands at x = -40, z = 90.
engine::Vector3 BoxPosition(int i) { return {-100.0f + (i % 10) * 20.0f, 5.0f, 60.0f + (i / 10) * 15.0f}; }
// Two rows of five, far enough apart that the circles they drive never meet.
engine::Vector3 VehiclePosition(int i) { return {-100.0f + (i % 5) * 50.0f, 5.0f, -80.0f + (i / 5) * 60.0f}; }
constexpr float kSteer = 20.0f;
constexpr float kMotor = 5000.0f;
// Offsets from the vehicle's root. The sign of z tells the axles apart: both scenes steer the
// mounts with positive z and keep the others straight.
const engine::Vector3 kMounts[4] = {{-1.6f, -0.5f, 2.2f}, {1.6f, -0.5f, 2.2f}, {-1.6f, -0.5f, -2.2f}, {1.6f, -0.5f, -2.2f}};

// The scene on our components, in the live Runtime.
struct OurScene {
    std::vector<physics::WheelCollider*> wheels;

    OurScene() {
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        // Moving the ground back by half its size centres it on the origin, from -128 to 128 in x
        // and z, where the Bullet heightfield of RawScene lies by itself.
        ground->transform()->SetPosition({-kTerrainSize / 2, 0, -kTerrainSize / 2});
        ground->AddComponent<physics::TerrainCollider>()->SetHeights(kResolution, {kTerrainSize, kHillHeight, kTerrainSize}, Heights());
        for (int i = 0; i < kBoxes; ++i) {
            engine::GameObject* box = engine::GameObject::Create("Box");
            box->transform()->SetPosition(BoxPosition(i));
            // This is the full edge length, while Bullet's box shape takes half of it, hence the
            // 2, 2, 2 in RawScene. The hull sizes differ by the same factor.
            box->AddComponent<physics::BoxCollider>()->SetSize({4, 4, 4});
        }
        for (int i = 0; i < kVehicles; ++i) {
            engine::GameObject* root = engine::GameObject::Create("Tank");
            root->transform()->SetPosition(VehiclePosition(i));
            root->AddComponent<physics::BoxCollider>()->SetSize({3.0f, 1.5f, 6.0f});
            auto* body = root->AddComponent<physics::Rigidbody>();
            body->SetMass(35000.0f);
            // RawScene has no such setting to call, so it gets the same offset by raising the hull
            // inside a compound shape. Change one and the other must follow.
            body->SetCenterOfMass({0.0f, -0.5f, 0.0f});
            for (const engine::Vector3& mount : kMounts) {
                engine::GameObject* wheelObject = engine::GameObject::Create("Wheel");
                wheelObject->transform()->SetParent(root->transform(), false);
                wheelObject->transform()->SetLocalPosition(mount);
                auto* wheel = wheelObject->AddComponent<physics::WheelCollider>();
                wheel->SetRadius(0.6f);
                // Suspension distance 0.4 plus radius 0.6 is the 1.0 length of the rays in
                // RawScene::Step, and the spring's target of 0.5 is the 0.2 compression its load
                // formula rests at.
                wheel->SetSuspensionDistance(0.4f);
                wheel->SetSuspensionSpring({300000.0f, 40000.0f, 0.5f});
                wheel->SetMotorTorque(kMotor);
                wheel->SetSteerAngle(mount.z > 0 ? kSteer : 0.0f);
                wheels.push_back(wheel);
            }
        }
    }
};

// The same bodies and shapes on plain Bullet; each step four rays and a spring force per body.
struct RawScene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Members are built in the order they are declared, so the dispatcher, broadphase, solver and
    // configuration have to stay above the world that takes their addresses.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<float> heights = Heights();
    // The shape reads the samples through this pointer and keeps no copy, so heights must be
    // declared first and never resized. The range 0 to 1 is in unscaled samples, and 1 names y as
    // the up axis.
    btHeightfieldTerrainShape terrain{kResolution, kResolution, heights.data(), 0.0f, 1.0f, 1, false};
    btBoxShape boxShape{btVector3(2, 2, 2)};
    btBoxShape hullShape{btVector3(1.5f, 0.75f, 3.0f)};
    std::vector<std::unique_ptr<btCompoundShape>> hulls;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    struct NotSelf : btCollisionWorld::ClosestRayResultCallback {
        NotSelf(const btVector3& from, const btVector3& to, const btCollisionObject* self)
            : ClosestRayResultCallback(from, to), m_self(self) {
            m_flags = 1 << 3;  // the exact GJK ray, as ours
        }
        // Bullet asks this before it tests an object's shape, so the casting body costs no shape
        // test and can never be the closest hit. The base class still applies the collision filter
        // groups.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return proxy->m_clientObject != m_self && ClosestRayResultCallback::needsCollision(proxy);
        }
        const btCollisionObject* m_self;
    };

    RawScene() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_numIterations = 6;
        const float cell = kTerrainSize / (kResolution - 1);
        // Scaling turns grid steps into 2 unit cells and samples into heights of up to 4 units.
        terrain.setLocalScaling(btVector3(cell, kHillHeight, cell));
        auto addStatic = [&](btCollisionShape* shape, const btVector3& at) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape);
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
            // Static objects are masked against each other, so the terrain and the boxes form no
            // pairs among themselves. Vehicles and rays still meet them.
            world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            // The world already holds the raw pointer. Moving the unique_ptr leaves the object at
            // its address, so the vector may grow freely.
            statics.push_back(std::move(object));
        };
        // Bullet puts a heightfield's origin midway between its lowest and highest allowed height.
        // Raising it by half of 4 brings sample 0 to y = 0.
        addStatic(&terrain, btVector3(0, kHillHeight * 0.5f, 0));
        for (int i = 0; i < kBoxes; ++i) {
            const engine::Vector3 p = BoxPosition(i);
            addStatic(&boxShape, btVector3(p.x, p.y, p.z));
        }
        for (int i = 0; i < kVehicles; ++i) {
            auto hull = std::make_unique<btCompoundShape>();
            // A Bullet body's origin is its centre of mass. The hull sits 0.5 above it here and
            // the body is spawned 0.5 lower below, so the hull's centre still starts at y = 5.
            hull->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0)), &hullShape);
            btVector3 inertia;
            hull->calculateLocalInertia(35000.0f, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(35000.0f, nullptr, hull.get(), inertia);
            auto body = std::make_unique<btRigidBody>(info);
            const engine::Vector3 p = VehiclePosition(i);
            // With no motion state the pose is written to the body itself, and before
            // addRigidBody, which takes the body's first bounds from it.
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y - 0.5f, p.z)));
            // A body that fell asleep would make the floor cheaper than the scene it stands for,
            // and applyForce does not wake one.
            body->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(body.get());
            hulls.push_back(std::move(hull));
            bodies.push_back(std::move(body));
        }
    }

    // Wheel forces come from the pose and velocity the last step left. They have to be applied
    // before stepSimulation, which integrates them and then clears them.
    void Step() {
        for (auto& body : bodies) {
            const btTransform& pose = body->getWorldTransform();
            const btVector3 up = pose.getBasis().getColumn(1);
            const btVector3 ahead = pose.getBasis().getColumn(2);
            const btVector3 steered = ahead.rotate(up, kSteer * SIMD_RADS_PER_DEG);
            for (const engine::Vector3& m : kMounts) {
                const btVector3 forward = m.z > 0 ? steered : ahead;
                // The mounts are measured from the root, 0.5 above the body's origin. Adding 0.5
                // turns the mount height of -0.5 into 0, level with the centre of mass.
                const btVector3 mount = pose * btVector3(m.x, m.y + 0.5f, m.z);
                const btVector3 to = mount - up * 1.0f;
                NotSelf ray(mount, to, body.get());
                world.rayTest(mount, to, ray);
                // A wheel with no ground within reach gives no force at all, neither spring nor
                // drive, as while the vehicles first drop from y = 5.
                if (!ray.hasHit()) continue;
                const btVector3 rel = ray.m_hitPointWorld - body->getCenterOfMassPosition();
                const btVector3 velocity = body->getVelocityInLocalPoint(rel);
                const float compression = 1.0f - ray.m_closestHitFraction * 1.0f;
                // Each wheel carries a quarter of 35000 kg, about 85838 N at the rest compression
                // of 0.2. A hit at fraction 0.7 means a compression of 0.3 and adds 30000 N; a
                // contact point rising at 0.1 m/s takes 4000 N off.
                const float load = 8750.0f * 9.81f + 300000.0f * (compression - 0.2f) - 40000.0f * velocity.dot(up);
                const btVector3 side = ray.m_hitNormalWorld.cross(forward);
                // The sideways part is the force that would halve a quarter mass's slip in one
                // step: 0.2 m/s of slip gives 43750 N against it. The forward part is torque over
                // radius, about 8333 N.
                const btVector3 grip = side * (-8750.0f * 0.5f * velocity.dot(side) / kStep) + forward * (kMotor / 0.6f);
                // The clamp lets the suspension push but never pull, since strong damping could
                // otherwise turn the load negative and drag the hull down.
                body->applyForce(up * std::max(0.0f, load) + grip, rel);
            }
        }
        // The time passed equals the fixed step and one substep is allowed, so each call runs
        // exactly one substep with no interpolation left over.
        world.stepSimulation(kStep, 1, kStep);
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    engine::Runtime runtime;
    OurScene ours;
    runtime.RunFrames(100, kStep);  // settled and driving; buffers grown
    physics::PhysicsWorld* world = physics::PhysicsWorld::Current();
    RawScene raw;
    for (int i = 0; i < 100; ++i) raw.Step();

    // Both counts are taken after the warm-up, so building the scenes and growing buffers stay out
    // of the per-step figures.
    const long newsBefore = kr_bench::Allocations();
    const long bulletBefore = g_bulletAllocations.load();
    for (auto _ : state) {
        world->Step(kStep);
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] = static_cast<double>(kr_bench::Allocations() - newsBefore) / steps;
    // This has to be read before the rounds below: raw.Step goes through the same Bullet allocator
    // and would be counted as ours.
    state.counters["bullet_allocs_per_step"] = static_cast<double>(g_bulletAllocations.load() - bulletBefore) / steps;

    // Ours against the floor on one clock, in alternating rounds so drift hits both alike.
    constexpr int kRounds = 5;
    constexpr int kPerRound = 100;
    double oursSeconds = 0.0, rawSeconds = 0.0;
    for (int round = 0; round < kRounds; ++round) {
        double start = kr_bench::CpuSeconds();
        for (int i = 0; i < kPerRound; ++i) world->Step(kStep);
        oursSeconds += kr_bench::CpuSeconds() - start;
        start = kr_bench::CpuSeconds();
        for (int i = 0; i < kPerRound; ++i) raw.Step();
        rawSeconds += kr_bench::CpuSeconds() - start;
    }
    // Each side runs 5 rounds of 100 steps, so 0.25 s in total is 0.5 ms a step. A ratio above 1
    // means our step costs more than the floor.
    const double oursMs = oursSeconds * 1e3 / (kRounds * kPerRound);
    const double floorMs = rawSeconds * 1e3 / (kRounds * kPerRound);
    state.counters["ours_ms"] = oursMs;
    state.counters["floor_ms"] = floorMs;
    state.counters["ratio"] = oursMs / floorMs;
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
    engine::Runtime runtime;
    OurScene ours;
    runtime.RunFrames(50, kStep);
    physics::RaycastHit hit;
    float x = -100.0f;
    const long before = kr_bench::Allocations();
    for (auto _ : state) {
        // The start moves 0.37 a cast and wraps just past 100, some 541 casts to a sweep, so the
        // rays do not keep hitting one spot. At z = 70 they fall between the box rows at 60 and 75
        // and reach the terrain.
        x = x > 100.0f ? -100.0f : x + 0.37f;
        benchmark::DoNotOptimize(physics::Physics::Raycast({x, 50.0f, 70.0f}, {0, -1, 0}, hit, 100.0f));
    }
    state.counters["allocs_per_cast"] = static_cast<double>(kr_bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast);

}  // namespace

BENCHMARK_MAIN();
