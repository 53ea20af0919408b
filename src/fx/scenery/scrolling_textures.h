// Skies and textures that move: `SkyboxRotator` turns the scene's sky material on physics steps
// (wrapping to 0 past 360), `Move_sky` scrolls its renderer's main texture with game time, and
// `RQOffsetAnimation` slides one texture of one material of its renderer. Components; main thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/render/material.h"

namespace render {
class Renderer;
}

class SkyboxRotator : public engine::Behaviour {
public:
    void Awake() override;
    void FixedUpdate() override;

    float rotationSpeed = 1.0f;
    float rotationAmount = 0.0f;
    render::MaterialPtr skyboxMaterial;
};

class Move_sky : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    float scroolSpeed = 0.2f;

private:
    engine::Ref<render::Renderer> m_renderer;
};

class RQOffsetAnimation : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Vector2 offsetSpeed{5.0f, 0.0f};
    engine::Ref<render::Renderer> renderer;
    std::string textureName = "_Illumination";
    std::int32_t materialId = 0;
};
