// `WaterSystem::WaterPlane`: one water plane that follows every camera, just before it culls, on a
// grid of `quantizeValue`, and sets the water shader's detail level by the engine quality level
// (levels past the table take its last entry). A component; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/shader.h"

namespace render {
class Camera;
}

namespace WaterSystem {

class WaterPlane : public engine::Behaviour {
public:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void UpdatePosition(render::Camera* camera);
    void UpdateShaderLOD();
    void SetCameraDepth(bool enable);

    float quantizeValue = 6.25f;
    float forwards = 10.0f;
    float yOffset = 0.0f;
    std::shared_ptr<render::Shader> waterShader;
    std::array<std::int32_t, 4> shaderLODs{50, 150, 250, 350};
    std::int32_t qualityLevel = 0;
    engine::Ref<render::Camera> mainCamera;
};

}  // namespace WaterSystem
