// `BotDispatcher`: the battle scene's keeper of the room's bots. On the master it fills the room up
// to `minBotCount`, lets further bots enter one at a time up to `maxBotCount`, respawns killed bots,
// takes bots out for players and publishes their count ("bcn"); on every client it keeps the lists
// of the bot vehicles present, so a new master takes them over at once; in team mode it keeps the
// two sides' epicentres. One `Instance` per battle scene. The registry of brains is static like the
// battle's registries (one room at a time). Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/di/injectable.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "platform/engine/task.h"
#include "platform/engine/vector3.h"
#include "src/battle/spawn_messages.h"
#include "src/battle_state/bot_behaviours.h"
#include "src/bots/bot_names.h"
#include "src/core/event_id.h"
#include "src/data/records/vehicle_info.h"

class VehicleController;
class BotAI;
class EventInfo;
class IMatchMaker;
class UserVehicle;

class BotDispatcher : public engine::Behaviour, public di::Injectable {
public:
    using BotBehaviours = ::BotBehaviours;

    static constexpr std::int32_t DEFAULT_BOT_ID = SpawnMessages::kBotIdOffset;
    // A creator that waits this long for a newcomer's vehicle gives up waiting.
    static constexpr float kGenerationDelayTimeout = 15.0f;

    static BotDispatcher* Instance() { return s_instance; }

    // --- Identity (bot_dispatcher.cpp) ---
    // Bots get player ids from 900 on.
    static bool IsBotId(std::int32_t playerId) { return playerId > DEFAULT_BOT_ID - 1; }
    // A dispatcher exists and holds the brain of that bot (so only on the master).
    static bool IsPlayerBot(std::int32_t playerId);
    // The largest player id in the battle + 1, at least 900.
    static std::int32_t NextBotId();
    // A layer among "Bot1" to "Bot9" that no registered vehicle but `asking` holds (a bot setting
    // its membership again keeps its own layer free to itself); 0 after logging "Cannot get new bot
    // layer (all layers are busy)" when all are taken.
    static std::int32_t GetNewBotLayer(const VehicleController* asking = nullptr);
    // The layers "Bot1" to "Bot9".
    static std::int32_t BotsCommonMask();
    // The own layers of the registered bots of that team.
    static std::int32_t GetBotsLayerMaskForTeam(std::int32_t teamId);
    // Master only (else "Only master can add/remove bots"): clears the bot's health, deaths, kills
    // and score in the room and destroys its object on every client.
    static void RemoveBot(VehicleController& bot, bool withGenerationDelay);
    static void RegisterBotAI(BotAI& brain);
    // A brain that goes leaves the registry, also when its vehicle left no notice.
    static void ForgetBotAI(const BotAI& brain);
    static void BotUnsubscribes(BotAI& brain);
    // The registered brain of that bot id, or null.
    static BotAI* FindBotAI(std::int32_t botId);
    static engine::Vector3 EnemiesEpicenter();
    static engine::Vector3 FriendsEpicenter();

    // --- Room filling and lifecycle (bot_dispatcher_filling.cpp) ---
    void Inject(di::Injector& injector) override;
    // Destroys itself in Corvell outside the battle tutorial; else becomes `Instance`.
    void Awake() override;
    // Subscribes, then loads the bot settings.
    void Start() override;
    void OnDestroy() override;

    // Starts a fill-up run unless one is under way.
    void CheckIfBotsRequired(bool waitBeforeBotCreating);
    // Starts the entry loop unless this dispatcher runs one.
    void BotEnterCoroutine();
    void RemoveUnnecessaryBots(std::int32_t count);
    void RemoveBot(std::int32_t botPlayerId);
    // Master only: "bcn" := the number of registered brains.
    void RefreshBotCounter();
    void UnregisterBot(VehicleController& bot);
    bool WaitingForBots() const { return waitingForBotsInProgress; }
    bool BotGenerationDelayed() const { return botGenerationDelayed; }
    const std::map<std::int32_t, VehicleController*>& AllBots() const { return allBots; }
    const std::vector<VehicleController*>& TeamBots(std::int32_t teamId) const { return teamBots[teamId == 1 ? 1 : 0]; }

