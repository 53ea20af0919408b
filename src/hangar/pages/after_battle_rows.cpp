/*
 * Fills one earnings row from its data, skipping any label or icon the template does not have.
 */
#include "src/hangar/pages/after_battle_rows.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/core/misc_tools.h"
#include "src/startup/localizer.h"

KR_COMPONENT(BattleStatisticsFrameRow, KR_FIELD(statFieldName), KR_FIELD(statValue));
KR_COMPONENT(IncomeFrameRow, KR_FIELD(sprite), KR_FIELD(incomeValue), KR_FIELD(explanation));

void IncomeFrameRow::Init(const Data& data) {
    if (ui::TextMesh* value = incomeValue.Get()) value->SetText(MiscTools::GetCultureSpecificFormatOfNumber(data.val));
    if (ui::BaseSprite* icon = sprite.Get(); icon != nullptr && !data.spriteName.empty()) icon->SetSprite(data.spriteName);
    ui::TextMesh* label = explanation.Get();
    if (label == nullptr) return;
    // Hidden first, so a row without an explanation does not show the template's own text; it
    // comes back only when there is a key to translate.
    label->gameObject()->SetActive(false);
    if (data.explanation.empty()) return;
    label->gameObject()->SetActive(true);
    label->SetText(Localizer::GetText(data.explanation));
}
