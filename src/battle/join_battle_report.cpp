/*
 * Fills one event object and logs it four times, changing label and value between the sends while
 * the category and the map action stay as first set.
 */
#include "src/battle/join_battle_report.h"

#include "platform/render/quality_settings.h"
#include "src/battle/map_id.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/services/base/analytics_wrapper.h"

namespace JoinBattleReport {

void Send(std::int32_t mapId) {
    using AnalyticsEnums::Subject;
    const std::int64_t level = ProfileInfo::Level();
    AnalyticsEventParameters event;
    event.SetCategory(AnalyticsEnums::Category::JoinBattle).SetAction(Subject::MapName, static_cast<MapId>(mapId));
    AnalyticsWrapper::LogEvent(event.SetLabel(Subject::VehicleID, ProfileInfo::InstalledVehicle()).SetValue(level));
    // Here the level is the label and the fuel the value, so the next send has to set the level as
    // value again.
    AnalyticsWrapper::LogEvent(
        event.SetLabel(Subject::PlayerLevel, level).SetValue(static_cast<std::int64_t>(ProfileInfo::Fuel())));
    AnalyticsWrapper::LogEvent(event.SetLabel(Subject::GameMode, GameData::Mode()).SetValue(level));
    // The quality goes out as the value; the label names only its subject.
    AnalyticsWrapper::LogEvent(
        event.SetLabel(Subject::QualityLevel, std::nullopt).SetValue(render::QualitySettings::GetQualityLevel()));
    AnalyticsWrapper::LogScreen(AnalyticsEnums::Screens::Battle);
}

}  // namespace JoinBattleReport
