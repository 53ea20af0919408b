// `AfterBattleStatisticFrame`: the after-battle column of the player's battle statistics, one row
// per statistic (rows below 1 hidden and taking no place), and the fold of the battle into the
// all-time statistics. A component of the after-battle page; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "src/hangar/pages/after_battle_rows.h"

namespace Http {
class BattleResult;
}

class AfterBattleStatisticFrame : public engine::Behaviour {
public:
    float interval = 60.0f;
    std::shared_ptr<engine::ObjectTemplate> battleStatisticsFrameRow;
    engine::Ref<engine::Transform> columnWrapper;
    engine::Ref<engine::GameObject> lblBattleStatistics;

    // Makes the seven rows from `result` and adds the battle to the all-time statistics.
    void FillStatisticFrame(const Http::BattleResult& result);
    // Shows the column and its caption only when a row is shown.
    void CheckIfFrameIsEmpty();
    // A copy of the row template; null without one.
    BattleStatisticsFrameRow* CreateRow(std::int32_t statValue, const std::string& localizationKey);

    bool NotEmpty() const { return m_notEmpty; }
    BattleStatisticsFrameRow* AccuracyRow() const { return m_accuracy.Get(); }
    BattleStatisticsFrameRow* DeathsRow() const { return m_deaths.Get(); }
    BattleStatisticsFrameRow* FragsRow() const { return m_frags.Get(); }
    BattleStatisticsFrameRow* HitsAmountRow() const { return m_hits.Get(); }
    BattleStatisticsFrameRow* MileageRow() const { return m_mileage.Get(); }
    BattleStatisticsFrameRow* ShotsAmountRow() const { return m_shots.Get(); }
    BattleStatisticsFrameRow* DamageRow() const { return m_damage.Get(); }

private:
    engine::Vector3 nextRowLocalPos = engine::Vector3::zero();
    bool m_notEmpty = false;
    engine::Ref<BattleStatisticsFrameRow> m_accuracy, m_deaths, m_frags, m_hits, m_mileage, m_shots, m_damage;
};
