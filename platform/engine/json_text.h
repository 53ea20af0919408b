// The one JSON reader and writer, with the client's number rules: a number whose text has no "." is
// a 64-bit integer (0 when it is no valid one, e.g. 1e3 or 2^63), one with a "." is a double (0 when
// it does not fit); a repeated key keeps its first place and takes the last value. Containers nest
// at most kMaxDepth deep: a deeper text is refused like any unreadable one, so no tree read from
// outside can exhaust the stack of whoever walks it. Written text is compact, with lower-case \u
// escapes for everything outside printable ASCII, and every double keeps a "." in its mantissa
// (1.0e+16), so it reads back as the same double. Stateless; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/json.h"

struct JsonText {
    static constexpr int kMaxDepth = 256;

    // The tree of `text`, or nothing with `error` set to the reader's message.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    // The same tree, or a discarded value (the library's "nothing") when the text is unreadable.
    static Json Read(std::string_view text);
    // Doubles in round-trip precision; invalid UTF-8 in a text becomes U+FFFD.
    static std::string Write(const Json& value);
};
