/*
 * Keeps the shots sorted and moves an index past those due, so none is taken twice.
 */
#include "app/client/screenshot_schedule.h"

#include <algorithm>

#include "platform/engine/screen_capture.h"
#include "platform/engine/time.h"

namespace client {

void ScreenshotSchedule::SetShots(std::vector<Shot> shots) {
    std::stable_sort(shots.begin(), shots.end(), [](const Shot& a, const Shot& b) { return a.seconds < b.seconds; });
    m_shots = std::move(shots);
    m_next = 0;
}

void ScreenshotSchedule::Update() {
    const double now = engine::Time::unscaledTime();
    // One late frame can take several: at 1.5, shots set for 1.0 and 1.2 both go.
    for (; m_next < m_shots.size() && m_shots[m_next].seconds <= now; ++m_next) {
        engine::ScreenCapture::CaptureScreenshot(m_shots[m_next].file);
    }
}

}  // namespace client
