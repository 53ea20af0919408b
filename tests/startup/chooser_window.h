// Test helper: the loading scene's server chooser with its window and a row factory of the
// title's row template, built inactive so the window is wired before the chooser wakes, then
// woken and told that the web platform is ready. One per test, on the test's thread.
#pragma once

#include "platform/engine/game_object.h"
#include "src/gui/containers/factory.h"
#include "src/startup/server_chooser.h"

namespace kr_test {

struct ChooserWindow {
    Kroval::Loading::ServerChooser* chooser = nullptr;
    engine::GameObject* window = nullptr;
    Factory* factory = nullptr;
};

// Null members when the row template cannot be loaded (the failure is reported to the test).
ChooserWindow OpenChooserWindow();

}  // namespace kr_test
