/*
 * Hands two scene references of the live bar to the interface, looking the bar up anew on each
 * call and giving null when the controller, the bar or the reference is missing.
 */
#include "src/hangar/hangar_bottom_bar.h"

#include "platform/engine/component_registry.h"
#include "src/hangar/hangar_controller.h"

KR_COMPONENT(HangarBottomBar, KR_FIELD(mainMenuBottomPanelRenderer), KR_FIELD(spriteGuiCamera));

namespace {

const HangarBottomBar* LiveBar() {
    return HangarController::Instance() != nullptr ? HangarBottomBar::Instance() : nullptr;
}

}  // namespace

void HangarBottomBar::OnDestroy() {
    // A newer bar may have registered already, so its pointer is kept.
    if (s_instance.Get() == this) s_instance = nullptr;
}

engine::Component* HangarBottomBarSource::MainMenuBottomPanelRenderer() const {
    const HangarBottomBar* bar = LiveBar();
    return bar != nullptr ? bar->mainMenuBottomPanelRenderer.Get() : nullptr;
}

ui::UICamera* HangarBottomBarSource::SpriteGuiCamera() const {
    const HangarBottomBar* bar = LiveBar();
    return bar != nullptr ? bar->spriteGuiCamera.Get() : nullptr;
}
