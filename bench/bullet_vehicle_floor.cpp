/*
 * Copies the current physics world into a separate plain Bullet world and steps the two in turn to
 * compare their CPU time. The constructor takes colliders without a body first and rigid bodies
 * second; both get their shapes from PartOf and enter the world through Add. Dynamic bodies with
 * wheels also get a raycast vehicle. The copy is made once and poses never flow back, but Step
 * reads torques and steering from the live wheel colliders, so these must outlive this object.
 */
#include "bench/bullet_vehicle_floor.h"

#include <cmath>
#include <vector>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "bench/cpu_clock.h"

#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/bullet_adapter.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace kr_bench {

namespace {

using physics::ToBt;

// A wheel's ray as ours: the layer matrix of the wheel's layer, past triggers and its own chassis.
class WheelRaycaster final : public btVehicleRaycaster {
public:
    // The collision mask is read once, here, so later changes to the layer matrix do not reach the
    // wheels. The group is a single bit: layer 3 gives 8.
    WheelRaycaster(btDynamicsWorld& world, const btCollisionObject& chassis, int layer)
        : m_world(world), m_chassis(chassis), m_group(1 << layer),
          m_mask(physics::PhysicsWorld::Current()->CollisionMaskOf(layer)) {}

    // Bullet's vehicle takes a null result as a wheel in the air and uses any other result as a
    // rigid body, so a hit on something that is not one has to return null. The fraction runs from
    // 0 at the start of the ray to 1 at its end, and the vehicle derives the suspension length
    // from it.
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        Ray ray(from, to, m_chassis);
        ray.m_collisionFilterGroup = m_group;
        ray.m_collisionFilterMask = m_mask;
        m_world.rayTest(from, to, ray);
        if (!ray.hasHit()) return nullptr;
        const btRigidBody* body = btRigidBody::upcast(ray.m_collisionObject);
        if (body == nullptr) return nullptr;
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
        result.m_distFraction = ray.m_closestHitFraction;
        return const_cast<btRigidBody*>(body);
    }

private:
    struct Ray final : btCollisionWorld::ClosestRayResultCallback {
        Ray(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
            : ClosestRayResultCallback(from, to), m_chassis(chassis) {}
        // Asked for each candidate before its shape is tested. The own chassis must be left out,
        // or a wheel could find its own hull as ground; triggers drop out because Add marks them
        // as having no contact response.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return object != &m_chassis && object->hasContactResponse() && ClosestRayResultCallback::needsCollision(proxy);
        }
        const btCollisionObject& m_chassis;
    };

    btDynamicsWorld& m_world;
    const btCollisionObject& m_chassis;
    int m_group;
    int m_mask;
};

}  // namespace

// Members are destroyed in reverse order, so the vehicles, bodies and shapes go before the Bullet
// world that still points at them. The destructor of the floor therefore has to take actions and
// bodies out of the world first.
struct BulletVehicleFloor::World {
    struct Vehicle {
        std::unique_ptr<WheelRaycaster> raycaster;
        std::unique_ptr<btRaycastVehicle> vehicle;
        // Entry i belongs to wheel i of the raycast vehicle; Step relies on the two orders being
        // the same.
        std::vector<const physics::WheelCollider*> wheels;
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    std::vector<std::unique_ptr<btRigidBody>> objects;
    std::vector<Vehicle> vehicles;
    int statics = 0;
    int wheels = 0;

    // Does not own its shape; the shape stays in the list of the world, where a growing vector
    // moves the owning pointers but not the shapes.
    struct Part {
        btCollisionShape* shape = nullptr;
        btTransform pose;  // in the frame it was asked for
    };

