/*
 * Watches the connection's round-trip time in two routines that start when the player's vehicle
 * appears. `Detecting` counts high pings over a period, switches the alarm and leaves the battle
 * when there are too many. `CheckPingToSwitchMaster` repeats `SwitchPass`, which publishes this
 * client's pings as player properties and, on the master, may hand the role to a better connected
 * player. The candidates are judged by the properties they published themselves, so all clients
 * must agree on keys and value types. Both routines idle while `isEnabled` is false and stop
 * before a reconnect.
 */
#include "src/battle/high_ping_detector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/wait_instructions.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/net/room.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"

KR_COMPONENT(HighPingDetector);

namespace {

// round(span / interval) when interval < span; round(span) for an interval of 0; else 0.
std::int32_t HighPingDetectorCountOf(float span, float interval) {
    if (interval == 0.0f) return static_cast<std::int32_t>(std::nearbyint(span));
    // Halves go to the even neighbour in the default rounding mode: a span of 10 with an interval
    // of 4 gives 2, and a span of 14 gives 4.
    if (interval < span) return static_cast<std::int32_t>(std::nearbyint(span / interval));
    // An interval equal to the span also ends here. A count of 0 switches off the matching test in
    // `SwitchPass`.
    return 0;
}

// A property of another type counts as missing, just like an absent one.
std::int32_t IntProperty(const net::Player& player, const char* key, std::int32_t missing) {
    const net::Value* value = player.CustomProperties.Find(key);
    const std::int32_t* number = value != nullptr ? value->Get<std::int32_t>() : nullptr;
    return number != nullptr ? *number : missing;
}

}  // namespace

bool HighPingDetector::BackgroundConnectionAllowed() {
    return GameData::AllowBackgroundConnection && backgroundTimeout > 0.1f;
}

bool HighPingDetector::IsCanSwitchMaster() {
    const net::Room* room = net::Network::CurrentRoom();
    return BattleState::IsMasterClient() && room != nullptr && room->PlayerCount() > 1;
}

// With `filter` the lowest current ping under the switching limit wins; without it the lowest
// average does, with no limit. The local player is never a candidate, and ties keep the first in
// the room's order. The returned pointer comes from the room's list and is meant for immediate
// use.
std::optional<HighPingDetector::Candidate> HighPingDetector::FindPlayerWithMinPing(bool filter, bool readyOnly) {
    const net::Room* room = net::Network::CurrentRoom();
    if (room == nullptr) return std::nullopt;
    std::optional<Candidate> best;
    std::optional<Candidate> bestPing;
    for (net::Player* player : room->Players()) {
        if (player == nullptr || player->IsLocal) continue;
        if (readyOnly && !GetReadinessPlayer(*player)) continue;
        const std::int32_t ping = GetPingPlayer(*player, false);
        if (filter) {
            if (ping >= GameData::maxPingToSwitchMaster) continue;
            if (!best || ping < best->ping) best = Candidate{player, ping};
            continue;
        }
        const std::int32_t average = GetPingPlayer(*player, true);
        if (!best || average < best->ping) best = Candidate{player, average};
        if (!bestPing || ping < bestPing->ping) bestPing = Candidate{player, ping};
    }
    // `NULL_PING` marks an average that is missing or was reset. As the lowest value it says
    // nothing about the connection, so the choice falls back to current pings, and the candidate
    // then carries a current ping instead of an average.
    if (!filter && best && best->ping == NULL_PING) return bestPing;
    return best;
}

void HighPingDetector::SwitchMasterFromMe(net::Player& player, ReasonForSwitching reason, std::int32_t ping) {
    engine::Debug::Log(fmt::format("[HighPingDetector] Switch master from me. Reason: {0}; new master: {1}; ping: {2}",
                                   EnumNames::Name(reason), player.NickName, ping));
    // The bots are handed over only when the room takes the request from its master.
    if (net::Network::SetMasterClient(player.ActorNumber)) Dispatcher::SendLocalEvent(EventId::SwitchMasterFromMe);
}

// Readiness is not asked for here, unlike in `SwitchPass`, but the ping limit still applies; with
// nobody under it the role stays where it is.
void HighPingDetector::ForceSwitchMasterFromMe() {
    if (!IsCanSwitchMaster()) return;
    if (const std::optional<Candidate> candidate = FindPlayerWithMinPing(true, false)) {
        SwitchMasterFromMe(*candidate->player, ReasonForSwitching::Pause, candidate->ping);
    }
}

// The mean of the samples, 0 for none, with halves rounded to even: 100 and 101 give 100.
std::int32_t HighPingDetector::AveragePing(const std::vector<std::int32_t>& samples) {
    double sum = 0.0;
    for (const std::int32_t sample : samples) sum += sample;
    const float mean = samples.empty() ? 0.0f : static_cast<float>(sum / static_cast<double>(samples.size()));
    const float rounded = std::nearbyint(mean);
    // A mean outside -32768 to 32767 throws. The exception cuts the current `SwitchPass` short and
    // is logged by `CheckPingToSwitchMaster`, whose loop goes on.
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max())) {
        throw std::overflow_error(fmt::format("the average ping {0} does not fit 16 bits", mean));
    }
    return static_cast<std::int32_t>(rounded);
}

