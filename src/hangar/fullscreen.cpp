/*
 * Chooses the mode to switch to from the current screen state; the label's key is picked from that
 * same state once, in Awake, and ChangeState does not update it.
 */
#include "src/hangar/fullscreen.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"

KR_COMPONENT(Fullscreen, KR_FIELD(fullscreenLabelAgent));

namespace {

constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 600;

}  // namespace

void Fullscreen::Awake() {
    gameObject()->SetActive(false);
    // Deactivating the object does not end this call, so the label is still localized.
    if (!fullscreenLabelAgent) return;
    fullscreenLabelAgent->key = engine::Screen::fullScreen() ? "lblWindow" : "lblFullscreen";
    fullscreenLabelAgent->LocalizeLabel();
}

void Fullscreen::ChangeState() {
    if (engine::Screen::fullScreen()) {
        GoWindow();
    } else {
        GoFullscreen();
    }
}

void Fullscreen::GoWindow() { engine::Screen::SetResolution(kWindowWidth, kWindowHeight, false); }

void Fullscreen::GoFullscreen() {
    const engine::Resolution display = engine::Screen::currentResolution();
    engine::Screen::SetResolution(display.width, display.height, true);
}
