// `SwapableControls` and its two kinds: an on-screen control layout that mirrors itself once, when
// it first runs, if the stored preference "SwapControls" is set. `SwapControls` mirrors object
// positions across an anchor's vertical line; `SwapControlsWithObjectGroups` shows one of two
// object groups. Scene components; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class SwapableControls : public engine::Behaviour {
public:
    void Start() override;
    // Called once, when the player has chosen swapped controls.
    virtual void Swap() = 0;
};

class SwapControls : public SwapableControls {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsToSwap;
    engine::Ref<engine::GameObject> anchorMiddleCenter;

    void Swap() override;
};

class SwapControlsWithObjectGroups : public SwapableControls {
public:
    std::vector<engine::Ref<engine::GameObject>> baseSettingsObjectsGroup;
    std::vector<engine::Ref<engine::GameObject>> swappedSettingsObjectsGroup;

    // The base group is shown exactly when `swapped` is then true (so after the first swap); the
    // scene data of a layout decides which arrangement each group holds.
    void Swap() override;
    bool swapped() const { return m_swapped; }

private:
    bool m_swapped = false;
};
