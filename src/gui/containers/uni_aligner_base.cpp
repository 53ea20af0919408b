/*
 * Calls the derived class's `Align` whenever something that affects the run changes. `Start` walks
 * `GetItemsList`, hooks a notifier and the label of each present object, then aligns once; from
 * then on those events lead back to `Align`. `ReleaseItems` undoes both kinds of hook, and
 * `OnDestroy` goes through it.
 */
#include "src/gui/containers/uni_aligner_base.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "src/gui/widgets/state_event_sender.h"

void UniAlignerBase::AddPanelButtonSubscription(engine::GameObject* object) {
    if (object == nullptr) return;
    auto* sender = object->GetComponent<StateEventSender>();
    if (sender == nullptr) sender = object->AddComponent<StateEventSender>();
    // Two elements may share one object; without this check the handler would be added to its
    // notifier twice.
    if (std::find(m_stateEventSenders.begin(), m_stateEventSenders.end(), sender) != m_stateEventSenders.end()) return;
    m_stateEventSenders.emplace_back(sender);
    sender->StateChanged.Add({this, &UniAlignerBase::OnButtonStateChanged});
}

void UniAlignerBase::RemovePanelButtonSubscription(engine::GameObject* object) {
    auto* sender = object != nullptr ? object->GetComponent<StateEventSender>() : nullptr;
    const auto found = std::find(m_stateEventSenders.begin(), m_stateEventSenders.end(), sender);
    if (sender == nullptr || found == m_stateEventSenders.end()) return;
    m_stateEventSenders.erase(found);
    sender->StateChanged.Remove({this, &UniAlignerBase::OnButtonStateChanged});
}

void UniAlignerBase::OnButtonStateChanged(StateEventSender*, bool) { Align(); }

void UniAlignerBase::OnEnable() { Align(); }

// Adding and removing go through the same three events with the same object and method pair, so
// each `Add` has its matching `Remove`. An object without a label is left alone.
void UniAlignerBase::FollowLabel(engine::GameObject& object, bool follow) {
    auto* label = object.GetComponent<ui::TextMesh>();
    if (label == nullptr) return;
    for (engine::Event<>* change : {&label->OnTextChanged, &label->OnFontChanged, &label->OnScaleChanged}) {
        if (follow) {
            change->Add({this, &IAligner::Align});
        } else {
            change->Remove({this, &IAligner::Align});
        }
    }
}

void UniAlignerBase::Start() {
    for (engine::GameObject* object : GetItemsList()) {
        if (object == nullptr) continue;
        AddPanelButtonSubscription(object);
        FollowLabel(*object, true);
    }
    Align();
}

// Labels are reached through `GetItemsList`, so this must run while the elements are still listed.
// Notifiers come from the stored references, tested because a component may already be gone.
void UniAlignerBase::ReleaseItems() {
    for (engine::GameObject* object : GetItemsList()) {
        if (object != nullptr) FollowLabel(*object, false);
    }
    for (const engine::Ref<StateEventSender>& sender : m_stateEventSenders) {
        if (sender) sender->StateChanged.Remove({this, &UniAlignerBase::OnButtonStateChanged});
    }
    m_stateEventSenders.clear();
}

void UniAlignerBase::OnDestroy() { ReleaseItems(); }