std::int32_t HighPingDetector::GetPingPlayer(const net::Player& player, bool average) {
    return IntProperty(player, average ? AVERAGE_PING_PROPERTY : PING_PROPERTY, NULL_PING);
}

bool HighPingDetector::GetReadinessPlayer(const net::Player& player) {
    const net::Value* value = player.CustomProperties.Find(READY_TO_TAKE_MASTERY);
    const bool* ready = value != nullptr ? value->Get<bool>() : nullptr;
    return ready != nullptr && *ready;
}

void HighPingDetector::SendReadyToTakeMastery(bool ready) {
    net::Network::SetPlayerProperties({{READY_TO_TAKE_MASTERY, net::Value(ready)}});
}

void HighPingDetector::SendPing(std::int32_t ping, bool average) {
    net::Network::SetPlayerProperties({{average ? AVERAGE_PING_PROPERTY : PING_PROPERTY, net::Value(ping)}});
}

std::int32_t HighPingDetector::CountPingsForAP() { return HighPingDetectorCountOf(GameData::intervalAP, GameData::intervalCP); }

std::int32_t HighPingDetector::CountStepsMP() { return HighPingDetectorCountOf(GameData::timeMP, GameData::intervalCP); }

void HighPingDetector::Awake() {
    Dispatcher::Subscribe(EventId::NetJoinedRoom, {this, &HighPingDetector::OnNetJoinedRoom}, 3);
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &HighPingDetector::OnMainTankAppeared}, 3);
    Dispatcher::Subscribe(EventId::BeforeReconnecting, {this, &HighPingDetector::OnBeforeReconnecting}, 3);
    Dispatcher::Subscribe(EventId::NowImMaster, {this, &HighPingDetector::OnNowImMaster}, 3);
    Dispatcher::Subscribe(EventId::OnExitToHangar, {this, &HighPingDetector::OnExitToHangar}, 3);
}

void HighPingDetector::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::NetJoinedRoom, {this, &HighPingDetector::OnNetJoinedRoom});
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &HighPingDetector::OnMainTankAppeared});
    Dispatcher::Unsubscribe(EventId::BeforeReconnecting, {this, &HighPingDetector::OnBeforeReconnecting});
    Dispatcher::Unsubscribe(EventId::NowImMaster, {this, &HighPingDetector::OnNowImMaster});
    Dispatcher::Unsubscribe(EventId::OnExitToHangar, {this, &HighPingDetector::OnExitToHangar});
}

void HighPingDetector::OnApplicationPause(bool paused) {
    // Without a permitted background connection a pause leaves the flag as it is.
    if (BackgroundConnectionAllowed()) isEnabled = !paused;
}

void HighPingDetector::OnNetJoinedRoom(EventId /*id*/, EventInfo* /*info*/) {
    if (net::Network::OfflineMode()) return;
    // Until the vehicle appears this player has no average and is not ready, so a master looking
    // for ready players passes it over.
    SendPing(NULL_PING, true);
    SendReadyToTakeMastery(false);
}

void HighPingDetector::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) {
    if (net::Network::OfflineMode()) return;
    SendReadyToTakeMastery(true);
    StartRoutines();
}

void HighPingDetector::StartRoutines() {
    // The event can come again, after a reconnect for instance; without this stop two sets of
    // loops would fill the same lists.
    StopAllRoutines();
    // The count is raised to at least 0 before the cast, as a negative one would become a huge
    // unsigned size.
    pings.reserve(static_cast<std::size_t>(std::max(CountPingsForAP(), 0)) + 1);
    maxPings.reserve(static_cast<std::size_t>(std::max(CountStepsMP(), 0)) + 1);
    StartRoutine(Detecting());
    StartRoutine(CheckPingToSwitchMaster());
}

void HighPingDetector::OnBeforeReconnecting(EventId /*id*/, EventInfo* /*info*/) { StopAllRoutines(); }

// Samples gathered before taking over the role do not count towards the new master's first
// average.
void HighPingDetector::OnNowImMaster(EventId /*id*/, EventInfo* /*info*/) { pings.clear(); }

void HighPingDetector::OnExitToHangar(EventId /*id*/, EventInfo* /*info*/) {
    if (net::Network::OfflineMode() || !net::Network::InRoom()) return;
    SendPing(NULL_PING, true);
    SendReadyToTakeMastery(false);
}

