// `Minimap`: the battle map's picture in a corner of the interface with a `MinimapTankIcon` for
// every vehicle at its place: the scene's "MapCornerBL" and "MapCornerTR" tie the picture to world
// coordinates (icons lie left of and below the top-right corner at the picture's scale); the own
// icon turns with the hull and its `radar` with the turret (the hull without one). It writes both
// team scores, hides while the stat table is shown and shows a player's quick chat command in a
// bubble on that player's icon. Corners missing or of zero extent disable
// it. Owns the icons, one per player id. Handles `TankJoinedBattle`, `TankKilled`, `TankRespawned`,
// `TankLeftTheGame`, `PlayerKickout`, `MainTankAppeared`, `OnStatTableChangeVisibility` and, with
// both team labels, `TeamScoreChanged` and, when the icon template has a chat bubble,
// `BattleChatCommand` (priority 3, creation to destruction). Main thread only.
// `MinimapCornerHighlight` marks the corner objects and does nothing in play.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/task.h"
#include "platform/engine/vector3.h"
#include "src/core/event_id.h"
#include "src/hud/indicators/last_chat_command.h"
#include "src/hud/indicators/quick_chat_bubble.h"

namespace ui {
class BaseSprite;
class SlicedSprite;
class TextMesh;
class ToggleButtonGroup;
}  // namespace ui
class EventInfo;
class VehicleController;

class MinimapTankIcon : public engine::Behaviour {
public:
    engine::Ref<ui::BaseSprite> image;
    engine::Ref<engine::GameObject> radar;
    engine::Color enemyColor;
    engine::Color friendColor;
    engine::Color meColor;
    std::int32_t myIconOrder = 13;
    std::int32_t otherPlayerIconOrder = 12;
    engine::Ref<engine::GameObject> chatMessageWrapper;
    // Picks the bubble's look: 0 own, 1 friend, 2 enemy.
    engine::Ref<ui::ToggleButtonGroup> chatMessageCustomWrappers;

    VehicleController* Player() const;
    // Binds the icon to the vehicle registered for `playerId` and styles it.
    void Setup(std::int32_t playerId);
    // Only with a vehicle bound.
    void SetupChatMessage(const std::optional<BattleChatPanelItemData>& data);
    const std::optional<BattleChatPanelItemData>& ChatMessageData() const { return chatBubble.Data(); }

    void Update() override;

private:
    float pxCoordsX = 0.0f;
    float pxCoordsY = 0.0f;
    engine::Vector3 targetlocalForward;
    engine::Ref<VehicleController> player;
    QuickChatBubble chatBubble;
};

class Minimap : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> itemsParent;
    std::shared_ptr<engine::ObjectTemplate> itemPrefab;
    engine::Ref<ui::SlicedSprite> sprMap;
    engine::Ref<ui::TextMesh> ourTeamCount;
    engine::Ref<ui::TextMesh> enemyTeamCount;
    engine::Ref<engine::GameObject> battleCountGO;
    engine::Ref<engine::GameObject> wrapper;

    static Minimap* Instance() { return s_instance; }
    static float ScaleKoefX() { return scaleKoefX; }
    static float ScaleKoefY() { return scaleKoefY; }
    static engine::Transform* RealMapCornerBL() { return realMapCornerBL.Get(); }
    static engine::Transform* RealMapCornerTR() { return realMapCornerTR.Get(); }

    void ShowIcon(std::int32_t playerId);
    void HideIcon(std::int32_t playerId, bool remove);
    MinimapTankIcon* GetItem(std::int32_t playerId) const;
    void TeamScoreChanged();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> SetUp();
    bool FindCorners();
    void OnTankJoinedOrRespawned(EventId id, EventInfo* info);
    void OnTankKilled(EventId id, EventInfo* info);
    void OnTankGone(EventId id, EventInfo* info);
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void OnStatTableChangeVisibility(EventId id, EventInfo* info);
    void OnTeamScoreChanged(EventId id, EventInfo* info);
    void OnBattleChatCommand(EventId id, EventInfo* info);

    inline static Minimap* s_instance = nullptr;
    inline static float scaleKoefX = 1.0f;
    inline static float scaleKoefY = 1.0f;
    inline static engine::Ref<engine::Transform> realMapCornerBL;
    inline static engine::Ref<engine::Transform> realMapCornerTR;

    std::map<std::int32_t, engine::Ref<MinimapTankIcon>> items;
    bool withTeamScore = false;
    bool withChatBubble = false;
    LastChatCommand lastChatCommand;
};

class MinimapCornerHighlight : public engine::Behaviour {
public:
    bool drawRaysOnSelected = true;
    engine::Color32 selectedColor{255, 255, 0, 255};
    engine::Color32 normalColor{0, 255, 255, 255};
    engine::Color32 xRayColor{255, 0, 0, 255};
    engine::Color32 yRayColor{0, 255, 0, 255};
    engine::Color32 zRayColor{0, 0, 255, 255};
    bool revertRays = false;
    float size = 1.0f;
    bool drawSphereNotCube = true;
};
