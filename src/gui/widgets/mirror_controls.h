// `MirrorControls`: a control layout mirrored left to right (each listed transform's local x scale
// negated) when the player chose swapped controls. A component; main thread only.
#pragma once

#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "src/data/swapable_controls.h"

class MirrorControls : public SwapableControls {
public:
    std::vector<engine::Ref<engine::Transform>> objectsForMirror;

    void Swap() override;
};
