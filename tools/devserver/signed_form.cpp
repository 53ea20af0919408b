/*
 * Turns a form body into decoded name and value pairs, giving nothing at all once one pair breaks
 * a rule. Read cuts at '&' and then at the pair's first '=' before it decodes, so an escaped %26
 * or %3D stays inside its name or value.
 */
#include "tools/devserver/signed_form.h"

#include <charconv>

#include "platform/engine/hex.h"

namespace devserver {

namespace {

bool IsPlain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' || c == '.' ||
           c == '_';
}

std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both hex digits must lie inside the text: "%41" passes, as 0 + 2 < 3, and gives 'A';
            // "%4" is refused.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = engine::HexValue(text[i + 1]);
            const int low = engine::HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (IsPlain(c)) {
            out += c;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

bool IsList(std::string_view name) { return name.size() > 2 && name.substr(name.size() - 2) == "[]"; }

}  // namespace

std::optional<SignedForm::Fields> SignedForm::Read(std::string_view body) {
    Fields fields;
    while (!body.empty()) {
        const std::size_t end = body.find('&');
        const std::string_view pair = body.substr(0, end);
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        const std::size_t equals = pair.find('=');
        // An empty pair has no '=', so "a=1&&b=2" is refused, while a single trailing '&' just
        // leaves an empty body and ends the loop.
        if (equals == std::string_view::npos || equals == 0) return std::nullopt;
        std::optional<std::string> name = Decode(pair.substr(0, equals));
        std::optional<std::string> value = Decode(pair.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        // Names are compared after decoding, so "%61=1" after "a=2" counts as a repeat.
        if (!IsList(*name) && fields.contains(*name)) return std::nullopt;
        fields.emplace(std::move(*name), std::move(*value));
    }
    return fields;
}

std::optional<std::int64_t> SignedForm::Integer(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12x" leaves end short; a value
    // beyond 64 bits sets failure.
    if (text.empty() || failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace devserver
