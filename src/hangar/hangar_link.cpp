/*
 * Forwards each call to `HangarController`, `Settings` or the loading code at the moment it is
 * made, so no controller pointer is kept between calls. Methods that read the controller instance
 * fetch it again and treat a missing one as an ordinary answer: false, null or nothing done.
 * Callers can therefore ask at any time, even with no hangar open.
 */
#include "src/hangar/hangar_link.h"

#include "src/data/settings.h"
#include "src/hangar/hangar_controller.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/loading.h"

bool HangarLink::FirstEnter() const { return HangarController::FirstEnter(); }

std::optional<engine::Vector3> HangarLink::SettingsAcceleration() const { return Settings::InitialAcceleration(); }

bool HangarLink::HangarExists() const { return HangarController::Instance() != nullptr; }

// Stricter than `HangarExists`: a controller can already exist while its start-up is unfinished,
// and this is still false then.
bool HangarLink::HangarInitialized() const {
    const HangarController* hangar = HangarController::Instance();
    return hangar != nullptr && hangar->IsInitialized();
}

void HangarLink::RefuelByTime(double seconds) {
    // With no hangar open the elapsed time is dropped here, not stored for later.
    if (HangarExists()) HangarController::RefuelByTime(seconds);
}

void HangarLink::ReloadHangar(const std::string& scene) {
    KrovalSplashScreen::SetActiveWaitingIndicator(false);
    Loading::LoadScene(scene);
}

render::Camera* HangarLink::GuiCamera() const {
    const HangarController* hangar = HangarController::Instance();
    return hangar != nullptr ? hangar->GuiCamera() : nullptr;
}

ui::UICamera* HangarLink::SpriteGuiCamera() const {
    const HangarController* hangar = HangarController::Instance();
    return hangar != nullptr ? hangar->SpriteGuiCamera() : nullptr;
}

bool HangarLink::ForceShadowPlaneShow() const {
    const HangarController* hangar = HangarController::Instance();
    return hangar != nullptr && hangar->forceShadowPlaneShow;
}
