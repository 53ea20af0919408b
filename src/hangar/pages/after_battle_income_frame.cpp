/*
 * Builds one earnings column from a battle result. `Init` collects the positive amounts into
 * `data`, makes a row object for each, stacks the rows downwards and then switches the column's
 * backgrounds and its own visibility. Rows are added, not replaced, so a second `Init` on the same
 * object would stack new rows over the old ones.
 */
#include "src/hangar/pages/after_battle_income_frame.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/hangar/pages/pages_services.h"
#include "src/server/battle_result.h"

// `template` is a C++ keyword, so the member is `templ` while the field is registered as
// "template".
KR_RECORD(AfterBattleIncomeFrame::RowTemplate, KR_FIELD(type), ::engine::MakeField("template", &KrSelf::templ));
KR_COMPONENT(AfterBattleIncomeFrame, KR_FIELD(incomeFrameRow), KR_FIELD(useCustomRowTemplates),
             KR_FIELD(customRowTemplates), KR_FIELD(lblEarnedInBattle), KR_FIELD(vipBaskground),
             KR_FIELD(dimmerBackground), KR_FIELD(columnWrapper), KR_FIELD(interval));

void AfterBattleIncomeFrame::Init(bool isVipFrame, const Http::BattleResult& result) {
    const std::int32_t silver = isVipFrame ? result.silverVIP : result.silverBase;
    const std::int32_t experience = isVipFrame ? result.experienceVIP : result.experienceBase;
    const std::pair<RowType, std::int32_t> amounts[] = {
        {RowType::Experience, experience}, {RowType::Gold, result.gold}, {RowType::Silver, silver}, {RowType::Fuel, result.fuel}};
    // Must stay in the order of `amounts`, since both are read with one index.
    const char* sprites[] = {"Experience", "gold", "silver", "fuel"};
    for (std::size_t i = 0; i < std::size(amounts); ++i) {
        if (amounts[i].second <= 0) continue;
        data.emplace(amounts[i].first, Data{amounts[i].second, useCustomRowTemplates ? "" : sprites[i], ""});
    }
    // The map iterates by `RowType`, which fixes the screen order. With an interval of 60,
    // experience and silver but no gold land at y 0 and -60; a skipped row leaves no gap.
    nextRowLocalPos = engine::Vector3::zero();
    engine::Transform* parent = columnWrapper ? columnWrapper.Get() : transform();
    for (const auto& [type, entry] : data) {
        const std::shared_ptr<engine::ObjectTemplate> rowTemplate =
            useCustomRowTemplates ? GetCustomRowTemplateByType(type) : incomeFrameRow;
        if (!rowTemplate) {
            engine::Debug::LogError("AfterBattleIncomeFrame: no row template for row type " +
                                    std::to_string(static_cast<std::int32_t>(type)));
            continue;
        }
        engine::GameObject* made = engine::Instantiate(*rowTemplate, parent);
        auto* row = made != nullptr ? made->GetComponent<IncomeFrameRow>() : nullptr;
        if (row == nullptr) continue;
        made->transform()->SetLocalPosition(nextRowLocalPos);
        nextRowLocalPos.y -= interval;
        row->Init(entry);
    }
    if (engine::GameObject* background = vipBaskground.Get()) background->SetActive(isVipFrame);
    // Dims the column that does not apply: after a battle without VIP, `true != false` dims the
    // VIP column and `false != false` leaves the common one clear.
    if (engine::GameObject* dimmer = dimmerBackground.Get()) dimmer->SetActive(isVipFrame != result.isBattleAsVip);
    if (engine::GameObject* caption = lblEarnedInBattle.Get()) caption->SetActive(NotEmpty());
    gameObject()->SetActive(NotEmpty());
    // Only the column of the player's current state reports, so each battle is reported once.
    if (isVipFrame == ProfileInfo::IsPlayerVIP()) UpwardLink<PagesServices>::Get().LogEarnedInBattle(silver, result.gold, experience);
}

std::shared_ptr<engine::ObjectTemplate> AfterBattleIncomeFrame::GetCustomRowTemplateByType(RowType type) const {
    for (const RowTemplate& entry : customRowTemplates) {
        if (entry.type == type) return entry.templ;
    }
    return nullptr;
}
