/*
 * Lights sectors in proportion to a percentage and shows a disabled, in-progress or full state.
 * Callers set the percentage, which redraws the sectors at once; `FixedUpdate` then derives the
 * state from it and pulses the sectors while the bar is full. Separately, an aiming event for the
 * player's own vehicle starts or stops a blinking routine that writes the same sector alphas and
 * also the circle's.
 */
#include "src/gui/widgets/progress_bar_sectored.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/sprite_base_sprite_extensions.h"
#include "src/core/upward_link.h"
#include "src/gui/widgets/main_vehicle_lookup.h"

KR_COMPONENT(ProgressBarSectored, KR_FIELD(sectors), KR_FIELD(externalCircle), KR_FIELD(normalColor),
             KR_FIELD(targetLockedColor), KR_FIELD(targetLockedColorStartAlpha), KR_FIELD(animationSpeed),
             KR_FIELD(animationMinAlpha), KR_FIELD(animationMaxAlpha));

namespace {

constexpr std::string_view kCircleSprite = "sight auto";
constexpr std::string_view kLockedCircleSprite = "sight auto red";

}  // namespace

void ProgressBarSectored::Awake() {
    Dispatcher::Subscribe(EventId::SACLOSAimed, {this, &ProgressBarSectored::OnSaclosAimed}, Dispatcher::NORMAL_PRIORITY);
}

void ProgressBarSectored::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::SACLOSAimed, {this, &ProgressBarSectored::OnSaclosAimed});
}

void ProgressBarSectored::Init() {
    if (isInited) return;
    percentage = 0.0f;
    // The share of one sector: 8 sectors give 0.125. Zero stands for an empty list and keeps
    // `Redraw` from dividing by it.
    stepVal = sectors.empty() ? 0.0f : 1.0f / static_cast<float>(sectors.size());
    // Set before `ShowState`, whose disabled branch calls `SetPercentage` and through it `Init`
    // again; the flag ends that recursion.
    isInited = true;
    ShowState();
    Redraw();
}

void ProgressBarSectored::SetPercentage(float value) {
    Init();
    // NaN and a value practically equal to the current one are dropped, which spares a redraw. The
    // clamp comes after, so the stored percentage stays within 0..1.
    if (std::isnan(value) || engine::Mathf::Approximately(value, percentage)) return;
    percentage = std::clamp(value, 0.0f, 1.0f);
    Redraw();
}

void ProgressBarSectored::SetState(BarState value) {
    // `ShowState` runs only on a real change, so the pulse is not restarted at each physics step.
    if (value == state) return;
    state = value;
    ShowState();
}

void ProgressBarSectored::OnHideGunSight() {
    if (state != BarState::Disabled) SetState(BarState::Disabled);
    // Also clears a bar that is already disabled but whose percentage was raised since the last
    // physics step.
    SetPercentage(0.0f);
}

void ProgressBarSectored::FixedUpdate() {
    if (!isInited) return;
    const float p = percentage;
    // The percentage is within 0..1, so what fails this test is exactly 0 or 1, and the other
    // branch tells the two apart.
    if (p > 0.0f && p < 1.0f) {
        newState = BarState::InProgress;
    } else {
        newState = engine::Mathf::Approximately(p, 1.0f) ? BarState::FullProgress : BarState::Disabled;
    }
    SetState(newState);
    if (state != BarState::FullProgress) return;
    // `sign` gives the direction of the pulse. It turns after the step that reaches a limit, so
    // the alpha can pass that limit by up to one step: with speed 2 and a step of 0.02 s, by less
    // than 0.04 plus rounding.
    animationCurAlpha += engine::Time::fixedDeltaTime() * animationSpeed * static_cast<float>(sign);
    SetSectorsAlpha(animationCurAlpha);
    if (sign >= 1 && animationCurAlpha >= animationMaxAlpha) {
        sign = -1;
    } else if (sign < 1 && animationCurAlpha <= animationMinAlpha) {
        sign = 1;
    }
}

