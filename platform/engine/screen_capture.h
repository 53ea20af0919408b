// Screen captures into image files. Headless, nothing is drawn, so a capture is recorded (file
// name and pixel size) rather than written, as opened links are; tests and the autopilot read the
// record. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace engine {

class ScreenCapture {
public:
    struct Capture {
        std::string filename;
        int width = 0;
        int height = 0;
    };

    // The screen at `superSize` times its resolution (1 below 1).
    static void CaptureScreenshot(std::string filename, int superSize = 1);
    static const std::vector<Capture>& Captures();
};

}  // namespace engine
