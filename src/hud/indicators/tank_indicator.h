// `TankIndicator`: the marker floating over one battle vehicle other than the own one: name, flag,
// clan, a team-coloured health bar, the popup of the damage this client dealt, the gold-rush award,
// the offender mark, the bubble of a quick chat command and the icon of a consumable just used. Handed out and removed by
// `TankIndicators`, which owns every marker; placed after all other per-frame work by projecting
// the vehicle through the main camera onto the interface camera. Handles `MainTankAppeared` and
// `FlagSettingsChanged` (priority 3) from `Init` to its destruction. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/vector3.h"
#include "src/core/event_id.h"
#include "src/hud/indicators/quick_chat_bubble.h"
#include "src/weapons/used_consumable_data.h"

namespace ui {
class BaseSprite;
class TextMesh;
}  // namespace ui
class ActivationScript;
class EventInfo;
class ProgressBar;
class UniAligner;
class VehicleController;

class TankIndicator : public engine::Behaviour {
public:
    static constexpr int kMaxNameChars = 14;

    engine::Ref<engine::GameObject> awardGroup;
    engine::Ref<ProgressBar> progressBar;
    // A sliced sprite in the Ugrastan layout, whose width centres the name group.
    engine::Ref<ui::BaseSprite> sprFlag;
    engine::Ref<engine::GameObject> avatar;
    engine::Ref<ui::BaseSprite> sprKillerAim;
    engine::Ref<engine::GameObject> wrapper;
    engine::Ref<engine::Transform> wrapperTankIndicator;
    engine::Ref<engine::Transform> wrapperPopupDamage;
    engine::Ref<engine::GameObject> chatMessageWrapper;
    engine::Ref<engine::GameObject> usedConsumableWrapper;
    bool useConsumableSpritesWithFrame = true;
    engine::Color friendProgressbarBgColor;
    engine::Color friendProgressbarFillerColor;
    engine::Color enemyProgressbarBgColor;
    engine::Color enemyProgressbarFillerColor;
    engine::Ref<ActivationScript> conditionHelper;
    engine::Ref<ui::TextMesh> lblPopupDamage;
    engine::Ref<ui::TextMesh> playerName;
    engine::Ref<ui::TextMesh> lblAward;
    engine::Ref<ui::TextMesh> clanName;
    engine::Ref<engine::GameObject> clanNameWrapper;
    engine::Ref<ui::TextMesh> chatMessage;
    engine::Ref<ui::BaseSprite> usedConsumableSprite;
    float minScaleRatio = 0.5f;
    float pixelsIndicatorUpToPer1000M = 5.0f;
    float popupDamageAnimationTime = 1.0f;
    float popupDamageAnimationDistance = 75.0f;
    float popupDamageAnimationMaxScale = 1.5f;
    float popupDamageAnimationMaxScaleDamageAffected = 10.0f;
    float maxPossibleDamage = 340.0f;
    float dissolutionMoment = 0.5f;
    float popupDamageAnimationScalingExtremum = 0.4f;

    VehicleController* Vehicle() const;
    void SetVehicle(VehicleController* vehicle);

    // Prepares a marker handed out by `TankIndicators.AddIndicator`.
    void Init();
    // Team colours, flag, avatar, name and layout; nothing without a vehicle and its record.
    void UpdateElements();

    bool Hidden() const { return hidden; }
    void SetHidden(bool value);
    std::int32_t Award() const { return award; }
    // Below 1 stores 0 and hides the award group.
    void SetAward(std::int32_t value);
    bool IsOffenderForMain() const;
    void SetIsOffenderForMain(bool value);
    engine::GameObject* ClanNameWrapper() const;
    // Against the record's `maxArmor`; a maximum of 0 shows an empty bar.
    void RedrawHealthBar(std::int32_t value);
    // Shows the damage; a running popup keeps going with the new number.
    void AnimateLblPopupDamage(std::int32_t damage);
    void SetupChatMessage(const std::optional<BattleChatPanelItemData>& data);
    const std::optional<BattleChatPanelItemData>& ChatMessageData() const { return chatBubble.Data(); }
    void SetupUsedConsumable(const std::optional<UsedConsumableData>& data);
    std::int32_t PopupDamageValue() const { return popupDamageValue; }
    float ScaleRatio() const { return scaleRatio; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AlignGroupPlayerNameOfCenter();
    void PlaceOverVehicle(VehicleController& vehicle, VehicleController& own);
    void StopPopup();
    engine::Routine PopupDamage(std::int32_t damage);
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void OnFlagSettingsChanged(EventId id, EventInfo* info);

    engine::Ref<VehicleController> m_vehicle;
    QuickChatBubble chatBubble;
    std::optional<UsedConsumableData> usedConsumableData;
    engine::Vector3 playerNameDefPos;
    std::int32_t award = 0;
    bool hidden = false;
    bool isInited = false;
    bool subscribed = false;
    std::int32_t popupDamageValue = 0;
    bool usePopupDamageAnimation = false;
    engine::Vector3 lblPopupDamageStartPos;
    float lblPopupDamageStartScale = 1.0f;
    engine::RoutineHandle popupDamageLabelAnimationRoutine;
    float scaleRatio = 1.0f;
    std::vector<engine::Ref<UniAligner>> UniAligners;
};
