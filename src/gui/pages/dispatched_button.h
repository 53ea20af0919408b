// `DispatchedButton`: the scene wiring of a hangar button to the click dispatcher: each click of the
// clickable item on its object goes to `GUIController::ButtonClick` and `ButtonClickUIItem`, which
// call the handlers registered for the object's name. A component beside the item, listening while
// enabled; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace ui {
class UIItem;
}

class DispatchedButton : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked(ui::UIItem* item);

    engine::Ref<ui::UIItem> m_item;
};
