// The frame loop and the owner of every game object. One frame: Start for behaviours enabled
// since the last frame, fixed steps (FixedUpdate, physics, fixed-step routines), Update, invokes,
// routines waiting for a frame, a time or a condition, LateUpdate, end-of-frame routines, then the
// destroys asked for during the frame. Tests drive frames with chosen deltas; the app runs the same
// loop on the real clock. One Runtime at a time, made and used on the main thread (other threads
// may only post to its main-thread queue).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/behaviour_list.h"
#include "platform/engine/frame_clock.h"
#include "platform/engine/invoke_scheduler.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine_scheduler.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Transform;

class Runtime {
public:
    Runtime();
    // Destroys every object (with their OnDisable and OnDestroy) and every routine, then forgets a
    // quit request and the input state, so a later Runtime of the process starts as a fresh run.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime, or null.
    static Runtime* Instance();

    // One frame lasting `deltaTime` seconds of unscaled time (negatives count as 0).
    void RunFrame(float deltaTime);
    void RunFrames(int count, float deltaTime);
    // Frames of `deltaTime` until at least `seconds` of unscaled time have passed.
    void RunFor(float seconds, float deltaTime = FrameClock::kDefaultFixedDeltaTime);
    // Frames on the real clock at the application's target frame rate (60 when unset) until
    // quit is asked for, or until `maxSeconds` (when above 0) have passed. Returns the exit code.
    int RunRealtime(float maxSeconds = 0.0f);
    // Frames of `deltaTime` back to back, as fast as the CPU allows, until quit is asked for or
    // until `maxSeconds` (when above 0) of game time have passed; the real clock stays unused, so
    // every reading of time is game time. While `keepPace` answers true a frame lasts at least its
    // real length, so outside work (a web answer) arrives after the game time it would take.
    int RunFast(float maxSeconds, float deltaTime, const std::function<bool()>& keepPace);
    // Asks the loop to end (see Application::Quit); behaviours get OnApplicationQuit once, at the
    // end of the current frame or at once outside a frame.
    void Quit(int exitCode = 0);

    // Application notices, sent to every behaviour when the state changes.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    bool isApplicationPaused() const { return m_paused; }

    // Runs after the FixedUpdates of every fixed step with the step length (the physics world).
    void SetPhysicsStep(std::function<void(float)> step) { m_physicsStep = std::move(step); }

    FrameClock& clock() { return m_clock; }
    const FrameClock& clock() const { return m_clock; }
    RoutineScheduler& routines() { return m_routines; }
    const RoutineScheduler& routines() const { return m_routines; }
    InvokeScheduler& invokes() { return m_invokes; }
    MainThreadQueue& mainThreadQueue() { return m_mainThreadQueue; }

    // Root objects in order (their sibling order).
    const std::vector<Transform*>& roots() const { return m_roots; }
    int objectCount() const { return static_cast<int>(m_objects.size()); }

private:
    friend class Object;
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;

    // Guards raw pointers during walks: freed objects wait until the outermost engine call ends.
    class BusyScope;

    // Objects (runtime_objects.cpp).
    GameObject* CreateGameObject(std::string name);
    Component* AttachComponent(GameObject& owner, std::unique_ptr<Component> component, uint8_t hookMask);
    void Destroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    void DestroyGameObject(GameObject& object);
    void DestroyComponent(Component& component);
    // Brings the object's subtree in line with its active flags and its parent's state.
    void RefreshActivation(GameObject* object);
    void CollectTransitions(GameObject& object, bool active);
    void ReconcileObject(GameObject& object);
    void ReconcileBehaviour(Behaviour& behaviour);
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void PushSubtree(GameObject& object);
    void RunDestroys();
    void FlushGraveyard();

    // Frame (runtime.cpp).
    void RunStarts();
    void NotifyQuit();
    // Sets the state and, when it changed, tells every behaviour.
    void SendStateNotice(bool& state, bool value, void (Behaviour::*notice)(bool));
    // Calls visit for every awake behaviour on an active object, roots first, depth first.
    template <class Visit>
    void Broadcast(Visit&& visit);

    FrameClock m_clock;
    RoutineScheduler m_routines{m_clock};
    InvokeScheduler m_invokes{m_clock};
    MainThreadQueue m_mainThreadQueue;
    BehaviourList m_starts;
    BehaviourList m_updates;
    BehaviourList m_lateUpdates;
    BehaviourList m_fixedUpdates;
    std::function<void(float)> m_physicsStep;

    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Transform*> m_roots;
    // Objects in the middle of a walk; nested walks push above and pop back to where they began.
    std::vector<GameObject*> m_scratch;
    std::vector<Ref<Object>> m_pendingDestroys;
    struct DelayedDestroy {
        Ref<Object> target;
        Micros due;
    };
    std::vector<DelayedDestroy> m_delayedDestroys;
    std::vector<std::unique_ptr<Object>> m_graveyard;
    int m_busy = 0;
    bool m_inFrame = false;
    bool m_paused = false;
    bool m_focused = true;
    bool m_quitNotified = false;
};

}  // namespace engine
