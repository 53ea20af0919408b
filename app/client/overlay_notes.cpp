/*
 * Each frame compares the overlay's advice with the last one logged, so a text that stands for
 * many frames gives one line, and one that returns after another is logged again.
 */
#include "app/client/overlay_notes.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/ui/text_mesh.h"
#include "src/startup/kroval_splash_screen.h"

namespace client {

void OverlayNotes::Update() {
    const KrovalSplashScreen* overlay = KrovalSplashScreen::Instance();
    if (overlay == nullptr || !KrovalSplashScreen::IsShowed() || !overlay->lblSplashAdvice) return;
    const std::string& advice = overlay->lblSplashAdvice->text();
    if (advice.empty() || advice == m_advice) return;
    m_advice = advice;
    engine::Debug::Log(fmt::format("[Autopilot] the loading overlay shows the advice \"{0}\"", advice));
}

}  // namespace client
