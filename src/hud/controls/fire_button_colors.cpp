/*
 * Maps press, release and reload to one colour each and sends them all through the virtual Paint,
 * so a subclass changes the choice in PushedColor or the sprites in Paint.
 */
#include "src/hud/controls/fire_button_colors.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"

KR_DERIVED_COMPONENT(FireButtonCL, FireButtonBase, KR_FIELD(normalColor), KR_FIELD(reloadingColor),
                     KR_FIELD(reloadingPushedColor));
KR_DERIVED_COMPONENT(FireButtonPQ, FireButtonCL);
KR_DERIVED_COMPONENT(FireButtonZK, FireButtonCL, KR_FIELD(normalPushedColor));
KR_DERIVED_COMPONENT(FireButtonQB, FireButtonZK);
KR_DERIVED_COMPONENT(FireButtonPV, FireButtonZK, KR_FIELD(sprCenterFireButton));

void FireButtonCL::FireButton_Down() { Paint(PushedColor()); }

void FireButtonCL::FireButton_Up() { Paint(IsReloading() ? reloadingColor : normalColor); }

void FireButtonCL::AfterReloaded() {
    // A held button keeps its pushed colour; the release then paints normalColor, as the reload
    // mark is already cleared.
    if (!IsPressed()) Paint(normalColor);
}

void FireButtonCL::Paint(engine::Color color) {
    if (sprFireButton) sprFireButton->SetColor(color);
}

void FireButtonPV::Paint(engine::Color color) {
    FireButtonCL::Paint(color);
    if (sprCenterFireButton) sprCenterFireButton->SetColor(color);
}
