// `Odometer`: a label of the battle interface with the distance the own vehicle travelled in this
// battle, "Odometer: 12.5m" in the invariant number form. Without an own vehicle it keeps its last
// text. A component on a text label; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace ui {
class TextMesh;
}

class Odometer : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<ui::TextMesh> textMesh;
};
