// `BonusDispatcher`: the battle's bonuses, one per battle scene. The master places map bonuses on
// the map's points in rounds (timed by the room property "nbr", so a new master goes on where the
// old one stopped) and drops a kill bonus where a vehicle was destroyed, announcing each to all
// with event 3, kept in the room's cache. Every client makes the announced bonus objects and keeps
// them listed; every client handles every take request, the master removes the taken bonus and
// sends the credit (bonus_dispatcher_takes.cpp). The amounts are static, as the battle controller
// also asks for the experience a kill gives at once. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "platform/engine/task.h"
#include "platform/engine/vector3.h"
#include "src/core/event_id.h"

class BonusInfo;
class BonusItem;
class EventInfo;
class VehicleController;
namespace engine {
class ObjectTemplate;
}

class BonusDispatcher : public engine::Behaviour {
public:
    static constexpr std::int32_t MAX_MAP_BONUSES = 15;
    static constexpr std::int32_t MIN_SILVER = 50;
    static constexpr float MIN_REFRESH_INTERVAL = 3.0f;
    static constexpr std::uint8_t BONUS_SPAWN_EVENT = 3;
    // Seconds between a map bonus's announcement and its appearance.
    inline static float mapBonusAppearanceTime = 10.0f;

    static BonusDispatcher* Instance() { return instance; }
    // The bonus objects on this client, in the order they were made.
    const std::vector<BonusItem*>& BonusItems() const { return bonusItems; }
    // Nothing without a dispatcher.
    static void RegisterBonusItem(BonusItem& item);
    static void UnRegisterBonusItem(BonusItem& item);
    // The room's "bc": the map bonuses in the room.
    static std::int32_t RoomBonusCount();

    // 1.
    static std::int32_t GoldBonusAmount();
    // A random share of the victim's armour, divided for the group delta, in steps of 20, at
    // least 50.
    static std::int32_t SilverBonusAmount(const VehicleController& victim, std::int32_t groupDelta);
    // The victim's armour divided for the group delta, in steps of 5; 0 for a self-kill. An instant
    // award between clanmates is scaled by `ClanmateScoreBonusRatio`.
    static std::int32_t ExperienceBonusAmount(const VehicleController& victim, const VehicleController& attacker,
                                              bool instant);

    // On the master: the gold-rush pot for the leader's wreck, else gold, silver or experience by
    // weight for a kill (none without an attacker); at `position`, or above the victim at zero.
    static void GenerateKillBonus(VehicleController* victim, VehicleController* attacker,
                                  engine::Vector3 position = {});

    // The map-bonus table from the battle options, once.
    void SetChances();
    // On the master: `count` map bonuses by weight, one on each free point found, and "bc" raised
    // by as many.
    void GenerateMapBonuses(std::int32_t count);
    // The master's map-bonus rounds, from now (its room) or from "nbr" (a room taken over).
    engine::Routine CheckRoomBonuses(bool roomCreated);
    // Map bonuses may appear: enough vehicles, not all of one clan.
    static bool CheckPlayersAmount();

    // Makes an announced bonus from its template of the bundle "vehicles" (a template that does not
    // load or bears no bonus leaves it absent here, logged); `mapBonus` is not used, the template
    // tells.
    void BonusSpawn(const std::string& templateName, engine::Vector3 position, std::int32_t viewId, bool mapBonus,
                    const BonusInfo& info);
    // One of the title's bonus templates (its prefix and a name of the map or kill bonuses).
    static bool IsBonusTemplate(std::string_view name);
    // Removes from the room every bonus already marked taken (a master that left between the two).
    void CleanRoom();
    // Scales a kill bonus of silver or experience down when its taker and the victim are clanmates.
    static std::int32_t RecalcBonusValueForItem(const BonusItem& item, std::int32_t takerId);

    void OnTankKilled(EventId id, EventInfo* info);
    void OnHelicopterKilled(EventId id, EventInfo* info);
    // A take request: the first one a client handles hides the bonus; the master removes it.
    void OnItemTakenTry(EventId id, EventInfo* info);
    void OnImMaster(EventId id, EventInfo* info);
    void OnDisconnect(EventId id, EventInfo* info);

    void Awake() override;
    void OnDestroy() override;

    std::array<std::int32_t, 7> mapBonusChances{};
    std::array<std::string, 7> mapBonusNames;

private:
    // Raises event 3 for everyone, the master included, kept in the room's cache.
    static void AnnounceBonus(const std::string& name, engine::Vector3 position, bool mapBonus, const BonusInfo& info);
    engine::Task<> BonusSpawnRoutine(std::string templateName, engine::Vector3 position, std::int32_t viewId,
                                     BonusInfo info);
    // Withdraws the bonus's event 3 from the room's cache and removes it from the room.
    static void RemoveFromRoom(BonusItem& item);
    // The taker's `ItemTaken`, with the amount scaled for clanmates.
    static void Credit(const BonusItem& item, std::int32_t takerId, bool fromMaster);

    std::vector<BonusItem*> bonusItems;
    bool chancesSet = false;
    inline static BonusDispatcher* instance = nullptr;
};
