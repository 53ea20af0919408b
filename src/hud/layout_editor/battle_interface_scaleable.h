// `BattleInterfaceScaleable`: pinch resizing of one element of the layout editor's copy, while its
// toggle is on: two touches scale it by the change of their distance from frame to frame, within
// 0.5 to 2 (a clamp makes it uniform), keeping its position; a drag or a pinch marks the layout as
// changed. A pinch from coincident touches scales nothing until the fingers are a pixel apart. A
// component of the element; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace ui {
class ToggleButton;
}
class BattleInterfaceAgent;
class BattleInterfacePrefabHolder;

class BattleInterfaceScaleable : public engine::Behaviour {
public:
    static constexpr float MAX_SIZE = 2.0f;
    static constexpr float MIN_SIZE = 0.5f;
    // The least start distance, in pixels, that a pinch measures against.
    static constexpr float kMinPinchLength = 1.0f;

    engine::Ref<ui::ToggleButton> btnToggleable;
    engine::Ref<BattleInterfacePrefabHolder> battleInterfacePrefabHolder;

    bool IsScaling() const { return isScaling; }

    void Update() override;

private:
    bool isScaling = false;
    float diffScale = 1.0f;
    float startLength = 0.0f;
    float lastLength = 0.0f;
    engine::Vector3 tempPos;
};
