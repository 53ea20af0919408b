// `DeadZoneObjectChangeStateSender`: an interface element whose screen area the floating touch
// joystick leaves out. While enabled it is registered with the scene's `JoystickManager`, which
// then asks it for the screen rectangle of `objRenderer` (its own object's renderer when none is
// set). A component of the battle interface; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/hud/input/i_dead_zone.h"

namespace render {
class Renderer;
}

class DeadZoneObjectChangeStateSender : public engine::Behaviour, public IDeadZone {
public:
    engine::Ref<render::Renderer> objRenderer;

    // The renderer's screen rectangle; without one, "Dead zone Renderer is undefined for object
    // <path>" and the empty rectangle, which leaves nothing out.
    engine::Rect GetDeadZone() const override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Announce(DeadZoneObjectChangeStateSender* zone, bool on);
};
