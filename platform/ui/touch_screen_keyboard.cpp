/*
 * Holds one process-wide keyboard state that is opened with a text, changed while active and read
 * by polling.
 */
#include "platform/ui/touch_screen_keyboard.h"

namespace ui {
namespace {

struct KeyboardState {
    std::string text;
    bool active = false;
    bool done = false;
};

KeyboardState& State() {
    // Built on first use, so it does not depend on the order of static initialisation.
    static KeyboardState state;
    return state;
}

}  // namespace

// Replaces the whole state, which also clears a done left over from the last use.
void TouchScreenKeyboard::Open(std::string_view text) { State() = KeyboardState{std::string(text), true, false}; }
void TouchScreenKeyboard::Close() { State().active = false; }
bool TouchScreenKeyboard::active() { return State().active; }
const std::string& TouchScreenKeyboard::text() { return State().text; }
bool TouchScreenKeyboard::done() { return State().done; }

void TouchScreenKeyboard::Type(std::string_view text) {
    if (State().active) State().text = text;
}

void TouchScreenKeyboard::PressDone() {
    KeyboardState& s = State();
    if (!s.active) return;
    s.done = true;
    // Text and done stay readable after closing, so a caller that polls later still sees both.
    s.active = false;
}

}  // namespace ui
