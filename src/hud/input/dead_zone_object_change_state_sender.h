// `DeadZoneObjectChangeStateSender`: an interface element whose screen area the floating touch
// joystick leaves out. While enabled it is registered with the scene's `JoystickManager`, which
// then asks it for the screen rectangle of `objRenderer` (its own object's renderer when none is
// set), or of its object's interface sprite, which draws the 2D controls here. A component of the
// battle interface; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/hud/input/i_dead_zone.h"

namespace render {
class Renderer;
}
namespace ui {
class BaseSprite;
}

class DeadZoneObjectChangeStateSender : public engine::Behaviour, public IDeadZone {
public:
    engine::Ref<render::Renderer> objRenderer;

    // The renderer's (else the sprite's) screen rectangle; without either, "Dead zone Renderer is
    // undefined for object <path>" and the empty rectangle, which leaves nothing out.
    engine::Rect GetDeadZone() const override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<ui::BaseSprite> objSprite;

    static void Announce(DeadZoneObjectChangeStateSender* zone, bool on);
};
