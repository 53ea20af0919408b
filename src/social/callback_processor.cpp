/*
 * Carries actions from any thread to the main one through two lists: QueueCallback fills the first
 * under the lock, and Update empties it into the second, which runs unlocked.
 */
#include "src/social/callback_processor.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"

KR_COMPONENT(CallbackProcessor);

void CallbackProcessor::Awake() {
    if (instance == nullptr) instance = this;
}

void CallbackProcessor::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CallbackProcessor::QueueCallback(Action action) {
    CallbackProcessor* processor = instance;
    if (processor == nullptr) {
        engine::Debug::LogWarning("CallbackProcessor: no processor, a callback is dropped");
        return;
    }
    const std::lock_guard lock(processor->m_queueLock);
    processor->m_queuedCallbacks.push_back(std::move(action));
}

void CallbackProcessor::Update() {
    {
        const std::lock_guard lock(m_queueLock);
        // Appending keeps the order when a throwing action left others unrun last frame.
        for (Action& action : m_queuedCallbacks) m_executingCallbacks.push_back(std::move(action));
        m_queuedCallbacks.clear();
    }
    // The index survives a throwing action, so the rest run first next frame.
    while (m_next < m_executingCallbacks.size()) {
        Action action = std::move(m_executingCallbacks[m_next++]);
        if (action) action();
    }
    m_executingCallbacks.clear();
    m_next = 0;
}
