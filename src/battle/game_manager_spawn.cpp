// The own spawn: the vehicle taken into battle, its record, the start report and `VehicleSpawn`.
#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_controller.h"
#include "src/battle/game_manager.h"
#include "src/battle/own_social_account.h"
#include "src/battle/spawn_points.h"
#include "src/data/game_data.h"
#include "src/data/game_settings.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/data/clan.h"
#include "src/data/user_vehicle.h"
#include "src/core/upward_link.h"
#include "src/gui/pages/message_box.h"
#include "src/server/battle_server.h"
#include "src/startup/localizer.h"
#include "src/vehicles/base/tank_data.h"

namespace {

// The first super weapon the player took into battle; 0 for none.
std::int32_t FirstSuperWeaponId() {
    // The first match in the inventory's own iteration order wins. An id without info, or one
    // whose count has dropped to zero, is passed over, so a used-up super weapon is not announced.
    for (const auto& [consumableId, count] : BattleState::battleInventory) {
        const std::shared_ptr<ConsumableInfo> info = ConsumableInfo::GetInfo(consumableId);
        if (info != nullptr && info->isSuperWeapon && count > 0) return consumableId;
    }
    return 0;
}

}  // namespace

// Copies what the spawn needs out of the vehicle into fields that `NewRecord`, `OwnFirstSpawn` and
// `StartBattleReport` read later, so it has to run before them. Missing info gives an empty prefab
// name and group 0, and missing upgrades give camouflage and decal 0.
void GameManager::SetMainVehicle(const UserVehicle& vehicle) {
    vehicleUpgrades = vehicle.Upgrades();
    const std::shared_ptr<VehicleInfo> info = vehicle.Info();
    vehicleTemplateName = info != nullptr ? info->PrefabNameBattle() : std::string();
    mainVehicleId = vehicle.Id();
    vehicleGroup = info != nullptr ? info->vehicleGroup : 0;
    mainVehicleParameters = vehicle.GetRealParameters(false, false, false);
    mainVehicleCamouflageId = vehicleUpgrades != nullptr ? vehicleUpgrades->CamouflageId() : 0;
    mainVehicleDecalId = vehicleUpgrades != nullptr ? vehicleUpgrades->DecalId() : 0;
}

// Builds the record from the profile, the social account and the fields set by `SetMainVehicle`.
// Parameters rejected with `std::invalid_argument` come back as null, which `OwnFirstSpawn` turns
// into a disconnect; other exceptions pass through.
std::shared_ptr<TankData> GameManager::NewRecord() {
    const std::shared_ptr<Clan>& clan = ProfileInfo::Clan();
    try {
        const OwnSocialAccount& social = UpwardLink<OwnSocialAccount>::Get();
        return std::make_shared<TankData>(ProfileInfo::PlayerName(), ProfileInfo::Level(), ProfileInfo::CountryCode(),
                                          ProfileInfo::IsNewbie(), social.Platform(), social.Uid(),
                                          mainVehicleParameters, mainVehicleCamouflageId, mainVehicleDecalId, 0,
                                          ProfileInfo::isHideMyFlag, ProfileInfo::profileId, ProfileInfo::IsPlayerVIP(),
                                          clan != nullptr ? clan->name : std::string(), 0, 0, 1.0f);
    } catch (const std::invalid_argument& e) {
        engine::Debug::LogError(fmt::format("GameManager: the vehicle's parameters are incomplete: {0}", e.what()));
        return nullptr;
    }
}

