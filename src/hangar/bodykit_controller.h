// `BodykitController`: the component on the root of every vehicle model, in the hangar and in
// battle. It paints the camouflage on the model's "_MaskTex" materials (one paint live at a time,
// a newer one cancels the older), draws the decal by the title's method, attaches the vehicle's
// special objects, shows the super-weapon model and the shield. In the hangar it follows the
// camouflage and decal selections and the shops' previews; everywhere it expires the installed
// vehicle's rented items on the one-second timer. Owned by the model; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/cancellation.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/render/material.h"
#include "src/core/event_id.h"
#include "src/vehicles/base/vehicle_bodykit.h"

class ConsumableInfo;
class EventInfo;
class Pattern;
class StickerKitUG;
class VehicleController;
class VehicleInfo;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BodykitController : public engine::Behaviour, public VehicleBodykit {
public:
    static constexpr std::int32_t DEFAULT_BODYKIT_ID = -1;
    static constexpr std::string_view MATERIAL_INSTANCE_POSTFIX = " (Instance)";
    static constexpr engine::Vector2 PATTERN_TEXTURE_SCALE_LOD_YVH{4.0f, 4.0f};
    static constexpr const char* STICKERS_PARENT_NAME_BODY = "Stickers_Body";
    static constexpr const char* STICKERS_PARENT_NAME_TURRET = "Stickers_Turret";
    static constexpr const char* STICKERS_PARENT_PATH_BODY = "Body/Stickers_Body";
    static constexpr const char* STICKERS_PARENT_PATH_TURRET = "Body/Turret/Stickers_Turret";
    static constexpr std::pair<const char*, const char*> STICKERS_PARENT_PAIRS[] = {
        {STICKERS_PARENT_NAME_BODY, STICKERS_PARENT_PATH_BODY}, {STICKERS_PARENT_NAME_TURRET, STICKERS_PARENT_PATH_TURRET}};

    // Authoring values of the model; not read at run time.
    std::int32_t debugCamoId = 0;
    std::int32_t debugStickerId = 0;
    // The camouflage and decal last drawn; -1 right after a reset.
    std::int32_t currentCamoId = 0;
    std::int32_t currentDecalId = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::int32_t VehicleId() const { return m_vehicleId; }
    void SetVehicleId(std::int32_t vehicleId) override { m_vehicleId = vehicleId; }
    // The catalogue record of `VehicleId`, or null.
    const VehicleInfo* Info() const;

    // ---- camouflage (bodykit_controller.cpp) ----
    // The shaders (by name: one shader per name) of the model's materials that carry "_MaskTex".
    const std::vector<std::string>& PatternShaders();
    std::vector<std::string> FindPatternShaders() const;
    void RefreshDefaultMaterials() override;
    // The distinct shared materials or per-renderer copies of the shader, renderers tagged
    // "IgnoreMaterial" left out.
    std::vector<render::MaterialPtr> CollectPaintableMaterials(const std::string& targetShader, bool searchInShared) const;
    // Cancels a paint under way and starts this one; returns when it first waits.
    void DrawCamouflage(std::int32_t camoId) override;
    void RefreshCurrentMaterials() { DrawCamouflage(currentCamoId); }
    void ResetCamouflageTexture();
    static bool CheckCamoIdIsValid(std::int32_t id);
    // Hangar only: the installed vehicle's camouflage and decal where this model shows it.
    void UpdateByInstalledBodykits();
    void FixLODsMaterial();
    render::MaterialPtr GetPaintableMaterial() const;
    std::vector<render::MaterialPtr> GetLODPaintableMaterials() const;

    // ---- decals (bodykit_controller_decals.cpp) ----
    void DrawDecal(std::int32_t decalId) override;
    void ResetDecal() { DrawDecal(DEFAULT_BODYKIT_ID); }
    void DrawDecalUG(std::int32_t decalId);
    engine::Task<> DrawDecalBase(std::int32_t decalId);
    void DrawDecalLegacy(std::int32_t decalId);
    std::vector<StickerKitUG> StickerKitsUG();
    void CacheStickersParents();

    // ---- special objects, super weapons, shield (bodykit_controller_specials.cpp) ----
    engine::Task<> SpecialObjectsLoading() override;
    bool HasSpecialObjects() const { return !m_specialObjects.empty(); }
    std::span<engine::Transform* const> SpecialObjectTransforms() const override { return m_specialObjects; }
    engine::Transform* Shield();
    engine::Transform* ATGW();
    engine::Transform* AGS();
    engine::Transform* MachineGun();
    void ShowShield(bool active, float duration) override;
    void ShowShieldYVH(bool active, float duration);
    void ShowShieldVY(bool active, float duration);
    void ShowShieldDQ(bool active, float duration);
    void ShowShieldDefault(bool active);
    void HideShieldDQ();
    // Shows the model of the super weapon; nothing without a record or its object.
    void ShowSuperWeapon(const ConsumableInfo* superWeapon);

private:
    engine::Task<> Paint(std::int32_t camoId, engine::CancellationToken token);
    VehicleController* Vehicle() const;
    void SendCamouflageDrawn(std::int32_t camoId) const;
    void OnPageChanged(EventId id, EventInfo* info);
    void OnPatternSelected(EventId id, EventInfo* info);
    void OnDecalSelected(EventId id, EventInfo* info);
    void OnTankJoinedBattle(EventId id, EventInfo* info);
    void OnPatternExpired();
    void OnDecalExpired();
    void OnBodykitExpires();
    engine::Transform* FindCached(engine::Ref<engine::Transform>& cache, std::string_view path);

    std::int32_t m_vehicleId = 0;
    bool m_inHangar = false;
    std::vector<std::string> m_patternShaders;
    std::optional<std::map<std::string, std::vector<render::MaterialPtr>>> m_defaultMaterials;
    std::optional<engine::CancellationSource> m_drawCamouflage;
    std::optional<std::map<std::string, engine::Ref<engine::Transform>>> m_cachedStickersParents;
    // Counts the mask-3 decal draws, so a draw overtaken by a newer one stops after its wait.
    std::uint32_t m_decalDraws = 0;
    std::vector<engine::Transform*> m_specialObjects;
    engine::Ref<engine::Transform> m_shield;
    engine::Ref<engine::Transform> m_atgw;
    engine::Ref<engine::Transform> m_ags;
    engine::Ref<engine::Transform> m_machinegun;
};
