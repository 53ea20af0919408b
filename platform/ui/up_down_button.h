// The base of controls bound to a clickable item (`uiItem`), and the up/down button built on it:
// it shows `upStateGO` while its item is not pressed and `downStateGO` while it is. The item is the
// one set, else the one on the button's object. Behaviours; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace ui {

class UIItem;

class UIBaseItemControl : public engine::Behaviour {
public:
    engine::Ref<UIItem> uiItem;

    // Takes the item of the object when none is set.
    void Awake() override;
};

class UpDownButton : public UIBaseItemControl {
public:
    engine::Ref<engine::GameObject> upStateGO;
    engine::Ref<engine::GameObject> downStateGO;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState(bool down);
    void OnItemDown() { ShowState(true); }
    void OnItemUp() { ShowState(false); }
};

}  // namespace ui
