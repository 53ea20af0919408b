// A signed request's body read as the client's form writes it. The signature covers the body only,
// so what it cannot protect is refused: a byte outside the form's alphabet (an extension of the
// signed text carries the hash's padding bytes) or a malformed escape, and a name given twice
// (an appended field would otherwise override a signed one), except the list fields ("name[]").
// Stateless; any thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

struct SignedForm {
    using Fields = std::multimap<std::string, std::string>;

    // The decoded fields, or nothing when the body is refused.
    static std::optional<Fields> Read(std::string_view body);
    // A whole decimal integer (no sign but "-", no fraction, exponent or space), else nothing: how
    // every id and count of a form is read.
    static std::optional<std::int64_t> Integer(std::string_view text);
};

}  // namespace devserver
