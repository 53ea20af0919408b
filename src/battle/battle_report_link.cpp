/*
 * Collects the facts of a battle report from the running battle at the moment each is asked for;
 * nothing is cached. Where a source is an instance that may be absent, the method falls back to
 * the base class's answer, to zero or to an empty optional. The remaining getters read static
 * state and need no instance. `Install` and the destructor bracket the time in which callers reach
 * this object through `UpwardLink`.
 */
#include "src/battle/battle_report_link.h"

#include "src/battle/battle_controller.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/game_manager.h"
#include "src/battle/map_id.h"
#include "src/battle/score_counter.h"
#include "src/battle/stat_table_link.h"
#include "src/battle_state/battle_state.h"
#include "src/core/enum_names.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/message_box.h"
#include "src/services/base/analytics_error_parameters.h"
#include "src/services/base/analytics_wrapper.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// The own vehicle while the battle controller runs; null otherwise.
const VehicleController* OwnVehicle() { return BattleController::Instance() != nullptr ? BattleState::MyVehicle() : nullptr; }

}  // namespace

// The link stores this object's address, so the object must stay where it is until its destructor
// clears the link.
void BattleReportLink::Install() {
    UpwardLink<Http::BattleReportServices>::Install(this);
    m_installed = true;
}

BattleReportLink::~BattleReportLink() {
    // An instance that was never installed must leave the slot alone, as it may hold another one.
    if (m_installed) UpwardLink<Http::BattleReportServices>::Install(nullptr);
}

// A linear search through the enum's members; the base class names a number that matches none.
std::string BattleReportLink::MapName(std::int32_t mapId) const {
    const auto members = EnumNames::Members<MapId>();
    for (const auto& member : members) {
        if (static_cast<std::int32_t>(member.value) == mapId) return std::string(member.name);
    }
    return BattleReportServices::MapName(mapId);
}

std::int32_t BattleReportLink::MatchedTeam() const {
    const GameManager* manager = GameManager::Instance();
    return manager != nullptr ? manager->MatchedTeam : BattleReportServices::MatchedTeam();
}

std::string BattleReportLink::NetRoomVersion() const { return GameManager::NetRoomVersion(); }

std::int32_t BattleReportLink::MyPlayerId() const { return BattleController::MyPlayerId(); }

// The cast drops the fraction, so 93.8 is reported as 93. Without a controller the base class
// answers.
std::int32_t BattleReportLink::TimeInBattleEngine() const {
    const BattleController* controller = BattleController::Instance();
    return controller != nullptr ? static_cast<std::int32_t>(controller->timeInBattleEngine) : BattleReportServices::TimeInBattleEngine();
}

std::int32_t BattleReportLink::TimeInBattleNet() const {
    const BattleController* controller = BattleController::Instance();
    return controller != nullptr ? static_cast<std::int32_t>(controller->timeInBattleNet) : BattleReportServices::TimeInBattleNet();
}

// An unknown key reads as 0, the same as a statistic that was never raised.
std::int32_t BattleReportLink::BattleStat(std::string_view key) const {
    const auto& stats = BattleStatisticsManager::BattleStats();
    const auto found = stats.find(key);
    return found == stats.end() ? 0 : found->second;
}

std::int32_t BattleReportLink::MyVehicleRank() const { return StatTablePlace::MyVehicleRank; }

bool BattleReportLink::IsEnoughPlayers() const { return StatTablePlace::IsEnoughPlayers; }

std::int32_t BattleReportLink::FriendTeamScore() const { return ScoreCounter::FriendTeamScore; }

std::int32_t BattleReportLink::EnemyTeamScore() const { return ScoreCounter::EnemyTeamScore; }

// An empty optional tells "no own vehicle" apart from a real reading of 0.
std::optional<float> BattleReportLink::MyVehicleOdometer() const {
    const VehicleController* own = OwnVehicle();
    return own != nullptr ? std::optional<float>(own->Odometer()) : std::nullopt;
}

// Follows the same rule as the odometer: armour 0 is a value, while no vehicle or no controller
// gives nothing.
std::optional<float> BattleReportLink::MyVehicleArmor() const {
    const VehicleController* own = OwnVehicle();
    return own != nullptr ? std::optional<float>(static_cast<float>(own->Armor())) : std::nullopt;
}

bool BattleReportLink::IsNewbie() const { return ProfileInfo::IsNewbie(); }

// Errors sent through here carry the type `Request`; the four texts only fill in where and what.
void BattleReportLink::LogRequestError(std::string_view script, std::string_view method, std::string_view object,
                                       std::string_view message) {
    AnalyticsWrapper::LogError(AnalyticsErrorParameters()
                                   .SetType(AnalyticsErrorType::Request)
                                   .SetScript(script)
                                   .SetMethod(method)
                                   .SetObject(object)
                                   .SetMessage(message));
}

void BattleReportLink::ShowInfoMessage(std::string_view text) { MessageBox::Show(MessageBox::Type::Info, std::string(text)); }
