// The scene's render settings that code reads: the sky material, set in code when a scene with a
// sky opens; held shared. Process-wide; main thread only.
#pragma once

#include "platform/render/material.h"

namespace render {

class RenderSettings {
public:
    // Null when the scene has no sky.
    static const MaterialPtr& skybox();
    static void SetSkybox(MaterialPtr material);
};

}  // namespace render
