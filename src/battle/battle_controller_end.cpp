// The end of the battle and the way back: its causes, the orderly disconnect and the final table,
// the exit to the hangar, prolongations of the battle time and the watch of application pauses.
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/net/network.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_controller.h"
#include "src/battle/battle_hud.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/game_manager.h"
#include "src/battle/gold_rush.h"
#include "src/battle/high_ping_detector.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/fx/cameras/battle_camera.h"
#include "src/gui/pages/message_box.h"
#include "src/server/battle_server.h"
#include "src/startup/localizer.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// An offer on screen closes once less than this is left: at 3.0 s it still stands, at 2.9 s it
// goes.
constexpr float kHideOfferBelowSeconds = 3.0f;
constexpr float kFreeProlongationLimit = 10000.0f;
// Lets a battle left up to 0.1 s before its planned end still count as played out.
constexpr double kAccomplishedTolerance = 0.1;

bool GoldCovers(std::int32_t price) { return ProfileInfo::CanBuy(ProfileInfo::Price::Gold(price)); }

// The final rows without a player listed by two different rows; a row listed twice stays once.
std::vector<std::shared_ptr<PlayerStat>> WithoutDuplicatedPlayers(const std::vector<std::shared_ptr<PlayerStat>>& rows) {
    std::vector<std::shared_ptr<PlayerStat>> kept;
    std::set<std::int32_t> seen;
    kept.reserve(rows.size());
    for (const auto& row : rows) {
        // `insert` reports false for an id already seen, so the first row in the incoming order
        // wins. The null test must come first, since the id is read through the row.
        if (row != nullptr && seen.insert(row->playerId).second) kept.push_back(row);
    }
    return kept;
}

}  // namespace

// Both branches must name the same pairs of event and handler: each subscription is bound to
// `this`, and one left behind would outlive the controller.
void BattleController::SubscribeEndHandlers(bool on) {
    if (on) {
        Dispatcher::Subscribe(EventId::TroubleDisconnect, {this, &BattleController::OnTroubleDisconnect}, 3);
        Dispatcher::Subscribe(EventId::GoldAcquired, {this, &BattleController::OnGoldAcquired}, 3);
    } else {
        Dispatcher::Unsubscribe(EventId::TroubleDisconnect, {this, &BattleController::OnTroubleDisconnect});
        Dispatcher::Unsubscribe(EventId::GoldAcquired, {this, &BattleController::OnGoldAcquired});
    }
}

// Everything meant for the other players is sent before `ForcedDisconnect`, while there is still a
// connection to carry it. The table and the server report wait for the disconnect's callback.
void BattleController::EndBattle(EndBattleCause cause) {
    BattleController* battle = Instance();
    if (battle == nullptr) return;
    engine::Debug::Log(fmt::format("<color=yellow>End battle! Cause = {0}; </color>", EnumNames::Name(cause)));
    const std::int32_t ownId = battle->myPlayerId;
    if (battle->myVehicle != nullptr) {
        EventInfo_I exploded(ownId);
        Dispatcher::Send(EventId::VehicleExploded, &exploded, Dispatcher::EventTargetType::ToAll);
        battle->myVehicle->SetIsAvailable(false);
    }
    battle->playerInBattle = false;
    battle->SetEnabled(false);
    battle->normalDisconnect = true;
    BattleStatisticsManager::BattleStats()["NetDisconnect"] = 0;
    UpwardLink<BattleHud>::Get().ShowCriticalTime(false, battle->currentProlongPrice);
    if (cause == EndBattleCause::Inactivity) {
        StatTablePlace::MyVehicleRank = StatTablePlace::kRemovedForInactivity;
        EventInfo_I kicked(ownId);
        Dispatcher::Send(EventId::PlayerKickout, &kicked, Dispatcher::EventTargetType::ToAll);
    } else if (cause == EndBattleCause::Timeouted) {
        // Static, so it outlives this controller. Here only running out of time sets it; the other
        // causes leave it as it was.
        battleAccomplished = true;
        EventInfo_I outOfTime(ownId);
        Dispatcher::Send(EventId::TankOutOfTime, &outOfTime, Dispatcher::EventTargetType::ToAll);
    }
    // The plain flag serves the main thread, where `WatchPause` tests it before ending the battle;
    // the atomic copy serves the pause watch's thread. Both have to be set together.
    battle->isBattleFinished = true;
    battle->battleFinishedFlag = true;
    EventInfo_I ended(static_cast<std::int32_t>(cause));
    Dispatcher::SendLocalEvent(EventId::BattleEnd, &ended);
    BattleStatisticsManager::SetOtherBattleStats();
    // The scene may be gone when the disconnect completes, so the callback holds a `Ref` and tests
    // it instead of keeping a raw pointer.
    BattleConnectManager::ForcedDisconnect([battle = engine::Ref<BattleController>(battle)] {
        if (battle != nullptr) battle->DisconnectAndShow_Continue();
    });
}

