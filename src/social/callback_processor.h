// `CallbackProcessor`: brings the answers that network libraries give on their own threads to the
// main thread. `QueueCallback` may be called from any thread; the queued actions run in the order
// queued, at the next frame. A component on the hub's object; the first one is the instance.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/engine/behaviour.h"

class CallbackProcessor : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    static CallbackProcessor* Instance() { return instance; }
    // Any thread. Without a processor the action is dropped with a warning.
    static void QueueCallback(Action action);

    void Awake() override;
    // Runs what was queued before this frame; an action that fails leaves the rest to run first
    // at the next frame.
    void Update() override;
    void OnDestroy() override;

private:
    inline static CallbackProcessor* instance = nullptr;
    std::mutex m_queueLock;
    std::vector<Action> m_queuedCallbacks;
    std::vector<Action> m_executingCallbacks;
    std::size_t m_next = 0;
};
