// `LensScale`: sets a lens flare's brightness by its distance from the camera: `nearSize` at the
// camera, `farSize` at `maxDistance` and beyond. Without a camera set in the scene it measures from
// the battle camera once there is one. A component beside the lens flare; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

namespace render {
class LensFlare;
}

class LensScale : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    float nearSize = 0.4f;
    float farSize = 0.085f;
    float maxDistance = 70.0f;
    engine::Ref<engine::Transform> cameraTransform;

    float distance = 0.0f;
    float distanceRatio = 0.0f;
    float size = 0.0f;

private:
    engine::Ref<render::LensFlare> lens;
};
