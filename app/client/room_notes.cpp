/*
 * Polls the battle room from Update and follows a take-over in a coroutine, writing a log line
 * when a watched thing changes or first happens. Update runs two independent checks, one on a room
 * property and one on the inputs of bots while another client is master. The take-over path starts
 * from the NowImMaster event, subscribed for as long as this behaviour lives: WatchBrains waits
 * for the brains, then watches the bots move and fire. Both paths look vehicles up afresh in
 * BattleState::allVehicles, since they can go between two frames.
 */
#include "app/client/room_notes.h"

#include <map>
#include <optional>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait_instructions.h"
#include "platform/net/network.h"
#include "platform/net/room.h"
#include "src/battle_state/battle_state.h"
#include "src/bots/bot_ai.h"
#include "src/bots/bot_dispatcher.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace client {

namespace {

constexpr const char* kHeldSeatCountKey = "rp";
constexpr float kBrainWatchInterval = 0.1f;
constexpr float kDriveOffMetres = 5.0f;

// The bots in play, when each has a started brain; else none.
std::optional<int> BotsWithStartedBrains() {
    // One bot without a started brain spoils the whole count: with three bots and two started the
    // result is none, not 2. No bots at all is none too, so the caller keeps waiting instead of
    // noting 0.
    int bots = 0;
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        if (vehicle == nullptr || !vehicle->IsBot()) continue;
        const BotAI* brain = BotDispatcher::FindBotAI(playerId);
        if (brain == nullptr || !brain->IsStarted()) return std::nullopt;
        ++bots;
    }
    if (bots == 0) return std::nullopt;
    return bots;
}

}  // namespace

void RoomNotes::Awake() { Dispatcher::Subscribe(EventId::NowImMaster, {this, &RoomNotes::OnNowImMaster}, 4); }

void RoomNotes::OnDestroy() { Dispatcher::Unsubscribe(EventId::NowImMaster, {this, &RoomNotes::OnNowImMaster}); }

void RoomNotes::Update() {
    NoteInputOffTheMaster();
    const net::Room* room = net::Network::CurrentRoom();
    // No room, no such property and a value of another type all count as 0. Leaving a room that
    // held 2 seats therefore notes 0, while a first count of 0 notes nothing because the field
    // starts there.
    const net::Value* value = room != nullptr ? room->CustomProperties.Find(kHeldSeatCountKey) : nullptr;
    const std::int32_t* count = value != nullptr ? value->Get<std::int32_t>() : nullptr;
    const std::int32_t seats = count != nullptr ? *count : 0;
    if (seats == m_heldSeats) return;
    m_heldSeats = seats;
    engine::Debug::Log(fmt::format("[Autopilot] held seats {0}", seats));
}

void RoomNotes::NoteInputOffTheMaster() {
    // Out of the room (after the battle) the brains that were taken over stay for a moment.
    if (m_inputOffTheMasterNoted || !net::Network::InRoom() || BattleState::IsMasterClient()) return;
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        const BotAI* brain = vehicle != nullptr && vehicle->IsBot() ? vehicle->GetBotAI() : nullptr;
        // Compared with exact zero, so the slightest axis value counts as input.
        if (brain == nullptr || (brain->XAxisControl() == 0.0f && brain->YAxisControl() == 0.0f &&
                                 brain->TurretAxisControl() == 0.0f && !brain->FireButtonPressed())) {
            continue;
        }
        m_inputOffTheMasterNoted = true;
        engine::Debug::Log(fmt::format("[Autopilot] bot {0} gives input off the master", playerId));
        return;
    }
}

void RoomNotes::OnNowImMaster(EventId /*id*/, EventInfo* info) {
    // A room made here has no bots to take over.
    const auto* created = dynamic_cast<const EventInfo_B*>(info);
    // A null info or another payload type fails the cast and is ignored like a room made here.
    if (created == nullptr || created->bool1) return;
    StartRoutine(WatchBrains());
}

engine::Routine RoomNotes::WatchBrains() {
    const double until = engine::Time::time() + kBrainWatchSeconds;
    std::optional<int> bots;
    while (!(bots = BotsWithStartedBrains())) {
        // The brains are looked at before the deadline, so brains that are ready at once are noted
        // without a wait.
        if (engine::Time::time() >= until) {
            engine::Debug::LogWarning("[Autopilot] the bots taken over have no started brains");
            co_return;
        }
        co_yield engine::WaitSeconds{kBrainWatchInterval};
    }
    engine::Debug::Log(fmt::format("[Autopilot] bots with brains: {0}", *bots));
    // Then the first of them to drive off and the first to fire, while any is in play.
    std::map<std::int32_t, engine::Vector3> startedAt;
    // These positions are the origins for the drive-off distance. Bots that enter play later are
    // not in the map and are not watched.
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        if (vehicle != nullptr && vehicle->IsBot()) startedAt[playerId] = vehicle->transform()->position();
    }
    bool drove = false;
    bool fired = false;
    while (!(drove && fired) && !startedAt.empty()) {
        co_yield engine::NextFrame{};
        for (auto it = startedAt.begin(); it != startedAt.end();) {
            const auto found = BattleState::allVehicles.find(it->first);
            VehicleController* vehicle = found != BattleState::allVehicles.end() ? found->second : nullptr;
            if (vehicle == nullptr) {
                // A bot gone from the registry is dropped for good; once the last is dropped the
                // loop ends, even with nothing noted.
                it = startedAt.erase(it);
                continue;
            }
            const BotAI* brain = BotDispatcher::FindBotAI(it->first);
            // Straight distance from the origin, not path length: 3 m along one axis and 4 m along
            // another make 5 and count, while circling within 5 m does not.
            if (!drove && (vehicle->transform()->position() - it->second).magnitude() >= kDriveOffMetres) {
                drove = true;
                engine::Debug::Log(fmt::format("[Autopilot] bot {0} drives", it->first));
            }
            if (!fired && brain != nullptr && brain->FireButtonPressed()) {
                fired = true;
                engine::Debug::Log(fmt::format("[Autopilot] bot {0} fires", it->first));
            }
            ++it;
        }
    }
}

}  // namespace client
