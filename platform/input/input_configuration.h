// The mapping package's configuration data: its actions, custom controllers, players and their
// maps, read from one JSON text, so the project's bindings are content rather than code. Shape:
//   {"actions": [{"name": "Fire Primary", "type": "button"}, ...],
//    "customControllers": [{"name": "Touch", "tag": "touchController",
//                           "axes": [{"id": 0, "name": "Screen Axis X"}], "buttons": [...]}],
//    "players": [{"name": "Player0", "keyboard": true, "mouse": true, "controllers": ["touchController"],
//                 "maps": [{"category": "Ugrastan", "controller": "touchController",
//                           "bindings": [{"action": "Turn Left/Right", "axis": "Screen Axis X"},
//                                        {"action": "Fire Primary", "button": 0}]}]}]}
// A binding names its element by name, or a button by index; "invert" flips an axis. Maps start
// disabled: the game enables its title's category. For the key remapping: "mapCategories"
// [{"id", "name", "userAssignable"}], "keyboardLayouts" [{"id", "name"}], an action's "category",
// "positiveName" and "negativeName", and a player's "behaviors" [{"id", "name"}] and default
// "keyboardMaps" [{"category", "layout", "bindings": [{"action", "key", "pole"}]}]. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace input {

class InputManager;

// Adds what `text` describes to `manager`; false with `error` naming the first bad entry (what came
// before it stays added).
bool LoadConfiguration(InputManager& manager, std::string_view text, std::string& error);

}  // namespace input
