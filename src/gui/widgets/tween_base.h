// `Tween` and `TweenBase`: the common life of the interface tweens: initialised once when created,
// played on request (or whenever the object is switched on, with `playOnEnable`), stopped on
// request or when the object is switched off, and returned to the initial state on activation
// and, with `setToInitialStateAtStop`, on stopping. At most one animation runs, as a routine of
// the component. Components; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"

class Tween {
public:
    virtual ~Tween() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void OnInit() = 0;
    virtual void OnSetToInitialState() = 0;
};

class TweenBase : public engine::Behaviour, public Tween {
public:
    bool restartIfInProgress = false;
    bool setToInitialStateAtStop = true;
    bool playOnEnable = false;

    void Init();
    // Only on an active object, once initialised, with valid parameters, and when nothing runs
    // unless `restartIfInProgress`.
    void Play() override;
    void Stop() override;
    void SetToInitialState();
    void SetActiveAnimation(bool value);
    bool IsTweenInProgress() const { return tweenInProgress; }

    // Once, when the tween is initialised (at creation at the latest).
    void OnInit() override {}
    // On activation, on stopping with `setToInitialStateAtStop` and on `SetToInitialState`.
    void OnSetToInitialState() override {}

    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override { Stop(); }

protected:
    // The animation, started by `Play`; it clears `tweenInProgress` when it ends by itself.
    virtual engine::Routine Animate();
    // Asked by `Play` before it starts anything.
    virtual bool IsParametersValid() { return true; }

    bool isInited = false;
    bool tweenInProgress = false;

private:
    engine::RoutineHandle m_animation;
    bool m_animationStarted = false;
};
