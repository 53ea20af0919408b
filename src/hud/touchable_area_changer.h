// `TouchableAreaChanger`: tells the hangar camera that the screen area it may be turned in has
// changed, whenever the panel it sits on is switched on or off. A component of the hangar's
// panels; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class TouchableAreaChanger : public engine::Behaviour {
public:
    // Each sends `TouchableAreaChanged` locally.
    void OnEnable() override;
    void OnDisable() override;
};
