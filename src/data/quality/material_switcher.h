// `MaterialSwitcher`: puts on its object's renderer the material configured for a graphics level,
// for models whose variants are set in scene data rather than found by name. Owned by its object;
// main thread only. Kept in the game-data layer, whose quality manager drives it.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/render/material.h"
#include "src/data/graphics_level.h"

class MaterialSwitcher : public engine::Behaviour {
public:
    struct Setting {
        GraphicsLevel minLevel = GraphicsLevel::lowQuality;
        render::MaterialPtr material;
    };

    std::vector<Setting> settings;

    // The material of the setting with the highest minimum level not above `level`; nothing when
    // no setting qualifies or the object has no renderer.
    void Switch(GraphicsLevel level);
};