    // --- Creation (bot_dispatcher_creation.cpp) ---
    // Creates one bot of this title (none in Dunmire); done when its event 2 has been raised.
    engine::Task<> CreateBotForCurrentProject();
    engine::Task<> CreateBot(BotBehaviours botBehaviour, bool randomEquipment);
    // A creation waits for its vehicle's parameters from a pool worker.
    bool CreatingBot() const { return m_creating > 0; }
    // A weighted draw over `botTypePriorities`.
    static BotBehaviours SelectRandomBotType();
    // Raises `botVehicleParams` by the module at a level drawn for the behaviour from `seed` (one
    // seed for all modules of a bot gives them one level).
    static void GiveModuleForBot(const UserVehicle& botUserVehicle, VehicleInfo::Parameters& botVehicleParams,
                                 ModuleType moduleType, BotBehaviours botBehaviour, std::uint64_t seed);
    // A random eligible bodykit id of `bodykits` (0, none, among them); 0 without `randomEquipment`.
    template <class Record>
    static std::int32_t GiveBodykitIdForBot(bool randomEquipment,
                                            const std::map<std::int32_t, std::shared_ptr<Record>>* bodykits);
    // The mean level of the humans in the battle, halves to even; 1 without humans.
    static std::int32_t GetAveragePlayerLevel();
    // The room's level group read from "lv", clamped to the groups of `vehicleInfos`.
    std::int32_t RoomLevelGroup() const;
    void LoadTankInfo();

    // The room's integer property `key`, clamped to 0..`maxPlayers`; 0 (logged) for another type.
    static std::int32_t RoomCount(std::string_view key);

    bool drawBotPaths = false;
    static bool DrawBotPaths() { return s_instance != nullptr && s_instance->drawBotPaths; }
    // The weights each new bot's behaviour is drawn from; the matchmaker's group draw replaces them.
    inline static std::map<BotBehaviours, std::int32_t> botTypePriorities;
    std::map<std::int32_t, std::vector<std::shared_ptr<VehicleInfo>>> vehicleInfos;
    std::optional<BotNames> tutorialBotNames;
    engine::Vector3 enemiesEpicenter;
    engine::Vector3 friendsEpicenter;
    std::shared_ptr<IMatchMaker> matchMaker;

private:
    void Subscribes();
    void Unsubscribes();
    engine::Routine LoadSettings();
    engine::Routine FillUpRun(bool waitBeforeBotCreating);
    engine::Routine EntryLoop();
    engine::Routine AfterBotLeft();
    engine::Routine RespawnBot(std::int32_t playerId);
    engine::Routine RespawnAllCauseMaster();
    // The fill-up and entry runs of a master switched to this client, once its bots have brains.
    engine::Routine TakeOver();
    engine::Routine FindTeamsEpicenters();
    void SetGenerationDelayed();
    void StartFilling();
    void FindEpicentersOnce();

    void OnMainTankAppeared(EventId id, EventInfo* info);
    void AfterLocalizationLoaded(EventId id, EventInfo* info);
    void OnBotKilled(EventId id, EventInfo* info);
    void OnNewVehConnected(EventId id, EventInfo* info);
    void OnVehLeftTheGame(EventId id, EventInfo* info);
    void OnRoomBusyListTrimmed(EventId id, EventInfo* info);
    void OnIamMaster(EventId id, EventInfo* info);
    void OnReconnect(EventId id, EventInfo* info);
    void OnNewPlayerConnected(EventId id, EventInfo* info);
    void OnSwitchMasterFromMe(EventId id, EventInfo* info);
    void OnPlayerLeftRoom(EventId id, EventInfo* info);

    std::array<std::vector<VehicleController*>, 2> teamBots;
    std::map<std::int32_t, VehicleController*> allBots;
    bool waitingForBotsInProgress = false;
    bool botGenerationDelayed = false;
    double m_generationDelayedSince = 0.0;
    bool m_entryLoopRunning = false;
    std::int32_t m_creating = 0;
    // Counts reconnections: a step sequence started before one ends at its next wait.
    std::uint32_t m_stepEpoch = 0;
    bool m_epicentersRunning = false;
    // The battle start's names, read at the first bot.
    std::optional<BotNames> m_serverBotNames;

    inline static BotDispatcher* s_instance = nullptr;
    inline static std::map<std::int32_t, BotAI*> s_brains;
};
