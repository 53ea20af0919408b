/*
 * Appends each capture request to a process-wide list, in call order, with the size Screen has at
 * that moment.
 */
#include "platform/engine/screen_capture.h"

#include "platform/engine/screen.h"

namespace engine {

namespace {

std::vector<ScreenCapture::Capture> g_captures;

}  // namespace

void ScreenCapture::CaptureScreenshot(std::string filename, int superSize) {
    // A factor of 2 on 1920x1080 records 3840x2160.
    const int factor = superSize < 1 ? 1 : superSize;
    g_captures.push_back({std::move(filename), Screen::width() * factor, Screen::height() * factor});
}

const std::vector<ScreenCapture::Capture>& ScreenCapture::Captures() { return g_captures; }

}  // namespace engine
