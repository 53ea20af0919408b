// `BattleController`: the battle scene's owner of the battle on this client. It is the live
// `BattleState` (registries, the local player's id, team and vehicle, layers and masks, the two
// clocks), runs the clocks every frame while the connection is in battle and ends the battle by
// time, answers the battle's mode and lists of player ids, and applies the players' changed
// properties to their vehicles and score rows. One per battle scene (a second stays inert), ending
// with it; it subscribes the battle's event guard for its life. It also makes the objects the room
// announces (battle_controller_spawn.cpp): the players' vehicles from the remote call `VehicleSpawn`
// on its own network view, the bots from event 2 and the bonuses from event 3 (through the bonus
// dispatcher), each only from a sender that may announce it, and
// it removes a leaver's vehicles. Main thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/task.h"
#include "platform/net/net_callbacks.h"
#include "platform/net/network_view.h"
#include "platform/net/value.h"
#include "src/battle/battle_items.h"
#include "src/battle/pause_watcher.h"
#include "src/battle/stat_table_link.h"
#include "src/battle_state/battle_state.h"
#include "src/core/enum_names.h"
#include "src/core/event_id.h"
#include "src/data/bonus_type.h"
#include "src/data/game_data.h"

class EventInfo;
struct BotSpawnEvent;
struct VehicleSpawnCall;
namespace engine {
class ObjectTemplate;
}

namespace physics {
struct RaycastHit;
}

class BattleController : public engine::Behaviour, public BattleState, public net::NetCallbacks {
public:
    enum class EndBattleCause : std::int32_t {
        Timeouted = 0,
        Manually = 1,
        Inactivity = 2,
        ApplicationPaused = 3,
        AlreadyInBattle = 4,
        FinishedTutorial = 5,
    };
    KR_ENUM_NAMES_IN_CLASS(EndBattleCause, Timeouted, Manually, Inactivity, ApplicationPaused, AlreadyInBattle,
                           FinishedTutorial)
    // The codes of the room's raised events besides the dispatcher's 1.
    enum class BattleEvent : std::uint8_t { BotSpawn = 2, BonusSpawn = 3, BattleItemSpawn = 4 };
    KR_ENUM_NAMES_IN_CLASS(BattleEvent, BotSpawn, BonusSpawn, BattleItemSpawn)
    enum class VehiclesSet : std::int32_t { AllExcludeBots = 0, AllInDeathMatchOrYourTeamExcludeBots = 1 };
    KR_ENUM_NAMES_IN_CLASS(VehiclesSet, AllExcludeBots, AllInDeathMatchOrYourTeamExcludeBots)

    // The room view id of the controller's own view, the same on every client.
    static constexpr int kNetViewId = 1;

    // The live one, or null.
    static BattleController* Instance();

    // Whole seconds left by the network clock; the largest int32 for an endless battle.
    static std::int32_t TimeRemaining();
    // The players-count condition of scoring and bonuses, which is always met.
    static bool CheckPlayersCount() { return true; }
    // The player ids of the registered vehicles that are not bots, in id order; with
    // `AllInDeathMatchOrYourTeamExcludeBots` in team mode only the own team's. Empty for any other set.
    static std::vector<std::int32_t> GetVehiclesIdList(VehiclesSet set);
    // The ordered end of the battle: the room hears the own vehicle is gone, the battle is marked
    // finished, the client disconnects in order and shows the final table. Nothing without a controller.
    static void EndBattle(EndBattleCause cause);
    // Back to the hangar at any time, in order when `normalExit`; nothing without a controller.
    static void ExitToHangar(bool normalExit);
    static bool BattleAccomplished() { return battleAccomplished; }
    // The player id of the vehicle that last killed the own vehicle, 0 for none.
    static std::int32_t LastOffender();

