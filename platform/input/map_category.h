// The map categories of the configuration (the vehicle families whose maps the game enables) and
// the keyboard's map layouts, each with the id the stored maps name. Plain data held by the
// InputManager; main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace input {

struct MapCategory {
    std::int32_t id = 0;
    std::string name;
    // Whether the player may change its maps (only these are stored and cleared).
    bool userAssignable = true;
};

struct MapLayout {
    std::int32_t id = 0;
    std::string name = "Default";
};

}  // namespace input
