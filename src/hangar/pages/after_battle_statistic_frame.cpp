/*
 * Builds one row per battle figure by copying a template, then hides the whole column if no figure
 * was worth showing. FillStatisticFrame feeds CreateRow, which stacks the rows through
 * nextRowLocalPos and raises m_notEmpty; CheckIfFrameIsEmpty reads that flag, so it has to run
 * after the fill. Neither the position nor the flag is reset here, so a second fill would continue
 * below the first.
 */
#include "src/hangar/pages/after_battle_statistic_frame.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/core/misc_tools.h"
#include "src/server/battle_result.h"
#include "src/startup/localizer.h"

KR_COMPONENT(AfterBattleStatisticFrame, KR_FIELD(interval), KR_FIELD(battleStatisticsFrameRow), KR_FIELD(columnWrapper),
             KR_FIELD(lblBattleStatistics));

void AfterBattleStatisticFrame::FillStatisticFrame(const Http::BattleResult& result) {
    m_accuracy = CreateRow(result.Accuracy(), "lblAccuracyInBattle");
    m_deaths = CreateRow(result.deaths, "lblDeathsInBattle");
    m_frags = CreateRow(result.frags, "lblFragsInBattle");
    m_hits = CreateRow(result.hits, "lblHitsInBattle");
    // Truncation decides visibility too: a mileage of 0.9 becomes 0 and its row is hidden, while
    // 12.7 shows as 12.
    m_mileage = CreateRow(static_cast<std::int32_t>(std::trunc(result.mileage)), "lblMileageInBattle");
    m_shots = CreateRow(result.shoots, "lblShootsInBattle");
    m_damage = CreateRow(result.givenDamage, "lblGivenDemage");
    BattleStatisticsManager::CalcOverallBattleStatistics();
}

BattleStatisticsFrameRow* AfterBattleStatisticFrame::CreateRow(std::int32_t statValue, const std::string& localizationKey) {
    if (!battleStatisticsFrameRow) {
        engine::Debug::LogError("AfterBattleStatisticFrame: no row template");
        return nullptr;
    }
    engine::Transform* parent = columnWrapper ? columnWrapper.Get() : transform();
    engine::GameObject* made = engine::Instantiate(*battleStatisticsFrameRow, parent);
    auto* row = made != nullptr ? made->GetComponent<BattleStatisticsFrameRow>() : nullptr;
    if (row == nullptr) return nullptr;
    if (ui::TextMesh* value = row->statValue.Get()) value->SetText(MiscTools::GetCultureSpecificFormatOfNumber(statValue));
    if (ui::TextMesh* name = row->statFieldName.Get()) name->SetText(Localizer::GetText(localizationKey));
    // The hidden row is still returned with its texts set, so a row accessor can be non-null for a
    // statistic the player does not see.
    if (statValue < 1) {
        made->SetActive(false);
        return row;
    }
    m_notEmpty = true;
    made->transform()->SetLocalPosition(nextRowLocalPos);
    // Only shown rows move the position: with the default interval of 60 they sit at y 0, -60,
    // -120, without gaps.
    nextRowLocalPos.y -= interval;
    return row;
}

void AfterBattleStatisticFrame::CheckIfFrameIsEmpty() {
    if (engine::GameObject* caption = lblBattleStatistics.Get()) caption->SetActive(m_notEmpty);
    gameObject()->SetActive(m_notEmpty);
}
