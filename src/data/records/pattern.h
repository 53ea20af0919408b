// `Pattern`: the run-time drawing data of one camouflage, built from its `PatternEntity`: the
// colour per material property, the mask scale per vehicle and the mask texture, loaded on first
// request and released on a scene unload or when a model stops wearing it. One per camouflage id
// in `GameData::patternTextureParams`, shared by every vehicle; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/color.h"
#include "platform/engine/scene.h"
#include "platform/engine/task.h"
#include "platform/engine/vector2.h"
#include "platform/render/texture_2d.h"

class Pattern {
public:
    static constexpr std::string_view MASK_TEX_KEY = "_MaskTex";
    static constexpr std::string_view COLOR_FIRST_KEY = "_Color1";
    static constexpr std::string_view COLOR_SECOND_KEY = "_Color2";
    static constexpr std::string_view COLOR_THIRD_KEY = "_Color3";
    static constexpr const char* kBundle = "patterns";

    // Reads the entity of `id` in `GameData::patternEntities`; without one the maps stay empty.
    explicit Pattern(std::int32_t id);
    ~Pattern();
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    // The mask texture: the loaded one at once, else loaded from the bundle (null when it lacks it).
    // The caller holds the pattern's shared pointer until the task ends.
    engine::Task<std::shared_ptr<engine::Texture2D>> GetTextureMask();
    // The scale set for the vehicle, else the entity's.
    engine::Vector2 GetScale(std::int32_t vehicleId) const;
    void UnloadTexture() { textureMask.reset(); }

    std::shared_ptr<engine::Texture2D> textureMask;
    std::int32_t Id = 0;
    std::map<std::string, engine::Color> PropertyKeysToColors;
    std::map<std::int32_t, engine::Vector2> TanksToMaskScales;

private:
    void OnSceneUnloaded(engine::Scene scene);

    engine::Vector2 m_scale{1.0f, 1.0f};
    std::string m_textureName;
};
