// `VehicleMarker`: outlines a battle vehicle in red. For every renderer of the model that may be
// outlined it keeps the renderer's own material and an outline copy of it, and swaps between the
// two sets when the vehicle is marked or unmarked. It builds the copies once the material pool has
// pooled the vehicle's materials (`BattleVehicleMaterialsPooled`), 20 renderer checks and 3 new
// materials a frame; the outline thins while the battle camera is zoomed (`ZoomStateChanged`).
// A component on the vehicle's object; main thread only.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/render/material.h"
#include "src/core/event_id.h"
#include "src/fx/fx_vehicle_ref.h"

class EventInfo;
namespace render {
class Renderer;
}

class VehicleMarker : public engine::Behaviour {
public:
    static constexpr int MATERIALS_PER_FRAME_CREATE = 3;
    static constexpr int RENDERERS_PER_FRAME_CHECK = 20;
    static constexpr float NORM_OUTLINE_WIDTH = 0.04f;
    static constexpr float ZOOMED_OUTLINE_WIDTH = 0.01f;
    static constexpr std::string_view OUTLINE_PROPERTY_KEY = "_Outline";
    static constexpr std::string_view COLOR_PROPERTY_KEY = "_OutlineColor";
    static constexpr std::string_view SHADOW_PATTERN = "shadow";
    static constexpr std::string_view STICKER_PATTERN = "sticker";
    static constexpr std::string_view SHADER_BUMPED_SPECULAR_RGBMASK = "Mobile/Bumped Specular - 3 Color RGBMask NoAlpha";
    static constexpr std::string_view SHADER_BUMPED_SPECULAR_EMISS_RGBMASK =
        "Mobile/Bumped Specular Emiss - 3 Color RGBMask NoAlpha";
    static constexpr std::string_view SHADER_BUMPED_SPECULAR_RGBMASK_OUTLINE =
        "Mobile/Bumped Specular - 3ColorRGBMaskNoAlphaOutline";
    static constexpr std::string_view SHADER_DIFFUSE_ALPHAMASK_OUTLINE = "Mobile/Diffuse - ColoredMask AlphaMaskNoAlpha Outline";
    static constexpr engine::Color OUTLINE_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

    static std::string_view RegularShaderNameFirst();
    static std::string_view OutlineShaderNameFirst() { return SHADER_BUMPED_SPECULAR_RGBMASK_OUTLINE; }
    static std::string_view OutlineShaderNameSecond() { return SHADER_DIFFUSE_ALPHAMASK_OUTLINE; }

    bool IsMarked() const { return m_marked; }
    bool IsInitialized() const { return isInitialized; }
    // The outline materials on (true) or the renderers' own back (false), once built.
    void SetMarked(bool value);
    const std::vector<engine::Ref<render::Renderer>>& VehicleRenderers() const { return vehicleRenderers; }
    render::MaterialPtr MarkedMaterialOf(const render::Renderer* renderer) const;

    void Awake() override;
    void OnDestroy() override;

    float outlineKoef = 1.0f;

private:
    void OnZoomStateChanged(EventId id, EventInfo* info);
    void OnBattleVehicleMaterialsPooled(EventId id, EventInfo* info);
    engine::Routine InitAsync();
    engine::Routine CollectVehicleRenderers();
    engine::Routine CreateMarkedMaterials();
    bool CheckRendererIsNotForMarking(const render::Renderer* renderer) const;
    bool CheckRendererIsChildOfSpecialObject(const render::Renderer& renderer) const;

    FxVehicleRef vehicleController;
    bool isInitializing = false;
    bool isInitialized = false;
    std::vector<engine::Ref<render::Renderer>> vehicleRenderers;
    std::map<const render::Renderer*, render::MaterialPtr> sourceMaterials;
    std::map<const render::Renderer*, render::MaterialPtr> markedMaterials;
    bool m_marked = false;
};
