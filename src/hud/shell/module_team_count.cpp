/*
 * Copies the two team totals from ScoreCounter into the label collections and switches the module
 * on or off as events arrive. Start subscribes the handlers and fills the labels once; two flags
 * record which subscriptions were made, so that OnDestroy removes just those.
 */
#include "src/hud/shell/module_team_count.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_controller.h"
#include "src/battle/score_counter.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/help_tools.h"
#include "src/data/profile_info.h"

KR_DERIVED_COMPONENT(Module_TeamCount, InterfaceModuleBase, KR_FIELD(ourTeamCountLabels), KR_FIELD(enemyTeamCountLabels),
                     KR_FIELD(hideIfStatTableAppears));

namespace {

bool IsTeamBattle() {
    const BattleController* battle = BattleController::Instance();
    // With no battle controller the battle counts as not a team one.
    return battle != nullptr && battle->IsTeamMode();
}

}  // namespace

void Module_TeamCount::Start() {
    InterfaceModuleBase::Start();
    // Leaves both flags false and the labels unfilled, so OnDestroy has nothing to unsubscribe.
    if (!ProfileInfo::IsBattleTutorialCompleted()) return;
    Dispatcher::Subscribe(EventId::TeamScoreChanged, {this, &Module_TeamCount::Refresh}, 3);
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &Module_TeamCount::OnMainTankAppeared}, 3);
    subscribed = true;
    // The mode is read once, here; a later change of mode does not add this subscription.
    if (IsTeamBattle() && hideIfStatTableAppears) {
        Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, {this, &Module_TeamCount::OnStatTableChangeVisibility}, 3);
        tableSubscribed = true;
    }
    // Shows the current totals without waiting for the first score event.
    Refresh();
}

// The event's payload is not used: both totals are read afresh, so one call brings both sides up
// to date.
void Module_TeamCount::Refresh(EventId /*id*/, EventInfo* /*info*/) {
    HelpTools::SetTextToAllLabelsInCollection(ourTeamCountLabels, std::to_string(ScoreCounter::FriendTeamScore));
    HelpTools::SetTextToAllLabelsInCollection(enemyTeamCountLabels, std::to_string(ScoreCounter::EnemyTeamScore));
}

void Module_TeamCount::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) { SetActive(IsTeamBattle()); }

void Module_TeamCount::OnStatTableChangeVisibility(EventId /*id*/, EventInfo* info) {
    // A payload of another type, or none, leaves the visibility unchanged.
    if (const auto* shown = dynamic_cast<const EventInfo_B*>(info)) SetActive(!shown->bool1);
}

void Module_TeamCount::OnDestroy() {
    InterfaceModuleBase::OnDestroy();
    if (subscribed) {
        // Names the same object and method pairs that Start subscribed.
        Dispatcher::Unsubscribe(EventId::TeamScoreChanged, {this, &Module_TeamCount::Refresh});
        Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &Module_TeamCount::OnMainTankAppeared});
    }
    if (tableSubscribed) {
        Dispatcher::Unsubscribe(EventId::OnStatTableChangeVisibility, {this, &Module_TeamCount::OnStatTableChangeVisibility});
    }
}
