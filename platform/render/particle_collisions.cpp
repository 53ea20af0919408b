/*
 * Lends the reported events to the listeners for one Report call: the statics hold pointers and a
 * span, not copies, so they are set before the first callback and reset after the last.
 */
#include "platform/render/particle_collisions.h"

#include "platform/engine/game_object.h"
#include "platform/render/particle_system.h"

namespace render {

void ParticleCollisions::Report(ParticleSystem& system, engine::GameObject& struck,
                                std::span<const ParticleCollisionEvent> events) {
    s_system = &system;
    s_struck = &struck;
    s_events = events;
    for (ParticleCollisionListener* listener : struck.GetComponents<ParticleCollisionListener>()) {
        listener->OnParticleCollision(*system.gameObject());
    }
    s_system = nullptr;
    s_struck = nullptr;
    s_events = {};
}

int ParticleCollisions::GetCollisionEvents(const ParticleSystem& system, const engine::GameObject& other,
                                           std::vector<ParticleCollisionEvent>& out) {
    out.clear();
    // Between reports both pointers are null, so nothing matches and the caller gets an emptied
    // vector and 0.
    if (&system != s_system || &other != s_struck) return 0;
    out.assign(s_events.begin(), s_events.end());
    return static_cast<int>(out.size());
}

}  // namespace render