// Takes the player from entering the room to the `VehicleSpawn` call, in an order that matters:
// the record first, then its published properties, the team, the server's consent to the start and
// finally the place. Each early `co_return` ends the routine without a vehicle.
engine::Routine GameManager::OwnFirstSpawn() {
    BattleConnectManager* connect = BattleConnectManager::Instance();
    // A missing connect manager counts as a first connection, so the choice of record below reads
    // `connect` only when it exists.
    const bool firstConnect = connect == nullptr || connect->FirstConnect;
    std::shared_ptr<TankData> record =
        !firstConnect && connect->MyLastTankData != nullptr ? connect->MyLastTankData : NewRecord();
    if (record == nullptr) {
        DisconnectFor("NoVehicleRecord");
        BattleConnectManager::ForcedDisconnect([] { ReturnToHangar(); });
        co_return;
    }
    // A record kept from an earlier connection can hold another actor number, so the number is set
    // on both paths before the record goes to the master or into the spawn call.
    record->playerId = net::Network::LocalPlayer().ActorNumber;
    if (BattleConnectManager::IsMasterClient()) co_yield engine::NextFrame{};
    SetPlayerProperties(*record, connect != nullptr ? connect->MyLastPlayerStat.get() : nullptr);

    // The nested routine returns nothing; its result is left in `MatchedTeam`, where a negative
    // value means that no team was obtained.
    co_yield ObtainTeam(record);
    // The team's routine has left the battle.
    if (MatchedTeam < 0) co_return;

    if (!ProfileInfo::IsBattleTutorial()) {
        if (firstConnect) StartBattleReport(GameSettings::isBotsEnabled);
        // `OnBattleStartAnswer` releases this wait by setting the flag. A refusal leaves it false,
        // so the routine goes no further. After a reconnect no new start is reported, but the wait
        // still applies.
        co_yield engine::WaitUntil{[this] { return battleOptionsReceived; }};
        // The timer starts with the time already spent in the room, cut to a whole number: joining
        // at 100.0 and getting here at 112.7 passes 12.
        if (firstConnect) {
            if (auto* report = Http::BattleServer::Instance())
                report->StartTimer(static_cast<std::int32_t>(net::Network::Time() - MyJoinRoomTime));
        }
    }
    record->teamId = MatchedTeam;
    // The waits above can outlast the connection, so the room is checked again before anything is
    // sent to it.
    if (!net::Network::InRoom()) {
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("NTPConnectionError"),
                         [](MessageBox::Answer) { ReturnToHangar(); });
        co_return;
    }

    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    // A reconnected player goes back to the last position and rotation, unless
    // `RespawnAfterReconnect` is set. Without a manager or a remembered room name there is nothing
    // to go back to, and a random point of the team is taken.
    if (connect == nullptr || connect->LastRoomName.empty() || connect->RespawnAfterReconnect) {
        const engine::Transform* point =
            SpawnPoints::Instance() != nullptr ? SpawnPoints::Instance()->GetRandomPoint(record->teamId) : nullptr;
        if (point != nullptr) {
            position = point->position();
            rotation = point->rotation();
        } else {
            engine::Debug::LogError("GameManager: the battle scene has no spawn point; spawning at the origin");
        }
    } else {
        position = connect->MyLastPosition;
        rotation = connect->MyLastRotation;
    }
    // A ship spawns on the water, upright.
    if (GameData::IsGame(Game::Dolquay)) {
        position.y = 0.0f;
        // Only the turn about the vertical axis is kept: angles of (10, 90, 5) become (0, 90, 0).
        rotation = engine::Quaternion::Euler(0.0f, rotation.eulerAngles().y, 0.0f);
    }

    BattleController* battle = BattleController::Instance();
    // The owner allocates the id and sends it along, so that all clients register the vehicle
    // under the same one; 0 means that none was allocated.
    const int viewId = net::Network::AllocateViewId();
    if (battle == nullptr || viewId == 0) {
        engine::Debug::LogError("GameManager: no battle controller or view id for the own vehicle");
        co_return;
    }
    // Buffered, so that players who join later receive the spawn too. The arguments are
    // positional: their order and types must agree with the `VehicleSpawn` handler.
    net::Network::Rpc(battle->NetView(), "VehicleSpawn", net::RpcTarget::AllBuffered,
                      net::ObjectArray{vehicleTemplateName, position, rotation, viewId, net::CustomTypes::Make(*record),
                                       FirstSuperWeaponId(), mainVehicleId});
}

void GameManager::StartBattleReport(bool roomWasFulled) {
    auto* report = Http::BattleServer::Instance();
    const net::Room* room = net::Network::CurrentRoom();
    // Without a game server nothing answers: the spawn keeps waiting as for a late answer.
    if (report == nullptr || room == nullptr || vehicleUpgrades == nullptr) {
        engine::Debug::LogError("GameManager: no battle report, room or vehicle to report the start of");
        return;
    }
    const Http::BattleServer::Consumables consumables(BattleState::battleInventory.begin(),
                                                      BattleState::battleInventory.end());
    report->StartBattle(*room, *vehicleUpgrades, mainVehicleParameters, consumables, isRoomCreator, roomWasFulled,
                        [](bool accepted) {
                            // The answer can arrive after this manager is gone, so the callback
                            // captures nothing and looks the instance up again.
                            if (GameManager* manager = Instance()) manager->OnBattleStartAnswer(accepted);
                        });
}

void GameManager::OnBattleStartAnswer(bool accepted) {
    battleOptionsReceived = accepted;
    if (!accepted) {
        // The lost connection then takes the player back as a trouble disconnect.
        BattleConnectManager::ForcedDisconnect({});
        return;
    }
    // Only the creator's client opens the room, and only once the start is accepted, since a
    // refusal returns before this line.
    if (isRoomCreator) net::Network::SetRoomOpen(true);
}