engine::Routine HighPingDetector::Detecting() {
    const float interval = GameData::pingDetectionInterval;
    const auto n = static_cast<std::int32_t>(std::nearbyint(GameData::pingDetectionPeriod / interval));
    // With a period of 10 and an interval of 1, n is 10 and 4 failures are tolerated, so the fifth
    // ends the battle. For n of 3 the formula gives 0, which is raised to 1.
    const std::int32_t maxFailures = std::clamp(n / 2 - 1, 1, std::max(n, 1));
    while (true) {
        if (!net::Network::IsConnected()) co_return;
        if (!isEnabled) {
            co_yield engine::WaitSeconds{interval};
            continue;
        }
        std::int32_t failures = 0;
        for (std::int32_t i = 1; i <= n; ++i) {
            co_yield engine::WaitSeconds{interval};
            // Leaving the loop drops the failures counted so far; the next period starts from
            // zero.
            if (!isEnabled) break;
            const std::int32_t ping = net::Network::RoundTripTime();
            if (ping > GameData::MaxPing()) {
                ++failures;
                if (failures > maxFailures) {
                    engine::Debug::LogWarning(fmt::format(
                        "<color=orange>[HighPingDetector] Disconnect due to high ping! Max ping={0}; Last ping={1}</color>",
                        GameData::MaxPing(), ping));
                    if (BattleState::IsMasterClient()) net::Network::Disconnect();
                    else BattleConnectManager::ForcedDisconnect({});
                    co_return;
                }
            }
            // The alarm needs more than half of the samples so far to be high: at the sixth, 3 are
            // not enough and 4 are. It may change only from the middle of the period on, as the
            // first few samples prove little. `alarm` outlives the period, so the event is sent
            // only when the state changes.
            const bool flag = failures > i / 2;
            if (flag != alarm && i >= n / 2) {
                alarm = flag;
                EventInfo_B shown(flag);
                Dispatcher::SendLocalEvent(EventId::HighPingAlarm, &shown);
            }
        }
    }
}

engine::Routine HighPingDetector::CheckPingToSwitchMaster() {
    if (GameData::intervalCP == 0.0f) co_return;
    while (net::Network::IsConnected()) {
        co_yield engine::WaitRealtime{GameData::intervalCP};
        // The connection can drop during the wait, so it is checked again before the pass.
        if (!net::Network::IsConnected()) co_return;
        if (!isEnabled) continue;
        // An exception leaving the coroutine would end the checks for good; caught here, it costs
        // one pass.
        try {
            SwitchPass();
        } catch (const std::exception& error) {
            engine::Debug::LogError(fmt::format("[HighPingDetector] {0}", error.what()));
        }
    }
}

// Applies two tests in turn: an unbroken run of pings above the limit, then the average of a full
// batch.
void HighPingDetector::SwitchPass() {
    const std::int32_t ping = net::Network::RoundTripTime();
    const std::int32_t stepsMP = CountStepsMP();
    if (stepsMP > 0 && IsCanSwitchMaster()) {
        ++stepMP;
        // One ping at or below the limit ends the run. With a limit of 200 and 3 steps, 250, 260,
        // 180 starts over, while 250, 260, 270 reaches the switch and publishes an average of 260.
        if (ping > GameData::maxPingToSwitchMaster) {
            maxPings.push_back(ping);
        } else {
            stepMP = 0;
            maxPings.clear();
        }
        if (stepMP >= stepsMP) {
            if (const std::optional<Candidate> candidate = FindPlayerWithMinPing(true, true)) {
                SwitchMasterFromMe(*candidate->player, ReasonForSwitching::MaxPing, candidate->ping);
                SendPing(AveragePing(maxPings), true);
            }
            // The run is cleared even when no candidate was found, so the next attempt needs
            // another full run. Emptying `pings` also keeps the average test below from switching
            // a second time in the same pass.
            stepMP = 0;
            maxPings.clear();
            pings.clear();
        }
    } else if (stepMP != 0) {
        stepMP = 0;
        maxPings.clear();
    }
    const std::int32_t countAP = CountPingsForAP();
    if (countAP <= 0) return;
    // The batch is evaluated before the current ping is added: with a count of 5, the sixth pass
    // averages the first five and its own ping opens the next batch.
    if (static_cast<std::int32_t>(pings.size()) >= countAP) {
        averagePing = AveragePing(pings);
        SendPing(averagePing, true);
        pings.clear();
        if (IsCanSwitchMaster()) {
            const std::optional<Candidate> candidate = FindPlayerWithMinPing(false, true);
            // With an average of 180 and a `deltaAP` of 50, a candidate at 120 takes over and one
            // at 140 does not. The first comparison keeps the role from moving between equal
            // averages when `deltaAP` is 0.
            if (candidate && candidate->ping < averagePing && averagePing - candidate->ping >= GameData::deltaAP) {
                SwitchMasterFromMe(*candidate->player, ReasonForSwitching::AveragePing, candidate->ping);
            }
        }
    }
    pings.push_back(ping);
    SendPing(ping, false);
}