// Runs after the orderly disconnect and therefore uses local data only for the table: the sorted
// statistics when they exist, otherwise the live score rows.
void BattleController::DisconnectAndShow_Continue() {
    StatTableLink::Rows rows;
    const BattleStatisticsManager* statistics = BattleStatisticsManager::Instance();
    if (statistics != nullptr && statistics->AllVehiclesStatsSorted != nullptr) {
        // The rows are keyed by player id and `emplace` keeps the first entry of a key, the same
        // choice the filter makes.
        for (const auto& row : WithoutDuplicatedPlayers(*statistics->AllVehiclesStatsSorted)) {
            rows.emplace(row->playerId, row);
        }
    } else {
        rows = GameStat;
    }
    UpwardLink<StatTableLink>::Get().Show(rows, myPlayerId, StatTableState::BattleEnd);
    if (auto* report = Http::BattleServer::Instance()) {
        report->EndBattle(BattleConnectManager::NORMAL_DISCONNECT_CAUSE, {});
    }
    if (BattleCamera* camera = BattleCamera::Instance()) camera->ReturnToStart();
    SetEnabled(false);
}

void BattleController::ExitToHangar(bool normalExit) {
    BattleController* battle = Instance();
    if (battle == nullptr) return;
    BattleStatisticsManager::SetOtherBattleStats();
    EventInfo_I exploded(battle->myPlayerId);
    Dispatcher::Send(EventId::VehicleExploded, &exploded, Dispatcher::EventTargetType::ToAll);
    Dispatcher::SendLocalEvent(EventId::OnExitToHangar);
    battle->normalDisconnect = normalExit;
    if (BattleConnectManager::IsMasterClient() && normalExit) {
        // Must go out before the disconnect below. The other clients take "lm" in
        // `OnRoomPropertiesChanged` and store it as the connection manager's `LastMasterId`.
        net::Network::SetRoomProperties({{"lm", net::Value(battle->myPlayerId)}});
    }
    // The return to the hangar does not depend on the controller: if it is gone by then, only the
    // accomplished check is skipped.
    const auto toHangar = [battle = engine::Ref<BattleController>(battle)] {
        if (battle != nullptr) battle->CheckIfBattleAccomplished();
        GameManager::ReturnToHangar();
    };
    // Without a connection there is nothing to leave, so the same step runs at once.
    if (net::Network::IsConnected()) BattleConnectManager::ForcedDisconnect(toHangar);
    else toHangar();
}

// Decides by the network clock whether the player stayed to the end. With a planned end of 500.0,
// leaving at 499.95 counts (the limit is 499.9) and leaving at 499.8 does not. Without an own
// vehicle the answer is false, whatever was set before.
void BattleController::CheckIfBattleAccomplished() {
    if (myVehicle == nullptr) {
        battleAccomplished = false;
        return;
    }
    battleAccomplished = net::Network::Time() >= battleAccomplishedTime - kAccomplishedTolerance;
}

void BattleController::OnTroubleDisconnect(EventId /*id*/, EventInfo* /*info*/) {
    playerInBattle = false;
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("NetDisconnect"));
    auto* report = Http::BattleServer::Instance();
    // The report sends no end, and calls nothing back, for a battle the game server never started.
    if (report == nullptr || report->battleId < 1) {
        ExitToHangar(false);
        return;
    }
    // The exit waits for the report's answer and ignores whether it succeeded. The callback
    // captures nothing, because `ExitToHangar` looks the controller up again and does nothing if
    // it is gone.
    report->EndBattle(BattleConnectManager::FAILURE_DISCONNECT_CAUSE, [](bool) { ExitToHangar(false); });
}

