// JSON text in and out, with the client's number rules: a number whose text has no "." is a 64-bit
// integer (0 when it is no valid one, e.g. 1e3 or 2^63), one with a "." is a double (0 when it does
// not fit); a repeated key keeps its first place and takes the last value. Written text is compact,
// with lower-case \u escapes for everything outside printable ASCII. Stateless; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/json_fwd.h"

struct JsonText {
    // The tree of `text`, or nothing with `error` set to the reader's message.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    // Doubles in round-trip precision; invalid UTF-8 in a text becomes U+FFFD.
    static std::string Write(const Json& value);
    // A single-precision value as a tree node that writes its shortest form (0.1f as 0.1).
    static Json Float(float value);
};
