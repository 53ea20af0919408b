/*
 * Holds the screen's settings in one process-wide struct that the setters write and the getters
 * read back. Width and height change in two places, SetResolution and SetOrientation; the
 * autorotate flags are stored without affecting either.
 */
#include "platform/engine/screen.h"

#include <utility>

#include <fmt/format.h>

#include "platform/engine/debug.h"

namespace engine {
namespace {

constexpr int kRefreshRate = 60;

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    bool fullScreen = true;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool autorotateLeft = true;
    bool autorotateRight = true;
};

ScreenState g_screen;

}  // namespace

int Screen::width() { return g_screen.width; }
int Screen::height() { return g_screen.height; }
float Screen::dpi() { return g_screen.dpi; }
void Screen::SetDpi(float dpi) { g_screen.dpi = dpi; }
bool Screen::fullScreen() { return g_screen.fullScreen; }
void Screen::SetFullScreen(bool fullScreen) { g_screen.fullScreen = fullScreen; }
bool Screen::autorotateToLandscapeLeft() { return g_screen.autorotateLeft; }
void Screen::SetAutorotateToLandscapeLeft(bool value) { g_screen.autorotateLeft = value; }
bool Screen::autorotateToLandscapeRight() { return g_screen.autorotateRight; }
void Screen::SetAutorotateToLandscapeRight(bool value) { g_screen.autorotateRight = value; }

// Built from the defaults, so it stays 1920x1080 at 60 after SetResolution or a turn to portrait.
Resolution Screen::currentResolution() { return {kDefaultWidth, kDefaultHeight, kRefreshRate}; }

// A refused size leaves the full-screen flag as it was too. The orientation is not touched, even
// when the new size is taller than wide.
void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) {
        Debug::LogError(fmt::format("Screen.SetResolution: refused {0}x{1}", width, height));
        return;
    }
    g_screen.width = width;
    g_screen.height = height;
    g_screen.fullScreen = fullScreen;
}

ScreenOrientation Screen::orientation() { return g_screen.orientation; }
// Swaps only when the size contradicts the new orientation: 1920x1080 turned to Portrait becomes
// 1080x1920, and a second Portrait changes nothing. Unknown and AutoRotation are stored without
// touching the size.
void Screen::SetOrientation(ScreenOrientation orientation) {
    bool portrait = orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    bool landscape = orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    // A turned device reports its size the other way round.
    if ((portrait && g_screen.width > g_screen.height) || (landscape && g_screen.width < g_screen.height)) {
        std::swap(g_screen.width, g_screen.height);
    }
    g_screen.orientation = orientation;
}

}  // namespace engine
