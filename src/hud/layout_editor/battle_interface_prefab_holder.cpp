/*
 * Tracks whether the elements of the edited copy differ from their last settled state, and applies
 * save, discard and reset to all of them. `unmovedPositions` runs parallel to
 * `battleInterfaceAgents`, one position for each index. Clearing the flag also renews these
 * positions, so a method that moves elements has to do so before it clears the flag.
 */
#include "src/hud/layout_editor/battle_interface_prefab_holder.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "src/core/text_lookup.h"
#include "src/data/battle_interface_layout.h"
#include "src/hud/layout_editor/battle_interface_agent.h"

KR_COMPONENT(BattleInterfacePrefabHolder, KR_FIELD(battleInterfaceAgents), KR_FIELD(_isParamModified));

void BattleInterfacePrefabHolder::Awake() {
    unmovedPositions.assign(battleInterfaceAgents.size(), engine::Vector3::zero());
    for (const engine::Ref<BattleInterfaceAgent>& agent : battleInterfaceAgents) {
        if (agent) ForgetMove(*agent);
    }
}

// True just sets the flag. False also takes the present positions as the new reference, so that
// earlier moves are not reported again.
void BattleInterfacePrefabHolder::SetIsParamsModified(bool value) {
    if (!value) {
        for (const engine::Ref<BattleInterfaceAgent>& agent : battleInterfaceAgents) {
            if (agent) ForgetMove(*agent);
        }
    }
    _isParamModified = value;
}

// Compares addresses, not the agents' `id`. An agent outside the list yields the list's size,
// which callers must treat as not found.
std::size_t BattleInterfacePrefabHolder::IndexOf(const BattleInterfaceAgent& agent) const {
    for (std::size_t i = 0; i < battleInterfaceAgents.size(); ++i) {
        if (battleInterfaceAgents[i].Get() == &agent) return i;
    }
    return battleInterfaceAgents.size();
}

bool BattleInterfacePrefabHolder::HasMoved(const BattleInterfaceAgent& agent) const {
    const std::size_t index = IndexOf(agent);
    // The bounds test covers an unknown agent as well as a table not yet filled by Awake.
    // Positions alone are compared, so a change of scale has to set the flag by itself.
    return index < unmovedPositions.size() && agent.transform()->localPosition() != unmovedPositions[index];
}

void BattleInterfacePrefabHolder::ForgetMove(const BattleInterfaceAgent& agent) {
    const std::size_t index = IndexOf(agent);
    if (index >= battleInterfaceAgents.size()) return;
    // Makes room when this is reached before Awake or after the list has grown.
    if (unmovedPositions.size() < battleInterfaceAgents.size()) unmovedPositions.resize(battleInterfaceAgents.size());
    unmovedPositions[index] = agent.transform()->localPosition();
}

void BattleInterfacePrefabHolder::TakeDefaultStates() {
    for (const engine::Ref<BattleInterfaceAgent>& agent : battleInterfaceAgents) {
        if (agent) agent->TakeDefaultState();
    }
}

void BattleInterfacePrefabHolder::SaveLayout() {
    std::vector<BattleInterfaceAgentRecord>& layout = BattleInterfaceLayout::battleInterfaceAgents;
    layout.clear();
    for (const engine::Ref<BattleInterfaceAgent>& agent : battleInterfaceAgents) {
        if (!agent) continue;
        // OnSave has to come before Record, because Record returns the saved snapshot and not the
        // live values.
        agent->OnSave();
        layout.push_back(agent->Record());
    }
    BattleInterfaceAgent::Save(layout);
    SetIsParamsModified(false);
}

void BattleInterfacePrefabHolder::DiscardChanges() {
    for (const engine::Ref<BattleInterfaceAgent>& agent : battleInterfaceAgents) {
        if (agent) agent->OnExitDontSave();
    }
    // Cleared after the elements are back in place; the other way round, their return would itself
    // count as a move.
    SetIsParamsModified(false);
}

// The saved snapshots stay untouched, so DiscardChanges can still undo a reset.
void BattleInterfacePrefabHolder::ResetToDefaults() {
    for (const engine::Ref<BattleInterfaceAgent>& agent : battleInterfaceAgents) {
        if (agent) agent->OnReset();
    }
    _isParamModified = true;
}

void BattleInterfacePrefabHolder::AskToSaveChanges(std::function<void(MessageBox::Answer)> answered) {
    if (!_isParamModified) return;
    // Cleared before the question appears, so a second call while it is open does not ask again.
    // The edits stay live until `answered` saves or discards them.
    SetIsParamsModified(false);
    MessageBox::Show(MessageBox::Type::Question, TextLookup::GetText("lblSave") + " ?", std::move(answered));
}
