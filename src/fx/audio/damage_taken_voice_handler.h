// `DamageTakenVoiceHandler`: turns damage to the player's own vehicle into at most one
// `TankTakeDamageNeedVoice` every 10 s of real time. The cool-down is a task of the frame loop
// on state shared with it, so no pool thread waits and a handler that dies mid-wait is never
// touched: its destruction cancels the wait. Owned by the vehicle controller; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/engine/cancellation.h"
#include "platform/engine/task.h"
#include "src/fx/audio/i_voice_handler.h"

namespace Audio::VoiceEventHandlers {

class DamageTakenVoiceHandler : public IVoiceHandler {
public:
    static constexpr std::int32_t COOLDOWN_MS_DELAY = 10000;

    DamageTakenVoiceHandler();
    ~DamageTakenVoiceHandler() override;
    DamageTakenVoiceHandler(const DamageTakenVoiceHandler&) = delete;
    DamageTakenVoiceHandler& operator=(const DamageTakenVoiceHandler&) = delete;

    void HandleEvent() override;
    void StartHandling() override;
    void StopHandling() override;

    bool IsHandlingAvailable() const;

private:
    struct State {
        mutable std::mutex objectLock;
        bool isHandlingAvailable = true;
    };

    static engine::Task<> Cooldown(std::shared_ptr<State> state, engine::CancellationToken token);
    // Cancels the cool-down in progress; later ones run on a fresh source.
    void CancelCooldown();

    std::shared_ptr<State> m_state;
    engine::CancellationSource cooldownTaskControl;
};

}  // namespace Audio::VoiceEventHandlers
