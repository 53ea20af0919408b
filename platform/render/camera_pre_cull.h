// `CameraPreCull`: the engine's notice to every camera's listeners just before that camera culls
// the scene (`Camera.onPreCull`). The headless build culls nothing, so whoever renders a view
// raises it. Process-wide; main thread only.
#pragma once

#include "platform/engine/event.h"

namespace render {

class Camera;

struct CameraPreCull {
    inline static engine::Event<Camera*> onPreCull;
};

}  // namespace render
