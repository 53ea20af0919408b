// `EasyCamera`: a developer's helper that makes the camera on its object see what another camera
// sees (position, rotation, field of view, orthographic flag). Owned by its object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"

class EasyCamera : public engine::Behaviour {
public:
    // The camera on the same object, taken when the component wakes.
    engine::Ref<render::Camera> camera;

    // Without a camera on this object logs "<object> doesn't contain Camera component!" and does
    // nothing; a missing source changes nothing.
    void Set(const render::Camera* sourceCamera);

    void Awake() override;
};
