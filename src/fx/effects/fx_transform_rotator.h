// `FX_TransformRotator`: turns its object about its own axes by `speed` degrees a second. A
// component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"

class FX_TransformRotator : public engine::Behaviour {
public:
    void Update() override;

    engine::Vector3 speed;
};
