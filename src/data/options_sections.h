// `OptionsSections`: the parts of the server options that subsystems above the game data read
// themselves, each keyed by its section name ("Leagues") or by the key path of a value inside a
// section the game data reads ("MatchmakerSettings/rules"). Each owner registers its reader at
// program start (src/installers), so a new section never edits this layer. A reader of a key path
// gets its value where the options reader reaches it; a reader of a whole section gets it after
// the game data's own sections, in name order, as an empty object when the options lack it. A
// reader's exception fails the options reading. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/json.h"

class JsonPrefs;

class OptionsSections {
public:
    using Reader = std::function<void(const Json& value)>;

    // Replaces the reader of `path`; an empty reader removes it.
    static void Register(std::string path, Reader reader);
    // Hands `value` to the reader of the key path, if one is registered.
    static void Hand(std::string_view path, const Json& value);
    // Hands every reader of a whole section its section of `options`.
    static void HandSections(const JsonPrefs& options);
};
