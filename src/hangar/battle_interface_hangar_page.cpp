/*
 * Runs the layout editor on one instantiated copy of the controls. Awake makes the copy, hides it
 * and wires the buttons; Start applies the stored records to the copy's agents; after that the
 * copy's visibility follows the wrapper's notifier. The handlers reach the copy through Holder()
 * and skip their work on it when it is missing.
 */
#include "src/hangar/battle_interface_hangar_page.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/instantiate.h"
#include "platform/ui/ui_item.h"
#include "src/data/battle_interface_layout.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/state_active_change_notifier.h"
#include "src/hud/layout_editor/battle_interface_agent.h"
#include "src/hud/layout_editor/battle_interface_prefab_holder.h"

// The wrapper is inherited, so the address of it has the base's member-pointer type; the explicit
// template arguments turn it into a field of this class.
KR_DERIVED_COMPONENT(BattleInterfaceHangarPage, HangarPage,
                     ::engine::MakeField<BattleInterfaceHangarPage, engine::Ref<engine::GameObject>>(
                         "wrapper", &BattleInterfaceHangarPage::wrapper),
                     KR_FIELD(TransformInstance), KR_FIELD(battleInterfacePrefab), KR_FIELD(btnOK), KR_FIELD(btnSave),
                     KR_FIELD(btnReset));

namespace {

StateActiveChangeNotifier* NotifierOf(const engine::Ref<engine::GameObject>& wrapper) {
    return wrapper ? wrapper->GetComponent<StateActiveChangeNotifier>() : nullptr;
}

}  // namespace

void BattleInterfaceHangarPage::Awake() {
    if (battleInterfacePrefab != nullptr) {
        engine::GameObject* copy = engine::Instantiate(*battleInterfacePrefab, TransformInstance.Get());
        battleInterfacePrefabHolder = copy != nullptr ? copy->GetComponent<BattleInterfacePrefabHolder>() : nullptr;
    }
    if (BattleInterfacePrefabHolder* holder = Holder()) {
        // Must come before Start applies the stored records, so that the states taken are those of
        // the prefab. The copy then stays hidden until the notifier reports the wrapper active.
        holder->TakeDefaultStates();
        holder->gameObject()->SetActive(false);
    }
    if (StateActiveChangeNotifier* notifier = NotifierOf(wrapper)) {
        notifier->OnActiveStateChanged += {this, &BattleInterfaceHangarPage::OnActiveStateChanged};
    }
    if (btnOK) btnOK->OnClick += {this, &BattleInterfaceHangarPage::OnBack};
    if (btnReset) btnReset->OnClick += {this, &BattleInterfaceHangarPage::OnReset};
    if (btnSave) btnSave->OnClick += {this, &BattleInterfaceHangarPage::OnSave};
}

void BattleInterfaceHangarPage::OnDestroy() {
    if (StateActiveChangeNotifier* notifier = NotifierOf(wrapper)) {
        notifier->OnActiveStateChanged -= {this, &BattleInterfaceHangarPage::OnActiveStateChanged};
    }
    if (btnOK) btnOK->OnClick -= {this, &BattleInterfaceHangarPage::OnBack};
    if (btnReset) btnReset->OnClick -= {this, &BattleInterfaceHangarPage::OnReset};
    if (btnSave) btnSave->OnClick -= {this, &BattleInterfaceHangarPage::OnSave};
    // The copy hangs under TransformInstance, which need not belong to this page, so the page
    // destroys what it made.
    if (BattleInterfacePrefabHolder* holder = Holder()) engine::Object::Destroy(holder->gameObject());
}

void BattleInterfaceHangarPage::Start() {
    BattleInterfacePrefabHolder* holder = Holder();
    if (holder == nullptr) return;
    BattleInterfaceLayout::battleInterfaceAgents = BattleInterfaceAgent::Load();
    for (const BattleInterfaceAgentRecord& entry : BattleInterfaceLayout::battleInterfaceAgents) {
        for (const engine::Ref<BattleInterfaceAgent>& element : holder->battleInterfaceAgents) {
            // Records and controls are matched by id, not by position: a record without a control
            // is skipped, and a control without a record keeps its prefab state.
            if (element && element->id == entry.id) element->Apply(entry);
        }
    }
    SilentlySave();
}

void BattleInterfaceHangarPage::OnActiveStateChanged(bool active) {
    if (BattleInterfacePrefabHolder* holder = Holder()) holder->gameObject()->SetActive(active);
}

void BattleInterfaceHangarPage::OnBack() {
    if (BattleInterfacePrefabHolder* holder = Holder()) {
        // The answer may arrive after the page is gone, so the callback holds a Ref and tests it
        // instead of capturing a bare pointer.
        holder->AskToSaveChanges([self = engine::Ref<BattleInterfaceHangarPage>(this)](MessageBox::Answer answer) {
            if (self) self->SaveChangesQuestion(answer);
        });
    }
    // The page is left without waiting for the answer, and also when there is no copy to ask
    // about.
    GUIPager::Back();
}

void BattleInterfaceHangarPage::SaveChangesQuestion(MessageBox::Answer answer) {
    // Anything other than Yes discards the changes.
    if (answer == MessageBox::Answer::Yes) {
        SilentlySave();
    } else if (BattleInterfacePrefabHolder* holder = Holder()) {
        holder->DiscardChanges();
    }
}

void BattleInterfaceHangarPage::SilentlySave() {
    if (BattleInterfacePrefabHolder* holder = Holder()) holder->SaveLayout();
}

void BattleInterfaceHangarPage::OnSave() { SilentlySave(); }

void BattleInterfaceHangarPage::OnReset() { SilentlyReset(MessageBox::Answer::Yes); }

// Does nothing for an answer other than Yes; OnReset passes Yes itself, so the button resets
// without a question.
void BattleInterfaceHangarPage::SilentlyReset(MessageBox::Answer answer) {
    if (BattleInterfacePrefabHolder* holder = Holder(); holder != nullptr && answer == MessageBox::Answer::Yes) {
        holder->ResetToDefaults();
    }
}
