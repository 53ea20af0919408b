// `RightPanel`: the hangar's right-hand button column. Its object is shown only while no message
// box is open and no part of the interface asks it to step aside; the hangar camera reads the
// bounds of the panel's scroll area. The scene-wide single instance; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/scrollable_area.h"
#include "src/core/event_id.h"

class EventInfo;

class RightPanel : public engine::Behaviour {
public:
    // The live one, or null.
    static RightPanel* Instance();

    engine::Ref<engine::GameObject> rightPanel;
    engine::Ref<ui::ScrollableArea> scrollableArea;

    // The column should be visible.
    bool State() const { return m_state; }
    // Recomputes the visibility and applies it when it changed.
    void UpdateVisibility();
    // A request addressed to the column: false hides it for `sender`, true releases that sender's
    // hold; repeats change nothing.
    void ChangeElementState(const void* sender, bool state);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnMessageBoxVisibility(EventId id, EventInfo* info);

    bool m_state = true;
    // The senders that currently hide the column; a few at most.
    std::vector<const void*> m_panelHiders;
};