    // The collider's shape in the frame `origin`: a box as it is, a static mesh or heightfield as
    // its triangles, anything else as the box around it.
    Part PartOf(const physics::Collider& collider, const btTransform& origin) {
        const btTransform toOrigin = origin.inverse();
        if (const auto* box = dynamic_cast<const physics::BoxCollider*>(&collider)) {
            const engine::Vector3 scale = collider.transform()->lossyScale();
            const engine::Vector3 size = box->size();
            shapes.push_back(std::make_unique<btBoxShape>(
                btVector3(std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), std::fabs(size.z * scale.z)) * 0.5f));
            return {shapes.back().get(), toOrigin * ToBt(collider.shapePosition(), collider.shapeRotation())};
        }
        std::vector<engine::Vector3> vertices;
        std::vector<int> indices;
        // Triangles are used only for colliders without a rigid body, since Bullet's triangle mesh
        // shape is meant for static geometry. If no triangles come back, the code falls through to
        // the bounding box.
        if (collider.attachedRigidbody() == nullptr && collider.AppendWorldTriangles(vertices, indices) && !indices.empty()) {
            auto mesh = std::make_unique<btTriangleMesh>();
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                mesh->addTriangle(ToBt(vertices[static_cast<size_t>(indices[i])]), ToBt(vertices[static_cast<size_t>(indices[i + 1])]),
                                  ToBt(vertices[static_cast<size_t>(indices[i + 2])]));
            }
            // The shape refers to the triangle mesh without copying it, so the mesh is kept alive
            // in its own list. The vertices are already in world space, which is why the returned
            // pose is just the change of frame.
            shapes.push_back(std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true));
            meshes.push_back(std::move(mesh));
            return {shapes.back().get(), toOrigin};
        }
        const engine::Bounds bounds = collider.bounds();
        // The extents are half sizes already. The box is aligned to the world's axes at the moment
        // of the copy, and the pose turns it into the frame asked for.
        shapes.push_back(std::make_unique<btBoxShape>(ToBt(bounds.extents)));
        return {shapes.back().get(), toOrigin * btTransform(btQuaternion::getIdentity(), ToBt(bounds.center))};
    }

    // One object on the layer matrix of `layer`.
    btRigidBody& Add(btCollisionShape& shape, float mass, const btVector3& inertia, const btTransform& pose, int layer,
                     bool trigger) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        auto object = std::make_unique<btRigidBody>(info);
        // Pose and trigger flag are set before the body is added, because Bullet computes its
        // broadphase box from the pose on adding.
        object->setWorldTransform(pose);
        if (trigger) object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addRigidBody(object.get(), 1 << layer, physics::PhysicsWorld::Current()->CollisionMaskOf(layer));
        objects.push_back(std::move(object));
        return *objects.back();
    }

    // Mass 0 makes the body static for Bullet. Triggers are added and counted too.
    void AddStatic(const physics::Collider& collider) {
        const Part part = PartOf(collider, btTransform::getIdentity());
        Add(*part.shape, 0.0f, btVector3(0, 0, 0), part.pose, collider.gameObject()->layer(), collider.isTrigger());
        ++statics;
    }

    void AddBody(physics::Rigidbody& body) {
        // Bullet puts a body's origin at its centre of mass, so the parts and the wheel mounts are
        // all expressed relative to that point.
        const btTransform origin(ToBt(body.rotation()), ToBt(body.worldCenterOfMass()));
        auto compound = std::make_unique<btCompoundShape>();
        for (physics::Collider* collider : body.gameObject()->GetComponentsInChildren<physics::Collider>()) {
            // Leaves out colliders that belong to a nested body, are not in the world, or are
            // triggers. A body with no part left is not added at all.
            if (collider->attachedRigidbody() != &body || !collider->inWorld() || collider->isTrigger()) continue;
            const Part part = PartOf(*collider, origin);
            compound->addChildShape(part.pose, part.shape);
        }
        if (compound->getNumChildShapes() == 0) return;
        const float mass = body.isKinematic() ? 0.0f : body.mass();
        btVector3 inertia = ToBt(body.inertiaTensor());
        // A tensor of zero would mean infinite inertia to Bullet, and the body could not be
        // turned, so it is computed from the shape instead.
        if (mass > 0.0f && inertia.isZero()) compound->calculateLocalInertia(mass, inertia);
        // Taken before the move below, which leaves the owning pointer empty.
        btCompoundShape& hull = *compound;
        shapes.push_back(std::move(compound));
        btRigidBody& chassis = Add(hull, mass, inertia, origin, body.gameObject()->layer(), false);
        chassis.setLinearVelocity(ToBt(body.velocity()));
        chassis.setAngularVelocity(ToBt(body.angularVelocity()));
        if (body.isKinematic()) chassis.setCollisionFlags(chassis.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);

        std::vector<const physics::WheelCollider*> own;
        for (const physics::WheelCollider* wheel : body.gameObject()->GetComponentsInChildren<physics::WheelCollider>()) {
            if (wheel->attachedRigidbody() == &body) own.push_back(wheel);
        }
        // Bodies without wheels and kinematic ones stay plain bodies; the mass is also a divisor
        // below, so it must be above zero from here on.
        if (own.empty() || mass <= 0.0f) return;
        Vehicle v;
        v.raycaster = std::make_unique<WheelRaycaster>(world, chassis, body.gameObject()->layer());
        btRaycastVehicle::btVehicleTuning tuning;
        v.vehicle = std::make_unique<btRaycastVehicle>(tuning, &chassis, v.raycaster.get());
        // Axis numbers for right, up and forward: x, y and z.
        v.vehicle->setCoordinateSystem(0, 1, 2);
        // Keeps a standing vehicle from falling asleep, which would make the step look cheaper
        // than it is.
        chassis.setActivationState(DISABLE_DEACTIVATION);
        const btTransform toChassis = origin.inverse();
        for (const physics::WheelCollider* wheel : own) {
            const engine::Transform* at = wheel->transform();
            const physics::JointSpring& spring = wheel->suspensionSpring();
            const float travel = wheel->suspensionDistance();
            // Bullet multiplies the suspension force by the chassis mass, so spring and damper are
            // divided by it here: a spring of 35000 on 1000 kg is passed as 35. The one damper
            // value serves both compression and rebound.
            tuning.m_suspensionStiffness = spring.spring / mass;
            tuning.m_suspensionDamping = spring.damper / mass;
            tuning.m_suspensionCompression = spring.damper / mass;
            // Bullet takes this in centimetres: 0.3 m becomes 30.
            tuning.m_maxSuspensionTravelCm = travel * 100.0f;
            tuning.m_frictionSlip = wheel->forwardFriction().extremumValue * wheel->forwardFriction().stiffness;
            // Set far above what a spring should reach, so that Bullet's own limit does not cut
            // the force under a heavy body.
            tuning.m_maxSuspensionForce = 1e9f;
            const btVector3 mount = toChassis * ToBt(at->TransformPoint(wheel->center()));
            // Directions are turned by the rotation alone; the mount above is a point and needs
            // the whole transform.
            const btVector3 down = toChassis.getBasis() * ToBt(at->up() * -1.0f);
            const btVector3 axle = toChassis.getBasis() * ToBt(at->right() * -1.0f);
            // The rest length is the part of the travel left below the target position: 0.3 m with
            // a target of 0.5 gives 0.15 m.
            v.vehicle->addWheel(mount, down, axle, travel * (1.0f - spring.targetPosition), wheel->radius(), tuning, false);
            ++wheels;
        }
        v.wheels = std::move(own);
        // From here on the world updates the vehicle inside each simulation step, but does not own
        // it.
        world.addAction(v.vehicle.get());
        vehicles.push_back(std::move(v));
    }
};

