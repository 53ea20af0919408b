// `RadarController`: the circular radar of the battle interface, one live per scene. Every other
// vehicle is a `RadarPoint` dot under the screen sprite, green for the local player's friends and red
// for the rest, placed by its position in the own vehicle's frame (forward is up) at `DisplayRatio`
// interface units per world unit; beyond `maxVisibleDistance` a dot hides (air titles: it sits on
// the rim). A range of 0 or less draws no dots. The enemy of a secondary-weapon launch with the local
// player gets a larger dot, and a dot shows its player's quick chat commands in a bubble. Owns the
// dots, one per player id. Handles `TankJoinedBattle`, `TankLeftTheGame`, `TankAvailabilityChanged`,
// `SecondaryWeaponUsed` and, when the dot template has a chat bubble, `BattleChatCommand` (priority
// 3, creation to destruction); each dot handles `MainTankAppeared`. For the naval title the radar
// also carries the map: `minimapObject` shows the scene's "minimap_<scene>" material from the
// bundle "minimap", scrolled to the own vehicle's place between the scene's "MapCornerBL" and
// "MapCornerTR" and turned with its yaw; without the corners the map stays hidden and the dots
// work on. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/task.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/render/material.h"
#include "src/core/event_id.h"
#include "src/hud/indicators/last_chat_command.h"
#include "src/hud/indicators/quick_chat_bubble.h"

namespace ui {
class BaseSprite;
}
class EventInfo;
class VehicleController;

class RadarPoint : public engine::Behaviour {
public:
    static constexpr float MAIN_ENEMY_SCALE_MULTIPLIER = 1.5f;

    engine::Ref<ui::BaseSprite> mainPoint;
    std::vector<engine::Ref<ui::BaseSprite>> additionalSpritesToScale;
    engine::Ref<engine::GameObject> chatMessageWrapper;

    VehicleController* Target() const;
    // None deactivates the dot with an error line.
    void SetTarget(VehicleController* vehicle);
    bool IsMain() const { return isMain; }
    void SetIsMain(bool value);
    void Colorize();
    void Redraw();
    // Air titles: far vehicles stay on the rim.
    void RedrawForYVH();
    // Only with a target.
    void SetupChatMessage(const std::optional<BattleChatPanelItemData>& data);
    const std::optional<BattleChatPanelItemData>& ChatMessageData() const { return chatBubble.Data(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Vector3 LocalPosition(VehicleController& own) const;
    void SetSpriteShown(bool shown);
    void OnMainTankAppeared(EventId id, EventInfo* info);

    bool isMain = false;
    // The air titles keep far dots on the rim; the title does not change while the dot lives.
    bool onRim = false;
    float sqrMaxPointDistance = 0.0f;
    engine::Vector3 regularScale = engine::Vector3::one();
    QuickChatBubble chatBubble;
    engine::Ref<VehicleController> target;
};

class RadarController : public engine::Behaviour {
public:
    engine::Ref<ui::BaseSprite> sprRadarScreen;
    std::shared_ptr<engine::ObjectTemplate> radarPointPrefab;
    float maxVisibleDistance = 0.0f;
    float minVisibleDistance = 0.0f;
    float minHeightDelta = 0.0f;
    float maxHeightDelta = 0.0f;
    float sizeOffset = 0.0f;
    engine::Ref<engine::GameObject> minimapObject;
    engine::Vector2 minimapDefaultTextureOffset{-0.25f, -0.25f};

    static RadarController* Instance() { return instance.Get(); }
    static bool IsWithMinimap();
    static float DisplayRatio() { return s_displayRatio; }
    static void SetDisplayRatio(float value) { s_displayRatio = value; }
    static float MaxPointDistance() { return s_maxPointDistance; }
    static void SetMaxPointDistance(float value) { s_maxPointDistance = value; }
    static float MaxVisibleDistance();
    static float MinVisibleDistance();
    static float MinHeightDelta();
    static float MaxHeightDelta();
    static RadarPoint* GetItem(std::int32_t playerId);
    static engine::Transform* MapCornerBL() { return mapCornerBL.Get(); }
    static engine::Transform* MapCornerTR() { return mapCornerTR.Get(); }
    // The map's material once loaded, or null.
    const render::MaterialPtr& MinimapMaterial() const { return minimapMaterial; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> SetUpMinimap();
    void UpdateMinimap();
    void OnTankJoinedBattle(EventId id, EventInfo* info);
    void OnTankLeftTheGame(EventId id, EventInfo* info);
    void OnTankAvailabilityChanged(EventId id, EventInfo* info);
    void OnSecondaryWeaponUsed(EventId id, EventInfo* info);
    void OnBattleChatCommand(EventId id, EventInfo* info);

    inline static engine::Ref<RadarController> instance;
    inline static float s_displayRatio = 0.0f;
    inline static float s_maxPointDistance = 0.0f;
    // Refs: the corners of an earlier scene read as unknown.
    inline static engine::Ref<engine::Transform> mapCornerBL;
    inline static engine::Ref<engine::Transform> mapCornerTR;

    std::map<std::int32_t, engine::Ref<RadarPoint>> radarPoints;
    bool live = false;
    bool withChatBubble = false;
    LastChatCommand lastChatCommand;
    render::MaterialPtr minimapMaterial;
};