void ProgressBarSectored::ShowState() {
    if (externalCircle) externalCircle->SetSprite(state == BarState::FullProgress ? kLockedCircleSprite : kCircleSprite);
    switch (state) {
        case BarState::FullProgress:
            // Every entry into the full state restarts the pulse from the same alpha.
            animationCurAlpha = targetLockedColorStartAlpha;
            for (const engine::Ref<ui::BaseSprite>& sector : sectors) {
                if (sector) sector->SetColor(targetLockedColor);
            }
            // Comes after the colour, which carries an alpha of its own.
            SetSectorsAlpha(targetLockedColorStartAlpha);
            break;
        case BarState::InProgress:
            for (const engine::Ref<ui::BaseSprite>& sector : sectors) {
                if (sector) sector->SetColor(normalColor);
            }
            break;
        case BarState::Disabled:
            for (const engine::Ref<ui::BaseSprite>& sector : sectors) {
                if (sector) sector->SetColor(normalColor);
            }
            SetSectorsAlpha(0.0f);
            // Cannot loop back here: `Init` has already run, and `SetPercentage` goes on to
            // `Redraw`, which does not touch the state.
            SetPercentage(0.0f);
            break;
    }
}

void ProgressBarSectored::Redraw() {
    // Only whole sectors light up: with 8 of them, 0.6 / 0.125 = 4.8 gives 4 lit, and 1 gives all
    // 8.
    curStep = stepVal > 0.0f ? static_cast<std::int32_t>(std::floor(percentage / stepVal)) : 0;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        if (sectors[i]) spriteBaseSpriteExtensions::SetAlpha(*sectors[i], static_cast<std::int32_t>(i) < curStep ? 1.0f : 0.0f);
    }
}

void ProgressBarSectored::SetSectorsAlpha(float value) {
    for (const engine::Ref<ui::BaseSprite>& sector : sectors) {
        if (sector) spriteBaseSpriteExtensions::SetAlpha(*sector, value);
    }
}

void ProgressBarSectored::OnSaclosAimed(EventId, EventInfo* info) {
    // The own vehicle's aiming is reported on this client only.
    const auto* aimed = dynamic_cast<const EventInfo_IB*>(info);
    // Another payload type, or an event from a sender other than 0, is ignored.
    if (aimed == nullptr || Dispatcher::CurrentSender() != 0) return;
    if (!UpwardLink<MainVehicleLookup>::Get().IsMainVehicle(aimed->int1)) return;
    if (blinkingStarted) {
        // The old routine is stopped before a new one may start, so two never write the alphas in
        // turn. It may have been stopped in its dark half, hence the circle is made opaque again;
        // the sectors are left dark.
        StopRoutine(blinkingRoutine);
        SetSectorsAlpha(0.0f);
        if (externalCircle) spriteBaseSpriteExtensions::SetAlpha(*externalCircle, 1.0f);
    }
    // A false `bool1` ends here, with the blinking stopped. An inactive object starts no routine
    // either.
    if (aimed->bool1 && gameObject()->activeInHierarchy()) {
        blinkingRoutine = StartRoutine(Blinking());
        blinkingStarted = true;
    }
}

// Has no end of its own and runs until `OnSaclosAimed` stops it or the engine does. It begins with
// the dark half; sectors and circle change together.
engine::Routine ProgressBarSectored::Blinking() {
    while (true) {
        SetSectorsAlpha(0.0f);
        if (externalCircle) spriteBaseSpriteExtensions::SetAlpha(*externalCircle, 0.0f);
        // The constant is the length of one half in seconds, so a full dark and bright cycle takes
        // twice as long.
        co_yield engine::WaitSeconds{BLINKING_FREQUENCY};
        SetSectorsAlpha(1.0f);
        if (externalCircle) spriteBaseSpriteExtensions::SetAlpha(*externalCircle, 1.0f);
        co_yield engine::WaitSeconds{BLINKING_FREQUENCY};
    }
}
