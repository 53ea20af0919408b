// The phone's on-screen keyboard as the toolkit sees it: opened with a text, it reports the text
// being typed and whether the user pressed done. Headless, so tests and the autopilot type into it.
// One keyboard for the process; main thread only.
#pragma once

#include <string>
#include <string_view>

namespace ui {

class TouchScreenKeyboard {
public:
    static void Open(std::string_view text);
    static void Close();
    static bool active();
    static const std::string& text();
    static bool done();

    // What the user does, for tests and the autopilot; ignored while the keyboard is closed.
    static void Type(std::string_view text);
    static void PressDone();
};

}  // namespace ui
