/*
 * An event passes only while the shared flag is open; it closes the flag, sends the voice request
 * and starts a timed task that reopens it. Starting and stopping first cancel that task, so an old
 * wait can't override the state they set.
 */
#include "src/fx/audio/damage_taken_voice_handler.h"

#include "src/core/dispatcher.h"

namespace Audio::VoiceEventHandlers {

DamageTakenVoiceHandler::DamageTakenVoiceHandler() : m_state(std::make_shared<State>()) {}

DamageTakenVoiceHandler::~DamageTakenVoiceHandler() { cooldownTaskControl.Cancel(); }

bool DamageTakenVoiceHandler::IsHandlingAvailable() const {
    const std::lock_guard<std::mutex> lock(m_state->objectLock);
    return m_state->isHandlingAvailable;
}

void DamageTakenVoiceHandler::HandleEvent() {
    {
        // The lock ends with this block, before the event goes out, so a listener may query the
        // handler without locking the mutex twice.
        const std::lock_guard<std::mutex> lock(m_state->objectLock);
        if (!m_state->isHandlingAvailable) return;
        m_state->isHandlingAvailable = false;
    }
    Dispatcher::SendLocalEvent(EventId::TankTakeDamageNeedVoice);
    Cooldown(m_state, cooldownTaskControl.Token());
}

engine::Task<> DamageTakenVoiceHandler::Cooldown(std::shared_ptr<State> state, engine::CancellationToken token) {
    co_await engine::WaitRealtime{COOLDOWN_MS_DELAY / 1000.0f};
    // A cancelled wait must not reopen a handler that was stopped or restarted meanwhile.
    if (token.IsCancellationRequested()) co_return;
    const std::lock_guard<std::mutex> lock(state->objectLock);
    state->isHandlingAvailable = true;
}

void DamageTakenVoiceHandler::CancelCooldown() {
    cooldownTaskControl.Cancel();
    // A cancelled source stays cancelled, so the next cool-down needs a new one.
    cooldownTaskControl = engine::CancellationSource();
}

void DamageTakenVoiceHandler::StartHandling() {
    CancelCooldown();
    const std::lock_guard<std::mutex> lock(m_state->objectLock);
    m_state->isHandlingAvailable = true;
}

void DamageTakenVoiceHandler::StopHandling() {
    CancelCooldown();
    const std::lock_guard<std::mutex> lock(m_state->objectLock);
    m_state->isHandlingAvailable = false;
}

}  // namespace Audio::VoiceEventHandlers
