// `test_Shield_Hit_Collision`: hit ripples on a shield from the particles that strike it. Each
// hit takes the first of three ripple slots that has run out (w at 1), copies `hitShield` at the
// hit and plays `hit` there, looking along the surface normal; a hit with every slot busy is
// skipped. The slots grow by `speed` a second. A component; main thread only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector4.h"
#include "platform/render/particle_collisions.h"

namespace render {
class ParticleSystem;
class Renderer;
}  // namespace render

class test_Shield_Hit_Collision : public engine::Behaviour, public render::ParticleCollisionListener {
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
    std::shared_ptr<engine::ObjectTemplate> hitShield;
    engine::Ref<render::ParticleSystem> ps;
    std::vector<render::ParticleCollisionEvent> collisionEvents;
};
