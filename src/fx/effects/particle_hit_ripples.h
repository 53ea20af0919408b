// Hit ripples on a surface from the particles that strike it, the part two components share. Each
// hit takes the first of three ripple slots that has run out (w at 1) and points it from `target`
// to the hit, then `OnRippleTaken` runs and `hit` plays there, looking along the surface normal; a
// hit with every slot busy is skipped. The slots grow by `speed` a second. Main thread only.
#pragma once

#include <array>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector4.h"
#include "platform/render/particle_collisions.h"

namespace render {
class ParticleSystem;
class Renderer;
}  // namespace render

class ParticleHitRipples : public engine::Behaviour, public render::ParticleCollisionListener {
public:
    void Start() override;
    void Update() override;
    void OnParticleCollision(engine::GameObject& other) override;

    engine::Ref<render::Renderer> renderer;
    std::array<engine::Vector4, 3> array{engine::Vector4{0.0f, 0.0f, 0.0f, 1.0f}, engine::Vector4{0.0f, 0.0f, 0.0f, 1.0f},
                                         engine::Vector4{0.0f, 0.0f, 0.0f, 1.0f}};
    engine::Ref<engine::Transform> target;
    float speed = 0.0f;
    engine::Ref<engine::GameObject> obj;
    engine::Ref<render::ParticleSystem> hit;
    engine::Ref<render::ParticleSystem> ps;
    std::vector<render::ParticleCollisionEvent> collisionEvents;

protected:
    ParticleHitRipples() = default;
    // Called for each hit that took a slot, before `hit` is placed.
    virtual void OnRippleTaken(const render::ParticleCollisionEvent& /*event*/, engine::Quaternion /*facing*/) {}
};
