// `TankIndicators`: the manager of the vehicle markers of the battle interface. Owns every marker
// (its children), at most one per player id: a second marker for an id replaces the first, and a
// removal by vehicle leaves a newer vehicle's marker alone. Markers for the room's size are made in
// advance. Handles `MainTankAppeared`, `TankDamageApplied`, `TankHealthChanged`, `TankKilled` and,
// when the marker template has a chat bubble, `BattleChatCommand` and, when it has a consumable
// icon, `ConsumableUsed` (priority 3, from creation to destruction); peer events count only from the
// owner of the vehicle they name. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/hud/indicators/last_chat_command.h"

class EventInfo;
class TankIndicator;
class VehicleController;

class TankIndicators : public engine::Behaviour {
public:
    std::shared_ptr<engine::ObjectTemplate> tankIndicatorPrefab;

    static TankIndicators* Instance() { return instance; }
    // The vehicle's marker; null without a manager or a template.
    static TankIndicator* AddIndicator(VehicleController& vehicle);
    // Only while `vehicle` is the one its id's marker shows.
    static void RemoveIndicator(VehicleController& vehicle);
    static void RemoveIndicator(std::int32_t playerId);
    static TankIndicator* GetIndicator(std::int32_t playerId);
    // The marker of `vehicle`'s player while it shows that vehicle.
    static TankIndicator* IndicatorOf(const VehicleController& vehicle);
    static void SetGoldRushAward(std::int32_t award);
    static void SetGoldRushLeader(std::int32_t newLeaderId);
    static std::int32_t LastOffenderForMainId() { return instance != nullptr ? instance->lastOffenderForMainId : 0; }

    void Awake() override;
    void OnDestroy() override;

private:
    // `GameData.maxPlayers` markers out of sight, the last made handed out first.
    std::vector<engine::Ref<TankIndicator>> PreloadIndicators();
    TankIndicator* MakeIndicator();
    void SetOffenderForMain(std::int32_t id);
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void OnTankDamageApplied(EventId id, EventInfo* info);
    void OnTankHealthChanged(EventId id, EventInfo* info);
    void OnTankKilled(EventId id, EventInfo* info);
    void OnBattleChatCommand(EventId id, EventInfo* info);
    void OnConsumableUsed(EventId id, EventInfo* info);

    inline static TankIndicators* instance = nullptr;
    inline static std::int32_t goldRushAward = 0;
    inline static std::int32_t goldLeaderId = 0;

    std::map<std::int32_t, engine::Ref<TankIndicator>> indicators;
    std::vector<engine::Ref<TankIndicator>> preloadedIndicators;
    bool withChatBubble = false;
    bool withConsumableIcon = false;
    LastChatCommand lastChatCommand;
    std::int32_t usedConsumableNetPlayerId = 0;
    std::int32_t usedConsumableId = 0;
    std::int32_t lastOffenderForMainId = 0;
};
