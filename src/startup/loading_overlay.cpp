/*
 * Both calls go to the splash screen: hiding needs no instance here, while the camera is searched
 * from the instance's object and is null without one.
 */
#include "src/startup/loading_overlay.h"

#include "platform/engine/game_object.h"
#include "platform/ui/ui_camera.h"
#include "src/startup/kroval_splash_screen.h"

void LoadingOverlay::Hide() { KrovalSplashScreen::SetActive(false, false); }

ui::UICamera* LoadingOverlay::GuiCamera() const {
    const KrovalSplashScreen* overlay = KrovalSplashScreen::Instance();
    return overlay != nullptr ? overlay->gameObject()->GetComponentInChildren<ui::UICamera>(true) : nullptr;
}