BulletVehicleFloor::BulletVehicleFloor() : m_world(std::make_unique<World>()) {
    World& w = *m_world;
    const physics::PhysicsWorld& ours = *physics::PhysicsWorld::Current();
    w.world.setGravity(ToBt(ours.gravity()));
    // Only active objects get their broadphase boxes refreshed, so the many static ones do not add
    // to each step.
    w.world.setForceUpdateAllAabbs(false);
    // The same iteration count as the measured world, or the two times would not be comparable.
    w.world.getSolverInfo().m_numIterations = ours.solverIterations();
    for (physics::Collider* collider : engine::FindObjectsOfType<physics::Collider>()) {
        if (collider->inWorld() && collider->attachedRigidbody() == nullptr) w.AddStatic(*collider);
    }
    for (physics::Rigidbody* body : engine::FindObjectsOfType<physics::Rigidbody>()) {
        if (body->inWorld()) w.AddBody(*body);
    }
}

BulletVehicleFloor::~BulletVehicleFloor() {
    // Vehicles leave before the bodies, as each still refers to its chassis.
    for (World::Vehicle& v : m_world->vehicles) m_world->world.removeAction(v.vehicle.get());
    for (auto& object : m_world->objects) m_world->world.removeRigidBody(object.get());
}

void BulletVehicleFloor::Step(float deltaTime) {
    for (World::Vehicle& v : m_world->vehicles) {
        for (size_t i = 0; i < v.wheels.size(); ++i) {
            const physics::WheelCollider& wheel = *v.wheels[i];
            const int index = static_cast<int>(i);
            // Torque over radius is the force at the rim: 500 N m on a wheel of 0.5 m gives 1000
            // N. The radius must not be zero.
            v.vehicle->applyEngineForce(wheel.motorTorque() / wheel.radius(), index);
            v.vehicle->setBrake(wheel.brakeTorque() / wheel.radius(), index);
            v.vehicle->setSteeringValue(wheel.steerAngle() * engine::Mathf::Deg2Rad, index);
        }
    }
    // With one substep allowed and the substep equal to the time passed in, Bullet runs a single
    // fixed step.
    m_world->world.stepSimulation(deltaTime, 1, deltaTime);
}

BulletVehicleFloor::StepTimes BulletVehicleFloor::StepBeside(physics::PhysicsWorld& ours, int steps, float deltaTime) {
    StepTimes times;
    // Room is reserved up front so that the lists do not grow between clock readings. The count
    // must not be negative, since the cast would turn it into a huge size.
    times.oursMs.reserve(static_cast<size_t>(steps));
    times.floorMs.reserve(static_cast<size_t>(steps));
    for (int step = 0; step < steps; ++step) {
        const double start = CpuSeconds();
        // This world steps first, so the floor then reads the wheel torques and steering as that
        // step left them.
        ours.Step(deltaTime);
        const double between = CpuSeconds();
        Step(deltaTime);
        times.oursMs.push_back((between - start) * 1e3);
        times.floorMs.push_back((CpuSeconds() - between) * 1e3);
    }
    return times;
}

// Counts the raycast vehicles only, not the bodies added without wheels.
int BulletVehicleFloor::Vehicles() const { return static_cast<int>(m_world->vehicles.size()); }
int BulletVehicleFloor::Wheels() const { return m_world->wheels; }
int BulletVehicleFloor::Statics() const { return m_world->statics; }

}  // namespace kr_bench
