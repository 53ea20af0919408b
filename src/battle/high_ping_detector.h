// `HighPingDetector`: the battle scene's watch of this client's round trip to the room service. It
// publishes the current and average ping as player properties ("Ping", "AveragePing"), hands the
// master role to a better connected ready player (a lasting ping above `maxPingToSwitchMaster`, or
// an average clearly above another's), hands it away on an application pause, and ends the
// connection when too many checks of a window are above `GameData::MaxPing`, raising
// `HighPingAlarm` before that. One per battle scene; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "src/core/enum_names.h"
#include "src/core/event_id.h"

class EventInfo;

namespace net {
class Player;
}

class HighPingDetector : public engine::Behaviour {
public:
    static constexpr const char* AVERAGE_PING_PROPERTY = "AveragePing";
    static constexpr const char* PING_PROPERTY = "Ping";
    static constexpr const char* READY_TO_TAKE_MASTERY = "ReadyToTakeMastery";
    static constexpr std::int32_t NULL_PING = 10000;

    enum class ReasonForSwitching : std::int32_t { AveragePing = 1, MaxPing = 2, Pause = 3, Test = 99 };
    KR_ENUM_NAMES_IN_CLASS(ReasonForSwitching, AveragePing, MaxPing, Pause, Test)

    struct Candidate {
        net::Player* player = nullptr;
        std::int32_t ping = NULL_PING;
    };

    // The watch works; off while the application is paused with background connection allowed.
    inline static bool isEnabled = true;
    // How long the networking package keeps the connection in the background, in seconds.
    inline static float backgroundTimeout = 0.0f;

    // Background connection is allowed and the package keeps it longer than 0.1 s.
    static bool BackgroundConnectionAllowed();
    // This client is the master and the room has another player.
    static bool IsCanSwitchMaster();
    // The other player with the lowest "Ping" below `maxPingToSwitchMaster` (`filter`) or the lowest
    // "AveragePing" (else its lowest "Ping"), among the ready ones only when `readyOnly`.
    static std::optional<Candidate> FindPlayerWithMinPing(bool filter, bool readyOnly);
    static void SwitchMasterFromMe(net::Player& player, ReasonForSwitching reason, std::int32_t ping);
    // On a pause without background connection: the role to the best connected player, ready or not.
    static void ForceSwitchMasterFromMe();
    // The mean, halves to even; throws std::overflow_error when it does not fit 16 bits.
    static std::int32_t AveragePing(const std::vector<std::int32_t>& pings);
    static std::int32_t GetPingPlayer(const net::Player& player, bool average);
    static bool GetReadinessPlayer(const net::Player& player);
    static void SendReadyToTakeMastery(bool ready);
    static void SendPing(std::int32_t ping, bool average);
    // Samples per average and passes of the max-ping rule; 0 turns a rule off.
    static std::int32_t CountPingsForAP();
    static std::int32_t CountStepsMP();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine Detecting();
    engine::Routine CheckPingToSwitchMaster();
    void SwitchPass();
    void StartRoutines();
    void OnNetJoinedRoom(EventId id, EventInfo* info);
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void OnBeforeReconnecting(EventId id, EventInfo* info);
    void OnNowImMaster(EventId id, EventInfo* info);
    void OnExitToHangar(EventId id, EventInfo* info);

    std::vector<std::int32_t> pings;
    std::int32_t averagePing = 0;
    std::vector<std::int32_t> maxPings;
    std::int32_t stepMP = 0;
    bool alarm = false;
};
