/*
 * Converts key codes to names and back through one table, where a code's number is its name's
 * position. A key inserted in the enum alone would shift the name of each key after it.
 */
#include "platform/input/key_names.h"

#include <array>

namespace input {

namespace {

// In the order of engine::KeyCode.
constexpr std::array<std::string_view, static_cast<std::size_t>(engine::KeyCode::Count)> kNames = {
    "None",       "Backspace",  "Tab",         "Return",      "Escape",    "Space",    "Delete",   "Alpha0",
    "Alpha1",     "Alpha2",     "Alpha3",      "Alpha4",      "Alpha5",    "Alpha6",   "Alpha7",   "Alpha8",
    "Alpha9",     "A",          "B",           "C",           "D",         "E",        "F",        "G",
    "H",          "I",          "J",           "K",           "L",         "M",        "N",        "O",
    "P",          "Q",          "R",           "S",           "T",         "U",        "V",        "W",
    "X",          "Y",          "Z",           "UpArrow",     "DownArrow", "RightArrow", "LeftArrow", "LeftShift",
    "RightShift", "LeftControl", "RightControl", "LeftAlt",   "RightAlt",  "F1",       "F2",       "F3",
    "F4",         "F5",         "F6",          "F7",          "F8",        "F9",       "F10",      "F11",
    "F12"};

}  // namespace

std::string_view KeyCodeName(engine::KeyCode key) {
    // A negative code becomes a huge index here, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(key);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

// The match is exact and case-sensitive: "A" gives code 17, "a" gives nothing. "None" is a name
// too and gives code 0, not nullopt.
std::optional<engine::KeyCode> KeyCodeOfName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<engine::KeyCode>(i);
    }
    return std::nullopt;
}

}  // namespace input
