// Notes in the log what the several-client tests watch in a battle room: the count of held seats
// whenever it changes ("[Autopilot] held seats <n>"), and, once this client has taken the master's
// role over, the moment every bot in play has a started brain ("[Autopilot] bots with brains: <n>")
// and then the first of them to drive off ("[Autopilot] bot <id> drives") and to fire ("... fires");
// and, while this client is not master, the first bot whose placeholder brain gives any input, which
// no other process can see ("[Autopilot] bot <id> gives input off the master").
// A behaviour beside the autopilot on the object main makes; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "src/core/event_id.h"

class EventInfo;

namespace client {

class RoomNotes : public engine::Behaviour {
public:
    // Game seconds a take-over's bots are watched for brains before the watch gives up.
    static constexpr float kBrainWatchSeconds = 10.0f;

    void Awake() override;
    void OnDestroy() override;
    // The room's count as this client holds it: the master's own writes are not echoed to it.
    void Update() override;

private:
    void OnNowImMaster(EventId id, EventInfo* info);
    engine::Routine WatchBrains();
    void NoteInputOffTheMaster();

    std::int32_t m_heldSeats = 0;
    bool m_inputOffTheMasterNoted = false;
};

}  // namespace client
