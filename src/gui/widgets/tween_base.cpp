/*
 * Guards the start and end of a single animation routine. Playing goes through stopping first, so
 * a restart never leaves two routines running, and the initialised flag blocks playing, stopping
 * and resetting until the set-up hook has run.
 */
#include "src/gui/widgets/tween_base.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"

KR_COMPONENT(TweenBase, KR_FIELD(restartIfInProgress), KR_FIELD(setToInitialStateAtStop), KR_FIELD(playOnEnable));

void TweenBase::Init() {
    if (isInited) return;
    OnInit();
    isInited = true;
}

void TweenBase::Play() {
    if (!gameObject()->activeInHierarchy() || !isInited || !IsParametersValid()) return;
    if (tweenInProgress && !restartIfInProgress) return;
    Stop();
    m_animation = StartRoutine(Animate());
    m_animationStarted = true;
}

void TweenBase::Stop() {
    if (!isInited) return;
    tweenInProgress = false;
    if (m_animationStarted) {
        StopRoutine(m_animation);
        m_animationStarted = false;
    }
    // Reached even when nothing was running, so a stop also resets an idle tween.
    if (setToInitialStateAtStop) OnSetToInitialState();
}

void TweenBase::SetToInitialState() {
    if (isInited) OnSetToInitialState();
}

void TweenBase::SetActiveAnimation(bool value) {
    if (value) {
        Play();
    } else {
        Stop();
    }
}

void TweenBase::OnEnable() {
    // Activation resets whatever `setToInitialStateAtStop` says.
    if (isInited) OnSetToInitialState();
    if (playOnEnable) Play();
}

engine::Routine TweenBase::Animate() {
    tweenInProgress = true;
    co_yield engine::NextFrame{};
    tweenInProgress = false;
}