    // Applies the property table of a player (a bot's id for a bot's converted room properties) to
    // that player's registered vehicle; nothing for an id without one.
    static void OnPlayerPropertiesChanged(std::int32_t playerId, const net::Hashtable& properties);
    // The bots' properties among changed room properties, by bot id under their plain keys ("btsc905"
    // becomes "sc" of bot 905), into `bots`; keys that name no bot are left out, a value of another
    // kind than its key's is dropped with one line. The tables `bots` held before are emptied and
    // kept, so a caller that keeps the map allocates only for a bot it has not seen.
    static void ConvertBotsPropertyToPlayers(const net::Hashtable& changed, std::map<std::int32_t, net::Hashtable>& bots);

    // A bonus bought while dead (`Reload` or `Attack`), applied at the next own respawn.
    static void RememberBonus(BonusType type, std::int32_t price);
    // Whether a shot's hit counts: a critical zone only of a vehicle on a layer of `hitMask`.
    static bool CheckHit(std::int32_t hitMask, const physics::RaycastHit& hit);

    std::int32_t CurrentProlongPrice() const { return currentProlongPrice; }
    void ProlongGameForMoney();
    // The missing seconds of the gold rush's bonus; the clocks move on the first connection only.
    void ProlongGameForFree(float seconds);
    // The stat table button: opens the table on request or closes it.
    void ShowStatTable();
    // The watch of an application pause.
    const PauseWatcher& PauseWatch() const { return workerEndBattleCausePause; }

    // ---- networking callbacks ----
    void OnRoomPropertiesChanged(const net::Hashtable& changed) override;
    void OnPlayerPropertiesChanged(net::Player& player, const net::Hashtable& changed) override;

    GameData::GameMode BattleMode() const { return battleMode; }
    bool IsTeamMode() const { return battleMode == GameData::GameMode::Team; }
    bool NormalDisconnect() const { return normalDisconnect; }
    bool IsReady() const { return isReady; }
    // The network clock's step since the last reading, 0 for the first reading and for a jump
    // longer than `GameData::reconnectTimeout`; takes the reading.
    float DeltaTimeNet();

    net::NetworkView& NetView() { return netView; }
    // The vehicle template of that object name from the bundle "vehicles", or null.
    const engine::ObjectTemplate* VehicleTemplate(const std::string& name) const;
    // Makes `vehicle` the own vehicle when there is none yet, and shows the player in the HUD.
    void SetMainVehicle(VehicleController& vehicle);

    // ---- networking callbacks: the bots' spawn event, live or from the room's cache, and leavers ----
    void OnJoinedRoom() override;
    void OnMasterClientSwitched(net::Player& newMaster) override;
    void OnPlayerLeft(net::Player& player) override;
    void OnEvent(std::uint8_t code, const net::Value& content, net::ActorNumber sender) override;
    void OnCachedEvent(std::uint8_t code, const net::Value& content, net::ActorNumber sender, bool senderWasMaster) override;

    void Awake() override;
    // In the battle tutorial, sets up the tutorial's controller and its interface.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    float battleDuration = 0.0f;
    bool roomWasFulled = false;
    bool mayShowCriticalTime = true;
    std::int32_t lastOffender = 0;
    float previousNetTime = -1.0f;
    double battleAccomplishedTime = 0.0;
    double myCreationTime = -1.0;
    std::int32_t currentProlongPrice = 0;

