// The master's team choice for newcomers.
#include "platform/engine/debug.h"
#include "platform/net/network.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/game_manager.h"
#include "src/battle/i_match_maker.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/base/tank_data.h"

void GameManager::OnFirstRequestToMaster(EventId /*id*/, EventInfo* info) {
    if (!BattleConnectManager::IsMasterClient()) return;
    const auto* payload = dynamic_cast<const EventInfo_U*>(info);
    const std::shared_ptr<const TankData> record =
        payload != nullptr && !payload->objects.empty() ? payload->objects[0].GetCustom<TankData>() : nullptr;
    if (record == nullptr) {
        engine::Debug::LogError("GameManager: a team request without a vehicle record");
        return;
    }
    if (!matchMaker) {
        engine::Debug::LogError("GameManager: no matchmaker to choose a team");
        return;
    }
    EventInfo_I team(matchMaker->GetTeamForNewPlayer(*record));
    // The sender guard has checked that the record is the sender's own; the answer goes to it alone.
    const std::int32_t asker = Dispatcher::CurrentSender();
    if (asker == 0 || asker == net::Network::LocalPlayer().ActorNumber) {
        Dispatcher::SendLocalEvent(EventId::TakeYourTeamId, &team);
    } else {
        Dispatcher::Send(EventId::TakeYourTeamId, &team, Dispatcher::EventTargetType::ToSpecific, asker);
    }
}

void GameManager::OnTeamIdReceived(EventId /*id*/, EventInfo* info) {
    if (const auto* team = dynamic_cast<const EventInfo_I*>(info)) MatchedTeam = team->int1;
}
