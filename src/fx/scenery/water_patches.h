// `WaterPatches`: tiles a square of `gridSize` with copies of one patch template under its
// container, after enlarging the bounds of the patch meshes (shared by every patch) by
// `boundMultiplier`. A patch whose side is not above 0 builds nothing. A component; main thread.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/render/shader.h"

namespace render {
class Camera;
}

class WaterPatches : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void BuildPatches(engine::Transform* container);
    void DeletePatches(engine::Transform* container);
    void RebuildPatches(engine::Transform* container);
    void FixBounds(engine::Transform* container);
    void SetCameraDepth();

    std::shared_ptr<render::Shader> waterShader;
    std::int32_t shaderLOD = 300;
    engine::Ref<engine::Transform> patchesContainer;
    std::shared_ptr<engine::ObjectTemplate> waterPatchPrefab;
    float gridSize = 5000.0f;
    float boundMultiplier = 1.5f;
    engine::Ref<render::Camera> mainCamera;

private:
    // The x size of the world bounds of the template's first renderer.
    float TemplateWidth() const;
};
