// The base of the game's scripts: a component that can be enabled and disabled, gets the life-cycle
// hooks from the Runtime and owns routines and delayed calls. Hooks are public virtuals with empty
// bodies; the runtime calls Update, LateUpdate and FixedUpdate only for classes that override them
// (AddComponent sees which). Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/delegate.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"

namespace physics {
class Collider;
struct Collision;
}  // namespace physics

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return m_enabled; }
    // OnEnable/OnDisable run inside this call when the object is active in the hierarchy.
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy (so it receives updates).
    bool isActiveAndEnabled() const { return m_live; }

    // Once, when the object is first active (even while this behaviour is disabled).
    virtual void Awake() {}
    // Each time the behaviour becomes enabled on an object active in the hierarchy.
    virtual void OnEnable() {}
    // Once, at the start of the first frame after the behaviour was first enabled, before its
    // first Update or FixedUpdate.
    virtual void Start() {}
    // Every frame while enabled, after the fixed steps.
    virtual void Update() {}
    // Every frame while enabled, after Update, invokes and routines.
    virtual void LateUpdate() {}
    // Every fixed step while enabled, before physics.
    virtual void FixedUpdate() {}
    // Each time an enabled behaviour stops being updated: disabled, object deactivated or destroyed.
    virtual void OnDisable() {}
    // Once, when the behaviour or its object is destroyed, if Awake ran.
    virtual void OnDestroy() {}
    // To every awake behaviour on an active object, when the application pauses or resumes,
    // gains or loses focus, or is about to quit.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    // Physics reports (platform/physics), after the fixed step that found them, to the behaviours of
    // a collider's object and of its body's object: a collision began, lasted through the step, or
    // ended; a trigger and another collider began, went on or stopped overlapping (`other` is the far
    // side). The report is valid only during the call.
    virtual void OnCollisionEnter(const physics::Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const physics::Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const physics::Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(physics::Collider& other) { (void)other; }
    virtual void OnTriggerStay(physics::Collider& other) { (void)other; }
    virtual void OnTriggerExit(physics::Collider& other) { (void)other; }

    // Runs the routine now up to its first yield, then from the frame loop. Refused, with a logged
    // error, while the object is inactive. The routine ends when the object is deactivated or
    // destroyed (disabling only the behaviour does not end it).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls `call` once after `delay` seconds of game time. A delay of 0 runs it in the invoke
    // phase of this frame when asked before that phase, else of the next frame.
    void Invoke(Delegate<void()> call, float delay);
    // Calls `call` after `delay`, then every `period` (above 0) seconds.
    void InvokeRepeating(Delegate<void()> call, float delay, float period);
    // The member-function forms, bound to this behaviour: Invoke(&Tank::Reload, 2.0f).
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        Invoke(Delegate<void()>(static_cast<T*>(this), method), delay);
    }
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float period) {
        InvokeRepeating(Delegate<void()>(static_cast<T*>(this), method), delay, period);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvoke(Delegate<void()>(static_cast<T*>(this), method));
    }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsInvoking(Delegate<void()>(static_cast<T*>(const_cast<Behaviour*>(this)), method));
    }
    // Every pending call of this behaviour, or those equal to `call`.
    void CancelInvoke();
    void CancelInvoke(const Delegate<void()>& call);
    bool IsInvoking() const;
    bool IsInvoking(const Delegate<void()>& call) const;

protected:
    Behaviour() = default;

private:
    friend class Runtime;
    friend class RoutineScheduler;
    friend class GameObject;

    // Which per-frame hooks the concrete class overrides.
    uint8_t m_hooks = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_live = false;  // OnEnable ran and OnDisable has not
    int32_t m_startSlot = -1;
    int32_t m_updateSlot = -1;
    int32_t m_lateUpdateSlot = -1;
    int32_t m_fixedUpdateSlot = -1;
    int32_t m_routineCount = 0;
    bool m_hasInvokes = false;
};

}  // namespace engine
