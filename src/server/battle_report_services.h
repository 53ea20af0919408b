// `Http::BattleReportServices`: what the battle report client reads from the battle flow and asks
// of the analytics and the interface, which sit above the server client. The battle flow installs
// its implementation through `UpwardLink`; without one these defaults stand for
// "no battle controller" (player id -1, no own vehicle, zero clocks and statistics) and for
// services that are not there. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Http {

class BattleReportServices {
public:
    virtual ~BattleReportServices() = default;

    // ---- battle flow ----
    // The name of the map enumeration's value `mapId` (the room property "mp").
    virtual std::string MapName(std::int32_t mapId) const { return std::to_string(mapId); }
    // The team the master gave: -2 waiting, -1 no place.
    virtual std::int32_t MatchedTeam() const { return -2; }
    virtual std::string NetRoomVersion() const { return {}; }
    virtual std::int32_t MyPlayerId() const { return -1; }
    // Whole seconds in battle by the frame clock and by the network clock.
    virtual std::int32_t TimeInBattleEngine() const { return 0; }
    virtual std::int32_t TimeInBattleNet() const { return 0; }
    // The current battle's statistic of `key` ("Shoots", "Hits_SACLOS", ...), 0 when absent.
    virtual std::int32_t BattleStat(std::string_view key) const {
        (void)key;
        return 0;
    }
    // The own vehicle's odometer and armour; none while there is no own vehicle.
    virtual std::optional<float> MyVehicleOdometer() const { return std::nullopt; }
    virtual std::optional<float> MyVehicleArmor() const { return std::nullopt; }
    virtual std::int32_t MyVehicleRank() const { return 0; }
    virtual bool IsEnoughPlayers() const { return false; }
    virtual std::int32_t FriendTeamScore() const { return 0; }
    virtual std::int32_t EnemyTeamScore() const { return 0; }
    // The player still counts as a newcomer (few battles, on the newcomers' vehicle).
    virtual bool IsNewbie() const { return false; }

    // ---- analytics and interface ----
    // An analytics error report of type Request.
    virtual void LogRequestError(std::string_view script, std::string_view method, std::string_view object,
                                 std::string_view message) {
        (void)script, (void)method, (void)object, (void)message;
    }
    // An information message box without callback or server message id.
    virtual void ShowInfoMessage(std::string_view text) { (void)text; }
};

}  // namespace Http
