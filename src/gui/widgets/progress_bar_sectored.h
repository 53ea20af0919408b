// `ProgressBarSectored`: the lock-on ring of the aircraft sight: sectors inside a circle light
// up one by one with the fraction; at the full fraction the circle turns red and the sectors pulse.
// An aimed `SACLOSAimed` of the own vehicle starts a 0.4 s blink of sectors and circle, the next
// such event of the own vehicle ends it. Redraws only on change. A component; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/ui/base_sprite.h"
#include "src/core/event_id.h"
#include "src/gui/widgets/i_progress_bar.h"

class EventInfo;

class ProgressBarSectored : public engine::Behaviour, public IProgressBar {
public:
    enum class BarState : std::int32_t { Disabled = 0, InProgress = 1, FullProgress = 2 };

    static constexpr float BLINKING_FREQUENCY = 0.4f;

    // In the order in which they light up.
    std::vector<engine::Ref<ui::BaseSprite>> sectors;
    engine::Ref<ui::BaseSprite> externalCircle;
    engine::Color normalColor = engine::Color::white();
    engine::Color targetLockedColor = engine::Color::white();
    float targetLockedColorStartAlpha = 1.0f;
    float animationSpeed = 3.0f;
    float animationMinAlpha = 0.2f;
    float animationMaxAlpha = 1.0f;

    float Percentage() override { return percentage; }
    // An approximately equal value is ignored; others are clamped to 0..1.
    void SetPercentage(float value) override;
    BarState State() const { return state; }
    void SetState(BarState value);
    // The sight hides: disabled, fraction 0.
    void OnHideGunSight();

    // Once, before the first frame or at the first assignment.
    virtual void Init();

    void Awake() override;
    void Start() override { Init(); }
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnSaclosAimed(EventId id, EventInfo* info);
    void ShowState();
    void Redraw();
    void SetSectorsAlpha(float value);
    engine::Routine Blinking();

    float percentage = 0.0f;
    bool isInited = false;
    std::int32_t sign = 1;
    std::int32_t curStep = 0;
    float animationCurAlpha = 0.0f;
    float stepVal = 0.0f;
    BarState state = BarState::Disabled;
    BarState newState = BarState::Disabled;
    engine::RoutineHandle blinkingRoutine;
    bool blinkingStarted = false;
};
