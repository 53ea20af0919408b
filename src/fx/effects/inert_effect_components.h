// Components that effect templates carry with no behaviour while the game runs:
// `OverrideSpikeManager` holds nothing, `MeshBoundCorrector` holds its two settings. Main thread.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/render/mesh.h"

class OverrideSpikeManager : public engine::Behaviour {};

class MeshBoundCorrector : public engine::Behaviour {
public:
    float sizeMultiplier = 2.0f;
    render::MeshPtr mesh;
};