    struct AfterRespawnBonus {
        BonusType type = BonusType::None;
        std::int32_t price = 0;
    };
    std::vector<AfterRespawnBonus> afterRespawnBonuses;

private:
    // ---- spawning (battle_controller_spawn.cpp) ----
    void SubscribeSpawning();
    void UnsubscribeSpawning();
    engine::Task<> LoadAllVehicles();
    void OnVehicleSpawn(const net::ObjectArray& args, const net::MessageInfo& info);
    // `fromMaster`: the sender was the master when it raised the spawn.
    void OnBotSpawn(const net::Value& content, net::ActorNumber sender, bool fromMaster);
    // Event 3, handed to the bonus dispatcher (battle_controller_bonuses.cpp).
    void OnBonusSpawn(const net::Value& content, net::ActorNumber sender, bool fromMaster);
    // The items of used consumables (event 4) and their network removal.
    BattleItems m_items;
    engine::Task<> VehicleSpawnAsync(VehicleSpawnCall call);
    engine::Task<> BotSpawnAsync(BotSpawnEvent bot);
    // A vehicle object of the template at the place with the view's id and payload; null (logged)
    // for an unknown template or a view id in use.
    VehicleController* MakeVehicle(const std::string& templateName, engine::Vector3 position,
                                   engine::Quaternion rotation, int viewId, net::ObjectArray payload);
    // Whether `sender` is or was the room's master (0: this client offline).
    bool WasMaster(net::ActorNumber sender) const;
    void RememberMaster();
    void OnMainTankAppeared(EventId id, EventInfo* info);
    // One more battle on the installed vehicle.
    void SubtractHangarConsumables();
    void OnTankLeftTheGame(EventId id, EventInfo* info);
    // Destroys the vehicles made from spawn messages: all of them, or those in `owner`'s view ids.
    void DestroySpawned(std::optional<net::ActorNumber> owner);
    engine::Routine DestroySpawnedLater(net::ActorNumber owner);
    // Room state, effects and kills (battle_controller_room.cpp).
    void SubscribeRoomHandlers(bool on);
    void OnVehicleEffectRequest(EventId id, EventInfo* info);
    void OnVehicleEffectChanges(EventId id, EventInfo* info);
    void OnShellEffect(EventId id, EventInfo* info);
    // The effects panel's countdowns of the own vehicle's effects (every frame, in battle).
    void CheckMyEffects();
    void OnVehicleKilled(EventId id, EventInfo* info);
    // The helicopter title credits a kill when the crash begins; the later `TankKilled` only explodes.
    void OnHelicopterKilled(EventId id, EventInfo* info);
    void OnDeathAnimationDone(EventId id, EventInfo* info);
    void OnVehicleRespawned(EventId id, EventInfo* info);
    void OnItemTaken(EventId id, EventInfo* info);
    void OnMySideVictim(VehicleController& victim, VehicleController& attacker);
    void OnMySideAttacker(VehicleController& victim, VehicleController& attacker);
    void AfterCountdown();
    void ApplyAfterRespawnBonus();
    // The end of the battle (battle_controller_end.cpp).
    void SubscribeEndHandlers(bool on);
    void DisconnectAndShow_Continue();
    void CheckIfBattleAccomplished();
    // The prolongation offer's step of one frame.
    void CheckCriticalTime();
    void OnTroubleDisconnect(EventId id, EventInfo* info);
    void OnGoldAcquired(EventId id, EventInfo* info);
    void RunWorkerEndBattleCausePause();
    // Ends the battle on the main thread once a pause watch has run out.
    void WatchPause();

    void OnTankConnected(EventId id, EventInfo* info);
    void BeforeReconnecting(EventId id, EventInfo* info);
    engine::Routine AddBattleTutorialComponent();
    // The clocks' step of one frame.
    void CountBattleTime();
    // The back key of this frame: closes the battle settings, else the quick chat, else opens the
    // stat table to quit.
    void OnBackKey();

    GameData::GameMode battleMode = GameData::GameMode::Unknown;
    bool normalDisconnect = false;
    bool isReady = false;
    net::NetworkView netView;
    std::map<std::string, std::shared_ptr<engine::ObjectTemplate>> m_vehicles;
    std::vector<engine::Ref<VehicleController>> m_spawned;
    std::vector<net::ActorNumber> m_masters;
    // Kept between room property changes (OnRoomPropertiesChanged), so a change allocates nothing.
    net::Hashtable m_botProperties;
    std::map<std::int32_t, net::Hashtable> m_botChanges;
    // Not the `Instance`: a second controller of the scene does nothing.
    bool inert = false;
    PauseWatcher workerEndBattleCausePause;
    // `isBattleFinished` as the pause watch's thread reads it.
    std::atomic<bool> battleFinishedFlag{false};
    inline static bool battleAccomplished = false;
};
