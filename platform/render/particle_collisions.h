// Particle collisions: the headless particles simulate none, so whatever stands in for the
// simulation (a test) reports them. `Report` tells every `ParticleCollisionListener` on the struck
// object, and during that call `GetCollisionEvents` reads the reported events. Main thread only.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/vector3.h"

namespace engine {
class GameObject;
}

namespace render {

class ParticleSystem;

struct ParticleCollisionEvent {
    engine::Vector3 intersection;
    engine::Vector3 normal;
    engine::Vector3 velocity;
};

// A component told when particles of another object collide with its object.
class ParticleCollisionListener {
public:
    virtual ~ParticleCollisionListener() = default;
    // `other` is the object whose particles collided.
    virtual void OnParticleCollision(engine::GameObject& other) = 0;
};

class ParticleCollisions {
public:
    // The particles of `system` hit `struck` with `events`.
    static void Report(ParticleSystem& system, engine::GameObject& struck, std::span<const ParticleCollisionEvent> events);
    // Fills `out` with the events of `system` against `other` being reported now; their count.
    static int GetCollisionEvents(const ParticleSystem& system, const engine::GameObject& other,
                                  std::vector<ParticleCollisionEvent>& out);

private:
    inline static const ParticleSystem* s_system = nullptr;
    inline static const engine::GameObject* s_struck = nullptr;
    inline static std::span<const ParticleCollisionEvent> s_events;
};

}  // namespace render
