/*
 * Runs an editing session on a copy of the battle controls and carries the result over to the real
 * ones. Awake creates the copy and takes its defaults, and Start then lays the stored layout over
 * both sets; that order keeps the defaults free of the player's changes. While the editor is open
 * the copy stands in for the real controls, which receive new positions and scales when the copy
 * is saved. Copy and controls are matched by index, so both lists must keep the same order.
 */
#include "src/hud/layout_editor/battle_interface_battle_page.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/instantiate.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/battle_interface_layout.h"
#include "src/hud/layout_editor/battle_interface_agent.h"
#include "src/hud/layout_editor/battle_interface_prefab_holder.h"
#include "src/hud/table/battle_settings.h"

KR_COMPONENT(BattleInterfaceBattlePage, KR_FIELD(wrapper), KR_FIELD(TransformInstance), KR_FIELD(battleInterfacePrefab),
             KR_FIELD(btnBack), KR_FIELD(btnSave), KR_FIELD(btnReset), KR_FIELD(btnOpenBattleInterfacePage),
             KR_FIELD(controls), KR_FIELD(agentsFromControls));

namespace {

// Accepts an unassigned reference, so the callers can switch optional objects without a test of
// their own.
void BattleInterfaceBattlePageSetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void BattleInterfaceBattlePage::Awake() {
    if (btnOpenBattleInterfacePage) btnOpenBattleInterfacePage->OnClick += {this, &BattleInterfaceBattlePage::OnBattleInterfaceBtnClick};
    if (btnBack) btnBack->OnClick += {this, &BattleInterfaceBattlePage::OnBack};
    if (btnSave) btnSave->OnClick += {this, &BattleInterfaceBattlePage::OnSave};
    if (btnReset) btnReset->OnClick += {this, &BattleInterfaceBattlePage::OnReset};
    if (battleInterfacePrefab != nullptr) {
        engine::GameObject* copy = engine::Instantiate(*battleInterfacePrefab, TransformInstance.Get());
        // The holder stays null without a template, when no copy was made or when the copy lacks
        // the component. The methods below therefore test Holder() before they use it.
        battleInterfacePrefabHolder = copy != nullptr ? copy->GetComponent<BattleInterfacePrefabHolder>() : nullptr;
    }
    // Must happen before Start applies the layout, or a reset would lead back to the stored layout
    // instead of the template.
    if (BattleInterfacePrefabHolder* holder = Holder()) holder->TakeDefaultStates();
    ShowCopy(false);
    BattleInterfaceBattlePageSetActive(wrapper, false);
    // The subscription lasts from Awake to OnDestroy and not just while the object is active: the
    // handler switches this very object off and needs the next event to switch it on again.
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, {this, &BattleInterfaceBattlePage::OnStatTableChangeVisibility},
                          Dispatcher::NORMAL_PRIORITY);
}

void BattleInterfaceBattlePage::OnDestroy() {
    if (btnOpenBattleInterfacePage) btnOpenBattleInterfacePage->OnClick -= {this, &BattleInterfaceBattlePage::OnBattleInterfaceBtnClick};
    if (btnBack) btnBack->OnClick -= {this, &BattleInterfaceBattlePage::OnBack};
    if (btnSave) btnSave->OnClick -= {this, &BattleInterfaceBattlePage::OnSave};
    if (btnReset) btnReset->OnClick -= {this, &BattleInterfaceBattlePage::OnReset};
    Dispatcher::Unsubscribe(EventId::OnStatTableChangeVisibility, {this, &BattleInterfaceBattlePage::OnStatTableChangeVisibility});
}

