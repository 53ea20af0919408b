// The screen of the device: size in pixels, density, full-screen mode and orientation. Headless,
// so it holds what was last asked of it (a landscape phone screen to begin with).
// Process-wide; main thread only.
#pragma once

namespace engine {

enum class ScreenOrientation : int {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

class Screen {
public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;
    static constexpr float kDefaultDpi = 400.0f;

    static int width();
    static int height();
    static float dpi();
    static void SetDpi(float dpi);
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    // The display's own mode, whatever the window's size.
    static Resolution currentResolution();

    // Takes effect at once; a size below one pixel is refused with a logged error.
    static void SetResolution(int width, int height, bool fullScreen);

    static ScreenOrientation orientation();
    // Turning between portrait and landscape swaps width and height.
    static void SetOrientation(ScreenOrientation orientation);
    // Whether automatic rotation may turn the screen to each landscape side (both allowed at first).
    static bool autorotateToLandscapeLeft();
    static void SetAutorotateToLandscapeLeft(bool value);
    static bool autorotateToLandscapeRight();
    static void SetAutorotateToLandscapeRight(bool value);
};

}  // namespace engine
