// Teams: the newcomer's request, the master's choice, and the player's published properties.
#include <vector>

#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/engine/time.h"
#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/game_manager.h"
#include "src/battle/i_match_maker.h"
#include "src/battle/platoon_membership.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/settings.h"
#include "src/vehicles/base/tank_data.h"

// Only the master answers. It reads the vehicle record from the first object of the payload, and a
// request without one gets no reply, which leaves the asker to its own time limit in `ObtainTeam`.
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
    // Sender 0 stands for an event raised on this client, so the master's own request is answered
    // locally instead of over the network.
    if (asker == 0 || asker == net::Network::LocalPlayer().ActorNumber) {
        Dispatcher::SendLocalEvent(EventId::TakeYourTeamId, &team);
    } else {
        Dispatcher::Send(EventId::TakeYourTeamId, &team, Dispatcher::EventTargetType::ToSpecific, asker);
    }
}

// Hands the master's answer to `ObtainTeam`, whose loop checks `MatchedTeam` every frame.
void GameManager::OnTeamIdReceived(EventId /*id*/, EventInfo* info) {
    if (const auto* team = dynamic_cast<const EventInfo_I*>(info)) MatchedTeam = team->int1;
}

// Without statistics, as on a first connection, score, deaths and kills are published as 0; after
// a reconnect the kept statistics carry them over.
void GameManager::SetPlayerProperties(const TankData& record, const PlayerStat* statistics) {
    net::Hashtable properties{
        {"hl", record.armor},
        {"mar", record.maxArmor},
        {"at", record.attack},
        {"ra", record.rocketAttack},
        {"sp", record.speed},
        {"rf", record.rof},
        {"ir", record.ircmRof},
        {"sc", statistics != nullptr ? statistics->score : 0},
        {"dt", statistics != nullptr ? statistics->deaths : 0},
        {"kl", statistics != nullptr ? statistics->kills : 0},
        {"st", Settings::SerializedTransferableSettings()},
        {"rg", record.regeneration},
        {"sh", record.shield},
        {"tdr", record.takenDamageRatio},
    };
    // The list travels as JSON text, for example [12,40]; with no platoons the key is left out of
    // the call.
    const std::vector<std::int32_t> platoons = UpwardLink<PlatoonMembership>::Get().MyPlatoonIds();
    if (!platoons.empty()) properties.Set("pl", Json(platoons).dump());
    net::Network::SetPlayerProperties(properties);
}

// Leaves its result in `MatchedTeam`: 0 at once in a deathmatch, otherwise the master's choice.
// After a failure the value stays negative, which tells `OwnFirstSpawn` to stop.
engine::Routine GameManager::ObtainTeam(std::shared_ptr<TankData> record) {
    if (GameData::Mode() == GameData::GameMode::Deathmatch) {
        MatchedTeam = 0;
        if (!BattleConnectManager::IsMasterClient()) co_yield engine::FixedStep{};
        co_return;
    }
    // -2 means "no answer yet" and is distinct from the refusal -1. It is set before the request
    // goes out, because setting it afterwards could overwrite an answer that had already come.
    MatchedTeam = -2;
    EventInfo_U request(net::ObjectArray{net::CustomTypes::Make(*record)});
    Dispatcher::Send(EventId::FirstRequestToMaster, &request, Dispatcher::EventTargetType::ToMaster);
    const float asked = engine::Time::time();
    while (MatchedTeam < 0) {
        // A refusal is reported as such even when the time has run out as well. While the value is
        // still -2, only the elapsed time can end the wait, and an answer of 0 or more ends the
        // loop before either cause is looked at.
        const char* cause = MatchedTeam == -1                                   ? "NoPlaceInRoomForPlayer"
                            : engine::Time::time() - asked > MAX_ENTER_ROOM_WAITING ? "NoResponseFromMaster"
                                                                                  : nullptr;
        if (cause != nullptr) {
            DisconnectFor(cause);
            BattleConnectManager::ForcedDisconnect([] { ReturnToHangar(); });
            co_return;
        }
        co_yield engine::NextFrame{};
    }
}
