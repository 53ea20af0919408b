// The fire buttons that show their state by the colour of their sprite: `FireButtonZK` (Zundrak),
// `FireButtonQB` (Quibbit) and `FireButtonPV` (Polvane, also its centre sprite) take the pushed
// colour of the reload state on a press; `FireButtonCL` (Corvell) and `FireButtonPQ` take
// `reloadingPushedColor` on every press. A release shows the reload state; the weapon's reload
// shows `normalColor` unless the button is held. Components; main thread only.
#pragma once

#include "platform/engine/color.h"
#include "src/hud/controls/fire_button_base.h"

class FireButtonCL : public FireButtonBase {
public:
    engine::Color normalColor;
    engine::Color reloadingColor;
    engine::Color reloadingPushedColor;

protected:
    void FireButton_Down() override;
    void FireButton_Up() override;
    void AfterReloaded() override;
    // The pressed colour of this member.
    virtual engine::Color PushedColor() const { return reloadingPushedColor; }
    virtual void Paint(engine::Color color);
};

class FireButtonPQ : public FireButtonCL {};

class FireButtonZK : public FireButtonCL {
public:
    engine::Color normalPushedColor;

protected:
    engine::Color PushedColor() const override { return IsReloading() ? reloadingPushedColor : normalPushedColor; }
};

class FireButtonQB : public FireButtonZK {};

class FireButtonPV : public FireButtonZK {
public:
    engine::Ref<ui::BaseSprite> sprCenterFireButton;

protected:
    void Paint(engine::Color color) override;
};