void BattleInterfaceBattlePage::Start() {
    BattleInterfacePrefabHolder* holder = Holder();
    if (holder == nullptr) return;
    const std::vector<BattleInterfaceAgentRecord>& layout = BattleInterfaceLayout::battleInterfaceAgents;
    // The shorter list sets the limit. With 5 records and 7 elements, the last two elements and
    // their controls are left as they are.
    const std::size_t count = std::min(layout.size(), holder->battleInterfaceAgents.size());
    for (std::size_t i = 0; i < count; ++i) {
        BattleInterfaceAgent* element = holder->battleInterfaceAgents[i].Get();
        if (element == nullptr) continue;
        // The copy's element takes the record as both live and saved state, so a later discard
        // returns to it. The real control below gets the live values alone, as it is never
        // discarded or reset here.
        element->Apply(layout[i]);
        if (i >= agentsFromControls.size() || !agentsFromControls[i]) continue;
        BattleInterfaceAgent& control = *agentsFromControls[i];
        control.SetScale(layout[i].ScaleServer);
        control.SetPositionV2(layout[i].PositionV2Server);
        // Takes over the element's own active switch, so a control whose counterpart is switched
        // off in the copy is switched off in battle too.
        control.gameObject()->SetActive(element->gameObject()->activeSelf());
    }
    // Applying the layout moved the elements. Clearing the flag records the new positions as the
    // unmoved ones; otherwise the first check for a drag would report a change the player never
    // made.
    holder->SetIsParamsModified(false);
}

void BattleInterfaceBattlePage::ShowCopy(bool shown) {
    if (BattleInterfacePrefabHolder* holder = Holder()) holder->gameObject()->SetActive(shown);
}

void BattleInterfaceBattlePage::OnBattleInterfaceBtnClick() {
    BattleSettings::SetActive(false);
    BattleInterfaceBattlePageSetActive(controls, false);
    ShowCopy(true);
    BattleInterfaceBattlePageSetActive(wrapper, true);
}

void BattleInterfaceBattlePage::OnBack() {
    if (BattleInterfacePrefabHolder* holder = Holder()) {
        // The callback holds a Ref and tests it, so an answer that comes after the page is gone
        // does nothing. The lines after this call close the editor whatever the answer is.
        holder->AskToSaveChanges([self = engine::Ref<BattleInterfaceBattlePage>(this)](MessageBox::Answer answer) {
            if (self) self->SaveChangesQuestion(answer);
        });
    }
    BattleSettings::SetActive(true);
    BattleInterfaceBattlePageSetActive(controls, true);
    ShowCopy(false);
    BattleInterfaceBattlePageSetActive(wrapper, false);
}

// An answer other than Yes counts as a refusal and puts the copy back to its saved state.
void BattleInterfaceBattlePage::SaveChangesQuestion(MessageBox::Answer answer) {
    if (answer == MessageBox::Answer::Yes) {
        SilentlySave();
    } else if (BattleInterfacePrefabHolder* holder = Holder()) {
        holder->DiscardChanges();
    }
}

void BattleInterfaceBattlePage::SilentlySave() {
    BattleInterfacePrefabHolder* holder = Holder();
    if (holder == nullptr) return;
    // Stores the copy first and then mirrors its live values onto the real controls, so the battle
    // shows the new layout at once. A pair with a null on either side is skipped.
    holder->SaveLayout();
    const std::size_t count = std::min(holder->battleInterfaceAgents.size(), agentsFromControls.size());
    for (std::size_t i = 0; i < count; ++i) {
        const BattleInterfaceAgent* element = holder->battleInterfaceAgents[i].Get();
        if (element == nullptr || !agentsFromControls[i]) continue;
        agentsFromControls[i]->SetPositionV2(element->PositionV2());
        agentsFromControls[i]->SetScale(element->Scale());
    }
}

void BattleInterfaceBattlePage::OnSave() { SilentlySave(); }

// Passes Yes itself, so the reset happens without a question. It changes the copy alone: the real
// controls and the stored layout follow on a save, and leaving without one brings up the save
// question.
void BattleInterfaceBattlePage::OnReset() { SilentlyReset(MessageBox::Answer::Yes); }

void BattleInterfaceBattlePage::SilentlyReset(MessageBox::Answer answer) {
    if (BattleInterfacePrefabHolder* holder = Holder(); holder != nullptr && answer == MessageBox::Answer::Yes) {
        holder->ResetToDefaults();
    }
}

// A payload of another type gives a null cast and is ignored. `bool1` is true while the table is
// shown, hence the negation.
void BattleInterfaceBattlePage::OnStatTableChangeVisibility(EventId, EventInfo* info) {
    if (const auto* shown = dynamic_cast<const EventInfo_B*>(info)) gameObject()->SetActive(!shown->bool1);
}
