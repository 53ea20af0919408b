// `BattleController`: the battle scene's owner of the battle on this client. It is the live
// `BattleState` (registries, the local player's id, team and vehicle, layers and masks, the two
// clocks), runs the clocks every frame while the connection is in battle and ends the battle by
// time, answers the battle's mode and lists of player ids, and applies the players' changed
// properties to their vehicles and score rows. One per battle scene (a second stays inert), ending
// with it; it subscribes the battle's event guard for its life. Main thread only.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "platform/net/value.h"
#include "src/battle/base/battle_state.h"
#include "src/core/enum_names.h"
#include "src/core/event_id.h"
#include "src/data/game_data.h"

class EventInfo;

class BattleController : public engine::Behaviour, public BattleState {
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

    // The live one, or null.
    static BattleController* Instance();

    // Whole seconds left by the network clock; the largest int32 for an endless battle.
    static std::int32_t TimeRemaining();
    // The players-count condition of scoring and bonuses, which is always met.
    static bool CheckPlayersCount() { return true; }
    // The player ids of the registered vehicles that are not bots, in id order; with
    // `AllInDeathMatchOrYourTeamExcludeBots` in team mode only the own team's. Empty for any other set.
    static std::vector<std::int32_t> GetVehiclesIdList(VehiclesSet set);
    // Marks the battle finished; nothing without a controller.
    static void EndBattle(EndBattleCause cause);
    static bool BattleAccomplished() { return battleAccomplished; }
    // The player id of the vehicle that last killed the own vehicle, 0 for none.
    static std::int32_t LastOffender();

    // Applies the property table of a player (a bot's id for a bot's converted room properties) to
    // that player's registered vehicle; nothing for an id without one.
    static void OnPlayerPropertiesChanged(std::int32_t playerId, const net::Hashtable& properties);
    // The bots' properties among changed room properties, by bot id under their plain keys ("btsc905"
    // becomes "sc" of bot 905); keys that name no bot are left out, a value of another kind than its
    // key's is dropped with one line.
    static std::map<std::int32_t, net::Hashtable> ConvertBotsPropertyToPlayers(const net::Hashtable& changed);

    GameData::GameMode BattleMode() const { return battleMode; }
    bool IsTeamMode() const { return battleMode == GameData::GameMode::Team; }
    bool NormalDisconnect() const { return normalDisconnect; }
    bool IsReady() const { return isReady; }
    // The network clock's step since the last reading, 0 for the first reading and for a jump
    // longer than `GameData::reconnectTimeout`; takes the reading.
    float DeltaTimeNet();

    void Awake() override;
    // In the battle tutorial, sets up the tutorial's controller and its interface.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float battleDuration = 0.0f;
    bool roomWasFulled = false;
    bool mayShowCriticalTime = true;
    std::int32_t lastOffender = 0;
    float previousNetTime = -1.0f;
    double battleAccomplishedTime = 0.0;
    double myCreationTime = -1.0;
    std::int32_t currentProlongPrice = 0;

private:
    void OnTankConnected(EventId id, EventInfo* info);
    // On the battle's first connection the title's shells are preloaded.
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void BeforeReconnecting(EventId id, EventInfo* info);
    engine::Routine AddBattleTutorialComponent();
    // The clocks' step of one frame.
    void CountBattleTime();

    GameData::GameMode battleMode = GameData::GameMode::Unknown;
    bool normalDisconnect = false;
    bool isReady = false;
    // Not the `Instance`: a second controller of the scene does nothing.
    bool inert = false;

    inline static bool battleAccomplished = false;
};
