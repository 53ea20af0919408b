/*
 * Passes text to a label and keeps a measured line height for its owner to read. `OnEnabled` does
 * the measuring, called from `Awake` and from the language handler that stays subscribed until
 * `OnDestroy`.
 */
#include "src/gui/widgets/bonus_stats_label.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/text_mesh.h"
#include "src/core/dispatcher.h"

KR_COMPONENT(BonusStatsLabel, KR_FIELD(lblBonusStats), KR_FIELD(textLineInterval));

void BonusStatsLabel::Awake() {
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &BonusStatsLabel::OnLanguageChange},
                          Dispatcher::NORMAL_PRIORITY);
    OnEnabled();
}

void BonusStatsLabel::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &BonusStatsLabel::OnLanguageChange});
}

void BonusStatsLabel::OnLanguageChange(EventId, EventInfo*) { OnEnabled(); }

void BonusStatsLabel::OnEnabled() {
    // A tall capital and a letter with a descender span the whole line.
    if (lblBonusStats) textLineInterval = lblBonusStats->GetEstimatedMeshBoundsForString("Йy").size().y + 5.0f;
}

void BonusStatsLabel::SetText(std::string_view text) {
    if (lblBonusStats) lblBonusStats->SetText(text);
}
