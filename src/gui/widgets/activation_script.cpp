/*
 * Applies one of several stored looks, chosen by index, to a group of objects. `Init` applies the
 * starting state once, from `Awake` or from an earlier setter call, whichever comes first.
 * `SetActivated` turns its flag into an index and passes it to `SetState`, which applies only a
 * valid index that differs from the current one.
 */
#include "src/gui/widgets/activation_script.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "src/gui/widgets/interface_element.h"

KR_RECORD(ActivationScript::ElementStateData, KR_FIELD(changeActivityEnabled), KR_FIELD(isActive),
          KR_FIELD(colorEnabled), KR_FIELD(color), KR_FIELD(textEnabled), KR_FIELD(text), KR_FIELD(sizeEnabled),
          KR_FIELD(size), KR_FIELD(localPositionEnabled), KR_FIELD(localPosition), KR_FIELD(localRotationEnabled),
          KR_FIELD(localRotation), KR_FIELD(localScaleEnabled), KR_FIELD(localScale));
KR_RECORD(ActivationScript::ElementState, KR_FIELD(go), KR_FIELD(stateData));
KR_RECORD(ActivationScript::ElementStateArray, KR_FIELD(description), KR_FIELD(elementsArray));
KR_COMPONENT(ActivationScriptBase);
KR_DERIVED_COMPONENT(ActivationScript, ActivationScriptBase, KR_FIELD(states), KR_FIELD(activeState),
                     KR_FIELD(inactiveState), KR_FIELD(initState));

void ActivationScript::Awake() { Init(); }

// Any state other than `activeState` reads as not activated, not just `inactiveState`.
bool ActivationScript::Activated() { return state == activeState; }

void ActivationScript::SetActivated(bool value) {
    // Runs before the comparison, so that `state` is the real starting state. With the default
    // indices and two states, a call with true before `Awake` applies 0 and then 1, and the `Init`
    // from `Awake` then changes nothing.
    Init();
    const std::int32_t target = value ? activeState : inactiveState;
    if (target != state) SetState(target);
}

void ActivationScript::SetState(std::int32_t value) {
    if (states.empty() || value < 0 || value >= static_cast<std::int32_t>(states.size())) return;
    Init();
    // Tested after `Init`, which may just have applied the requested state.
    if (value == state) return;
    state = value;
    ApplyState(state);
}

std::string ActivationScript::StateString() const {
    const bool described = state >= 0 && state < static_cast<std::int32_t>(states.size()) &&
                           !states[static_cast<std::size_t>(state)].description.empty();
    // State 2 without a description gives "2".
    return described ? states[static_cast<std::size_t>(state)].description : std::to_string(state);
}

void ActivationScript::Init() {
    if (isInited) return;
    // Set before the state is applied, so a call that comes back here during `ApplyState` does not
    // start over.
    isInited = true;
    // Without states there is nothing to apply, and the clamp below would get an upper bound of
    // -1, under its lower one.
    if (states.empty()) return;
    // An `initState` of 5 with three states becomes 2.
    initState = std::clamp(initState, 0, static_cast<std::int32_t>(states.size()) - 1);
    state = initState;
    ApplyState(state);
}

// `index` is not checked here: `Init` clamps it and `SetState` rejects what is out of range.
void ActivationScript::ApplyState(std::int32_t index) {
    for (const ElementState& element : states[static_cast<std::size_t>(index)].elementsArray) {
        // An entry whose object is not set is skipped; the rest of the state still applies.
        if (!element.go) continue;
        const ElementStateData& data = element.stateData;
        const std::unique_ptr<InterfaceElementBase> adapter = GetGameObjectInterfaceElement(*element.go);
        if (data.changeActivityEnabled) element.go->SetActive(data.isActive);
        if (data.textEnabled) adapter->SetText(data.text);
        if (data.colorEnabled) adapter->SetColor(data.color);
        if (data.sizeEnabled) adapter->SetSize(data.size);
        if (data.localPositionEnabled) adapter->SetLocalPosition(data.localPosition);
        if (data.localRotationEnabled) adapter->SetLocalRotation(data.localRotation);
        if (data.localScaleEnabled) adapter->SetLocalScale(data.localScale);
    }
}
