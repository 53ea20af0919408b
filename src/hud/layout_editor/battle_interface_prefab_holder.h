// `BattleInterfacePrefabHolder`: the root of the layout editor's editable copy of the battle
// controls, with its elements in the template's order and whether the layout changed since the
// last save or discard, and the editing steps both editor pages share. A move of an element is
// noticed against the position it had when the flag was last cleared. A component of the copy;
// main thread only.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/gui/pages/message_box.h"

class BattleInterfaceAgent;

class BattleInterfacePrefabHolder : public engine::Behaviour {
public:
    std::vector<engine::Ref<BattleInterfaceAgent>> battleInterfaceAgents;
    // Written directly where the editor marks a change without clearing the elements' moves.
    bool _isParamModified = false;

    bool isParamsModified() const { return _isParamModified; }
    // False first forgets every element's move.
    void SetIsParamsModified(bool value);
    // Whether `agent` moved since its move was last forgotten.
    bool HasMoved(const BattleInterfaceAgent& agent) const;
    void ForgetMove(const BattleInterfaceAgent& agent);

    // Every element's defaults = its live values.
    void TakeDefaultStates();
    // Saved copies = live values; `ProfileInfo.battleInterfaceAgents` = the elements' records, stored;
    // the flag cleared.
    void SaveLayout();
    // Live values = saved copies; the flag cleared.
    void DiscardChanges();
    // Live values = defaults; marked modified.
    void ResetToDefaults();
    // With changes: clears the flag and asks "lblSave ?", answered by `answered`; else nothing.
    void AskToSaveChanges(std::function<void(MessageBox::Answer)> answered);

    void Awake() override;

private:
    std::size_t IndexOf(const BattleInterfaceAgent& agent) const;

    std::vector<engine::Vector3> unmovedPositions;
};
