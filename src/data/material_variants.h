// `MaterialVariants`: the quality manager's loads of material variants by name from the bundle
// "materials", which the content delivery code above the game data performs. Installed through
// `UpwardLink`; while none is installed no variant loads. Main thread only.
#pragma once

#include <string>

#include "platform/engine/task.h"
#include "platform/render/material.h"

class MaterialVariants {
public:
    virtual ~MaterialVariants() = default;

    // Null when the bundle lacks the material.
    virtual engine::Task<render::MaterialPtr> Load(std::string materialName) = 0;
};
