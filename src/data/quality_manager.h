// `QualityManager`: applies the graphics level to the engine and announces it, and swaps the
// materials of models between their cheap and rich variants (same base name, suffix "_min",
// "_max" or "_Umax") as tasks spread over frames that a cancellation token stops between
// renderers. One persistent component made at start-up; everything else is static. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/cancellation.h"
#include "platform/engine/ref.h"
#include "platform/engine/task.h"
#include "platform/render/material.h"
#include "src/core/enum_names.h"
#include "src/data/graphics_level.h"

namespace render {
class Renderer;
}

enum class MaterialQualityLevel : std::int32_t { mobile_default = 0, mobile_max = 1, pc_max = 2 };
KR_ENUM_NAMES(MaterialQualityLevel, mobile_default, mobile_max, pc_max)

class QualityManager : public engine::Behaviour {
public:
    static constexpr std::int32_t RENDERER_CHANGES_PER_FRAME_LEVEL_OBJECT = 20;
    static constexpr std::int32_t RENDERER_CHANGES_PER_FRAME_VEHICLE_BATTLE = 10;
    static constexpr std::string_view MIN_QUALITY_SUFFIX = "_min";
    static constexpr std::string_view MAX_QUALITY_SUFFIX = "_max";
    static constexpr std::string_view UMAX_QUALITY_SUFFIX = "_Umax";
    static constexpr std::string_view INSTANCE_SUFFIX = " (Instance)";

    static QualityManager* instance() { return s_instance; }
    // A second component removes itself; the first reads the engine's level and survives loads.
    void Awake() override;
    void OnDestroy() override;

    static std::int32_t CurrentQualityLevel() { return s_currentQualityLevel; }
    static void SetCurrentQualityLevel(std::int32_t level) { s_currentQualityLevel = level; }
    // "_min" below level 2, else "_max".
    static std::string_view QualitySuffix();
    // Sets the engine's level and sends `QualityLevelChanged`; the current level does nothing.
    static void SetQualityLevel(std::int32_t newLevel);

    static engine::Task<> ObjectMaterialsChanging(engine::GameObject* obj, engine::CancellationToken cts);
    static engine::Task<> HangarVehicleMaterialsChanging(engine::GameObject* obj, ::GraphicsLevel graphicsLevel,
                                                         engine::CancellationToken cts, bool refreshCamo);
    // The vehicle's object and the player id of its record, which `BattleVehicleMaterialsChanged`
    // carries when the vehicle still exists a frame after its materials are done.
    static engine::Task<> BattleVehicleMaterialsChanging(engine::GameObject* vehicle, std::int32_t playerId,
                                                         ::GraphicsLevel graphicsLevel, engine::CancellationToken cts);
    static void ChangeMaterialsInScene(MaterialQualityLevel qualityLevel);
    static engine::Task<> ChangeMaterials(render::Renderer* renderer, MaterialQualityLevel qualityLevel);

    static bool CheckMaterialNeedsReplacement(std::string_view materialName, std::string_view targetQualitySuffix);
    static std::string_view GetMaterialQualitySuffix(MaterialQualityLevel qualityLevel);
    static std::string GetMaterialClearName(std::string_view materialName, std::string_view qualitySuffix);
    static void RefreshCamo(engine::GameObject* obj);

    static engine::Task<> MaterialsSetting(engine::GameObject* obj, ::GraphicsLevel graphicsLevel,
                                           engine::CancellationToken cts, std::int32_t rendererChangesPerFrame);
    // Applies the chosen graphics level through each switcher still alive, one a frame.
    static engine::Task<> MaterialsSwitching(std::vector<engine::Ref<engine::Behaviour>> materialSwitchers,
                                             engine::CancellationToken cts);
    // The loaded variant, or null (logged) when it could not be loaded.
    static engine::Task<render::MaterialPtr> MaterialLoading(render::MaterialPtr sharedMaterial,
                                                             std::string materialName);

private:
    inline static QualityManager* s_instance = nullptr;
    inline static std::int32_t s_currentQualityLevel = 0;
};