// Shows the prolongation offer at most once per arming. `mayShowCriticalTime` arms it, this method
// disarms it, and a prolongation or newly acquired gold can arm it again.
void BattleController::CheckCriticalTime() {
    if (myVehicle == nullptr) return;
    BattleHud& hud = UpwardLink<BattleHud>::Get();
    const float remaining = battleDuration - timeInBattleNet;
    if (remaining < kHideOfferBelowSeconds && hud.CriticalTime()) {
        hud.ShowCriticalTime(false, currentProlongPrice);
        return;
    }
    // These cases return without disarming, so the offer can still appear in a later frame, for
    // example once the table has left `ExitWaiting`.
    if (!mayShowCriticalTime || !GameData::IsProlongTimeEnabled || remaining > GameData::ProlongTimeShow ||
        UpwardLink<StatTableLink>::Get().State() == StatTableState::ExitWaiting) {
        return;
    }
    if (GoldCovers(currentProlongPrice) && !myVehicle->DoubleExperience()) hud.ShowCriticalTime(true, currentProlongPrice);
    // Disarmed even when the gold did not suffice or double experience held the offer back, so the
    // question is not asked again each frame.
    mayShowCriticalTime = false;
}

void BattleController::ProlongGameForMoney() {
    // Kept before the price rises, as the stake below is taken from the price of this
    // prolongation, not of the next.
    const std::int32_t paid = currentProlongPrice;
    currentProlongPrice =
        static_cast<std::int32_t>(static_cast<float>(paid) * GameManager::PROLONG_PRICE_INCREASE_RATIO);
    // The battle grows by turning the elapsed time back, while `battleDuration` stays. Both clocks
    // move by the same amount, so they do not drift apart. With 290 s of 300 elapsed, an addition
    // of 60 leaves 230 elapsed and 70 remaining.
    timeInBattleEngine -= GameData::ProlongTimeAddition();
    timeInBattleNet -= GameData::ProlongTimeAddition();
    UpwardLink<BattleHud>::Get().ShowCriticalTime(false, currentProlongPrice);
    mayShowCriticalTime = GoldCovers(currentProlongPrice);
    // Half the paid price, rounded down by integer division: 15 gives 7.
    GoldRush::PlayerStake(paid / 2);
    Dispatcher::SendLocalEvent(EventId::GameProlonged);
}

void BattleController::ProlongGameForFree(float seconds) {
    const BattleConnectManager* connection = BattleConnectManager::Instance();
    if (connection == nullptr || connection->FirstConnect) {
        // The lower bound stops a large gift from making the elapsed time negative: 40 s elapsed
        // less 60 s gives 0, not -20. After a reconnection the clocks are left alone, though the
        // offer and the event are handled as usual.
        timeInBattleEngine = std::clamp(timeInBattleEngine - seconds, 0.0f, kFreeProlongationLimit);
        timeInBattleNet = std::clamp(timeInBattleNet - seconds, 0.0f, kFreeProlongationLimit);
    }
    UpwardLink<BattleHud>::Get().ShowCriticalTime(false, currentProlongPrice);
    mayShowCriticalTime = GoldCovers(currentProlongPrice);
    Dispatcher::SendLocalEvent(EventId::GameProlonged);
}

void BattleController::OnGoldAcquired(EventId /*id*/, EventInfo* /*info*/) {
    // While the offer is on screen the flag stays untouched; otherwise new gold arms the offer if
    // it now covers the price.
    if (!UpwardLink<BattleHud>::Get().CriticalTime()) mayShowCriticalTime = GoldCovers(currentProlongPrice);
}

void BattleController::OnApplicationPause(bool paused) {
    engine::Debug::Log(fmt::format("<color=yellow>Paused = {0}; </color>", paused ? "true" : "false"));
    // When the connection may live on in the background, neither the master role nor the watch is
    // touched, on pausing or on resuming.
    if (HighPingDetector::BackgroundConnectionAllowed()) return;
    if (paused) {
        HighPingDetector::ForceSwitchMasterFromMe();
        RunWorkerEndBattleCausePause();
    } else {
        workerEndBattleCausePause.Stop();
    }
}

void BattleController::RunWorkerEndBattleCausePause() { workerEndBattleCausePause.Run(battleFinishedFlag); }

void BattleController::WatchPause() {
    // The watch only records that its time is up; the battle is ended here, on the main thread.
    // The finished flag prevents a second end when the battle was over before the poll.
    if (workerEndBattleCausePause.Poll() == PauseWatcher::Outcome::Elapsed && !isBattleFinished) {
        EndBattle(EndBattleCause::ApplicationPaused);
    }
}
