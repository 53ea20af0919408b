// The floor of the battle's physics step: the open battle world rebuilt once on plain Bullet, every
// static collider with its shape and pose (triggers as objects without a response), every wheeled
// body as a rigid body of its mass and box parts driven by Bullet's own raycast vehicle with the
// same wheel count, mounts, radii, travel and springs, its wheels pushed by each wheel's current
// motor and brake torque and turned by its steering. `Step` is one fixed step by raw Bullet calls.
// Made by the benchmark after the battle settled; main thread only.
#pragma once

#include <memory>
#include <vector>

namespace physics {
class PhysicsWorld;
}

namespace kr_bench {

class BulletVehicleFloor {
public:
    BulletVehicleFloor();
    ~BulletVehicleFloor();
    BulletVehicleFloor(const BulletVehicleFloor&) = delete;
    BulletVehicleFloor& operator=(const BulletVehicleFloor&) = delete;

    void Step(float deltaTime);
    // The CPU milliseconds of each of `steps` fixed steps of `ours` and of this floor, taking turns,
    // so that both see the same machine.
    struct StepTimes {
        std::vector<double> oursMs;
        std::vector<double> floorMs;
    };
    StepTimes StepBeside(physics::PhysicsWorld& ours, int steps, float deltaTime);
    int Vehicles() const;
    int Wheels() const;
    int Statics() const;

private:
    struct World;
    std::unique_ptr<World> m_world;
};

}  // namespace kr_bench
