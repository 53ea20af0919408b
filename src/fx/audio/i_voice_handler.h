// `IVoiceHandler`: a throttle between a vehicle's own events and the announcer's requests, owned by
// the vehicle controller that feeds it. Main thread only.
#pragma once

namespace Audio::VoiceEventHandlers {

class IVoiceHandler {
public:
    virtual ~IVoiceHandler() = default;

    // Called on each event the handler turns into a request.
    virtual void HandleEvent() = 0;
    // Opens the handler at once, ending a cool-down in progress.
    virtual void StartHandling() = 0;
    // Closes the handler until the next `StartHandling`.
    virtual void StopHandling() = 0;
};

}  // namespace Audio::VoiceEventHandlers
