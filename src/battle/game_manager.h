// `GameManager`: the battle scene's manager of room entry. It connects to the networking service,
// lets the bound matchmaker pick or create a room on the room list, joins it, and while this client
// is the room's master keeps the room's age and its per-team counts ("cntr"). It also gives the
// networking room version and the way back to the hangar. One per battle scene (none in the loading
// scene), ending with it; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/di/injectable.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "platform/net/net_callbacks.h"
#include "src/core/event_id.h"
#include "src/data/game_titles.h"
#include "src/data/records/vehicle_info.h"

class EventInfo;
class IMatchMaker;
class PlayerStat;
class TankData;
class UserVehicle;
class VehicleUpgrades;

class GameManager : public engine::Behaviour, public di::Injectable, public net::NetCallbacks {
public:
    // Gold price of the battle's first prolongation.
    static constexpr std::int32_t PROLONG_START_PRICE = 4;
    // Each prolongation costs this many times the one before.
    static constexpr float PROLONG_PRICE_INCREASE_RATIO = 2.0f;
    // Gold price of the battle's first respawn bonus; each purchase doubles the next one's.
    static constexpr std::int32_t BONUS_START_PRICE = 1;
    static constexpr float BONUS_PRICE_INCREASE_RATIO = 2.0f;
    static constexpr const char* ROOM_VERSION = "v9.6";
    static constexpr const char* LOADING_SCENE_NAME = "LoadingScene";
    static constexpr float MAX_ENTER_ROOM_WAITING = 6.0f;
    // The networking service's application id of each title, by `Interface` value.
    static const std::array<const char*, 11> netAppIds;

    // The live one, or null.
    static GameManager* Instance();
    // Connects to the networking service as the player (offline: makes the offline room); nothing
    // when already connected. Needs no manager, so the hangar calls it too.
    static void ConnectToNet();
    // "v9.6", the region's postfix, and "m" on a mobile platform when mobile players play apart:
    // clients with different versions never see each other's rooms.
    static std::string NetRoomVersion();
    // The open scene's id; none for a name that is no `MapId`.
    static std::int32_t CurrentMap();
    // Leaves the battle for the hangar of the player's VIP state.
    static void ReturnToHangar();
    // The folder of the running title's resources: its `Interface` name ("Ugrastan").
    static std::string CurrentResourcesFolder();
    // The same for the title of a `Game` flag; empty, with an error, for a value naming no one title.
    static std::string GetResourceFolderForGame(Game game);
    // This client always plays through the networking service.
    static bool IsStandAlone() { return false; }

    // Fixes the vehicle taken into battle: its battle template, ids, upgrades and real parameters.
    // Called by the hangar when the player goes into battle.
    static void SetMainVehicle(const UserVehicle& vehicle);

    // Brings the own vehicle into the room on every join: the record (kept across a reconnect),
    // the published properties, the team, the battle's start report, the place, then `VehicleSpawn`
    // to all, buffered in the room.
    engine::Routine OwnFirstSpawn();
    // Reports the battle's start to the game server; its answer opens a created room or leaves.
    void StartBattleReport(bool roomWasFulled);

    // Starts a join routine for a non-empty name.
    void JoinRoom(const std::string& roomName);
    // Reports why this client leaves the battle, to the game server's log and as
    // `NetDisconnectWithCause`.
    void DisconnectFor(const std::string& cause);
    // Publishes the player's custom properties of the record and the score row (none: zeros).
    static void SetPlayerProperties(const TankData& record, const PlayerStat* statistics);
    // Asks the master for a team (in a deathmatch team 0 at once) and leaves the battle when the
    // master has no place or gives no answer within `MAX_ENTER_ROOM_WAITING`.
    engine::Routine ObtainTeam(std::shared_ptr<TankData> record);

    // The master's per-team counts of the room's "cntr", kept with their countries.
    void RecalcCountryMembers();

    void Inject(di::Injector& injector) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A refused room creation would leave the player in an empty battle scene.
    void OnCreateRoomFailed(const std::string& message) override;

    // The vehicle taken into battle, set in the hangar.
    inline static std::int32_t vehicleGroup = 0;
    inline static std::string vehicleTemplateName;
    inline static std::int32_t mainVehicleId = 0;
    inline static std::int32_t mainVehicleCamouflageId = 0;
    inline static std::int32_t mainVehicleDecalId = 0;
    inline static std::shared_ptr<VehicleUpgrades> vehicleUpgrades;
    inline static VehicleInfo::Parameters mainVehicleParameters;

    bool isRoomCreator = false;
    bool joinFailed = false;
    bool battleOptionsReceived = false;
    // Given by the master: -2 waiting, -1 no place.
    std::int32_t MatchedTeam = -1;
    // Network clock seconds at which this client joined the room.
    double MyJoinRoomTime = -1.0;
    std::int32_t mapId = 0;
    std::shared_ptr<IMatchMaker> matchMaker;

private:
    engine::Routine OpenBattle();
    engine::Routine JoinRoomRoutine(std::string roomName);
    engine::Routine CheckIfRoomIsOld();
    // A new record of the player and the vehicle for the battle's first connection.
    static std::shared_ptr<TankData> NewRecord();
    void OnBattleStartAnswer(bool accepted);
    // Back to the hangar with the connection-error message.
    void GiveUp(const std::string& cause);

    void OnRoomListEvent(EventId id, EventInfo* info);
    void OnNetJoinedRoom(EventId id, EventInfo* info);
    // The consumables and super weapons chosen in the hangar, with their counts, as the battle's.
    static void BuildBattleInventory();
    void OnImMaster(EventId id, EventInfo* info);
    void OnJoinFailed(EventId id, EventInfo* info);
    // Passes the new totals (gold, silver) to the play service's balance log.
    void OnProfileMoneyChange(EventId id, EventInfo* info);
    // The master's answer to a newcomer's request for a team, sent to the one who asked.
    void OnFirstRequestToMaster(EventId id, EventInfo* info);
    void OnTeamIdReceived(EventId id, EventInfo* info);
    void BeforeReconnecting(EventId id, EventInfo* info);
    void OnVehiclesChanged(EventId id, EventInfo* info);

    // False in the loading scene, where the manager stays idle.
    bool active = false;
};
