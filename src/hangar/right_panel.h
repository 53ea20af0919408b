// `RightPanel`: the hangar's right panel as far as the hangar camera reads it: the panel's object
// and its scroll area, whose renderer bounds the camera's touch area on the right. The scene-wide
// single instance; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/scrollable_area.h"

class RightPanel : public engine::Behaviour {
public:
    // The live one, or null.
    static RightPanel* Instance();

    engine::Ref<engine::GameObject> rightPanel;
    engine::Ref<ui::ScrollableArea> scrollableArea;

    void Awake() override;
    void OnDestroy() override;
};
