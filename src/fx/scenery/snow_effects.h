// The snow of a snowy map: `SnowMover` keeps a snow effect above the followed camera, shifted
// ahead along its effect direction as far as the camera looks that way; the snow box
// (`ZK_Environment_White_poligon_Snow`) grows as the main camera looks along +z. `ZK_Respawn_Test`
// plays its effect when a vehicle body shows again. Components; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/render/particle_system.h"

namespace render {
class MeshRenderer;
}

class SnowMover : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<engine::Transform> effectDirectTransform;
    float yDistance = 5.0f;
    float maxShiftDistance = 10.0f;
    engine::Vector2 angleFrame;
    engine::Vector3 effectDirect;
    engine::Vector3 targetDirect;
};

class ZK_Environment_White_poligon_Snow : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<render::ParticleSystem> particleSystem;
    render::ParticleSystemShapeType boxShape = render::ParticleSystemShapeType::Box;
    engine::Vector3 maxScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 minScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 boxSize;
    engine::Vector3 EmitterScaleDifference;
    engine::Vector3 DebbugES;
};

class ZK_Respawn_Test : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<render::ParticleSystem> _ps;
    engine::Ref<render::MeshRenderer> BodyRenderer;
    std::int32_t flag = 0;
};
