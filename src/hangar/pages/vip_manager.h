// `VIPManager`: shows the VIP state in the hangar: VIP and common icons, the dimmed VIP-only
// icons, and the remaining VIP time counted down once a second on its own one-second call, turning
// VIP off locally when the time is used up. Its static flag tells a new hangar that it was opened
// only to switch between the standard and the premium scene. A component of the hangar scene, kept
// in `Instance` while it lives; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/event_id.h"

class EventInfo;

class VIPManager : public engine::Behaviour {
public:
    static constexpr float TRANSPARENCY_RATE = 0.3f;

    // Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> VipIcons;
    std::vector<engine::Ref<engine::GameObject>> CommonIcons;
    std::vector<engine::Ref<ui::BaseSprite>> VipDimmedIcons;
    std::vector<engine::Ref<ui::TextMesh>> TimeLabels;

    // The component of the open hangar, or null.
    static VIPManager* Instance();
    static bool IsHangarReloadRequired() { return s_isHangarReloadRequired; }
    static void SetIsHangarReloadRequired(bool value) { s_isHangarReloadRequired = value; }

    std::int64_t ExpirationTime() const { return _expirationTime; }
    // Values below 1 are stored as 0.
    void SetExpirationTime(std::int64_t value) { _expirationTime = value < 1 ? 0 : value; }
    const std::string& ExpirationString() const { return m_expirationString; }
    bool IsTimerTicking() const { return _isTimerTicking; }

    // One step of the countdown; schedules the next one a second later while time is left.
    void EvaluateExpirationTime();
    void UpdateVipStatus(bool newStatus);

    void Awake() override;
    void OnDestroy() override;

private:
    void VipStatusUpdated_Handler(EventId id, EventInfo* info);
    void PageChanged_Handler(EventId id, EventInfo* info);
    void ShowTimer();
    static std::int64_t SecondsLeft();

    inline static bool s_isHangarReloadRequired = false;
    std::int64_t _expirationTime = 0;
    std::string m_expirationString;
    bool _isTimerTicking = false;
};
