// Lets a touch carry its object: while the object's `UIItem` is held, each frame's movement of the
// holding finger moves the object as far across the screen, keeping its depth. A behaviour; main
// thread only.
#pragma once

#include "platform/engine/behaviour.h"

namespace ui {

class UIItem;

class DragItem : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

private:
    UIItem* m_item = nullptr;
};

}  // namespace ui
