// The drop decision, the reconnect routine and giving the battle up.
#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/net/network.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_controller.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/game_manager.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/gui/pages/message_box.h"
#include "src/server/battle_server.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/localizer.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

void SendCause(const std::string& cause) {
    EventInfo_S info(cause);
    Dispatcher::SendLocalEvent(EventId::NetDisconnectWithCause, &info);
}

}  // namespace

// Sorts a lost connection into three cases: reconnect, a leave someone else already handles, or
// trouble to report. Reconnecting requires more than one player and a leave that was not forced.
void BattleConnectManager::OnDropped() {
    if (IsEnabled() && state != CatcherState::ForcedDisconnect && playersCount > 1) {
        VehicleController* mine = BattleState::MyVehicle();
        // Drops in other states end here, so a failure while Reconnect is running does not start a
        // second routine.
        if (state != CatcherState::InBattle || mine == nullptr) return;
        engine::Debug::LogWarning("BattleConnectManager: the connection dropped in battle, reconnecting");
        // The snapshot comes first because BattleController answers BeforeReconnecting by clearing
        // its vehicles and the own vehicle pointer.
        MyLastPosition = mine->transform()->position();
        MyLastRotation = mine->transform()->rotation();
        MyLastTankData = mine->data;
        MyLastPlayerStat = mine->statistics;
        // Runs before the event, while the battle state it reads is still intact, and before
        // StartRoutine, since its StopAllRoutines would end the new routine as well.
        BeforeReconnect();
        Dispatcher::SendLocalEvent(EventId::BeforeReconnecting);
        StartRoutine(Reconnect());
        return;
    }
    if (leaveHandled) return;
    if (const BattleController* battle = BattleController::Instance(); battle != nullptr && battle->NormalDisconnect())
        return;
    // From here the battle is not resumed, so pending routines and timed calls of this manager are
    // stopped before the events go out.
    StopAllRoutines();
    CancelInvoke();
    engine::Debug::LogWarning(
        fmt::format("BattleConnectManager: disconnected, last ping {0} ms", net::Network::RoundTripTime()));
    SendCause("Disconnect due to communication problems");
    Dispatcher::SendLocalEvent(EventId::TroubleDisconnect);
}

void BattleConnectManager::BeforeReconnect() {
    // A destroyed vehicle waiting for its respawn is still in the battle, but out of play.
    const VehicleController* mine = BattleState::MyVehicle();
    RespawnAfterReconnect =
        !BattleState::PlayerInBattle() || mine == nullptr || !mine->IsAvailable() || mine->IsExploded();
    // A vehicle that was out of play returns through a respawn, so its saved record gets full
    // armor; one still in play keeps its current value.
    if (RespawnAfterReconnect && MyLastTankData != nullptr) MyLastTankData->armor = MyLastTankData->maxArmor;
    StopAllRoutines();
    CancelInvoke();
}

// Drives the reconnect by polling state once per turn. The routine itself sets ReconnectNeeded,
// Reconnecting and CannotConnect; the states that mean success are set outside it.
engine::Routine BattleConnectManager::Reconnect() {
    MessageBox::Show(MessageBox::Type::Hard, Localizer::GetText("NetReconnect"), [](MessageBox::Answer) {});
    if (KrovalSplashScreen::Instance() != nullptr) KrovalSplashScreen::SetActiveWaitingIndicator(true);
    FirstConnect = false;
    state = CatcherState::ReconnectNeeded;
    co_yield engine::WaitSeconds{RECONNECT_DELAY};
    // The clock starts after RECONNECT_DELAY, so the first wait does not use up the player's time.
    const float started = engine::Time::time();
    const auto left = [started] { return GameData::reconnectTimeout - (engine::Time::time() - started); };
    while (true) {
        // Checked before the state on every turn, so the limit applies whatever the state is. With
        // a timeout of 60, the routine gives up once more than 60 seconds have passed.
        if (left() < 0.0f) {
            state = CatcherState::CannotConnect;
            ToHangar("Reconnection failed");
            co_return;
        }
        switch (state) {
            case CatcherState::InBattle:
            case CatcherState::InRoom:
                MessageBox::HideHardMessage();
                if (KrovalSplashScreen::Instance() != nullptr) KrovalSplashScreen::SetActiveWaitingIndicator(false);
                co_return;
            // Escape is read only while an attempt is under way, not during the waits between
            // attempts.
            case CatcherState::Reconnecting:
                if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
                    state = CatcherState::CannotConnect;
                    ToHangar("Reconnection cancelled");
                    co_return;
                }
                co_yield engine::NextFrame{};
                break;
            case CatcherState::ReconnectNeeded:
                // The limit may fall inside the wait, and gives up on time.
                if (left() < RECONNECT_REPEAT_INTERVAL) {
                    // If 3 seconds are left and the interval is 5, no further attempt is made: the
                    // wait runs out those 3 seconds and the check at the top of the loop gives up.
                    co_yield engine::WaitWhile{[&left] { return left() >= 0.0f; }};
                    break;
                }
                co_yield engine::WaitSeconds{RECONNECT_REPEAT_INTERVAL};
                // Each attempt follows a full interval, the first included. The state then moves
                // to Reconnecting, so the next turn watches this attempt rather than starting
                // another.
                net::Network::Connect(GameManager::NetRoomVersion());
                state = CatcherState::Reconnecting;
                break;
            default:
                // Connected (the room is being joined) and the states the routine does not expect.
                co_yield engine::NextFrame{};
                break;
        }
    }
}

// Shared end for a timeout and a cancel. The hard message is hidden before the info box is shown,
// and the same cause goes to the battle server and to the local event.
void BattleConnectManager::ToHangar(const std::string& cause) {
    MessageBox::HideHardMessage();
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("NTPConnectionError"));
    BattleStatisticsManager::BattleStats()["ConnectionFailed"] = 1;
    BattleStatisticsManager::BattleStats()["NetDisconnect"] = 1;
    if (auto* report = Http::BattleServer::Instance()) report->EndBattle(cause, {});
    GameManager::ReturnToHangar();
    SendCause(cause);
}
