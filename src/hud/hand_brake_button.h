// `HandBrakeButton`: the car title's on-screen hand brake. The car's driving step reads whether it
// is held, together with the "Brake" input. One per battle interface; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace ui {
class UIItem;
}

class HandBrakeButton : public engine::Behaviour {
public:
    // The button of the current scene, or null.
    static HandBrakeButton* Instance();
    // The current button's item is held; false without a button or an item.
    static bool IsPressed();

    void Awake() override;
    void OnDestroy() override;

    engine::Ref<ui::UIItem> btnHandBrake;
};
