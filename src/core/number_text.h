// Number and truth-value texts in the invariant culture, as the server documents and the stored
// preferences write them: the integer and real-number grammars readers accept, halves rounded to the
// even neighbour, and the general 15-digit display form of reals. Every conversion between texts and
// numbers in the client goes through here. Stateless; any thread.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

enum class NumberParse { Ok, Malformed, OutOfRange };

struct NumberText {
    // "true"/"false" in any letter case, white space around allowed.
    static std::optional<bool> ParseBool(std::string_view text);

    // White space around, an optional sign, decimal digits only; nothing when malformed or when the
    // value does not fit `Int`.
    template <class Int>
    static std::optional<Int> ParseInteger(std::string_view text);

    // White space around, an optional sign, digits with at most one "." (a "," right after a digit
    // of the whole part is a group separator), an optional exponent; also exactly "Infinity",
    // "-Infinity" and "NaN". `out` is set only on Ok. A value too small to hold reads as 0.
    static NumberParse ParseDouble(std::string_view text, double& out);
    // The same grammar; a finite value beyond the float range is OutOfRange.
    static NumberParse ParseFloat(std::string_view text, float& out);

    // The nearest integer, an exact half going to the even neighbour; nothing for NaN or out of range.
    template <class Int>
    static std::optional<Int> RoundToInteger(double value);

    // At most 15 significant digits; exponent form ("1.5E+20", "1E-05") below 1e-4 or from 1e15 up.
    static std::string FormatDouble(double value);
    // The shortest digits that read back as the same float, laid out like FormatDouble.
    static std::string FormatFloat(float value);
    static std::string_view FormatBool(bool value) { return value ? "True" : "False"; }

    // The double whose shortest text equals the float's shortest text (0.1f becomes 0.1), so that a
    // single-precision value is written the way it reads.
    static double FloatAsDouble(float value);

    static bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static std::string_view Trim(std::string_view text);

private:
    static bool ParseSignedMagnitude(std::string_view text, bool& negative, std::uint64_t& magnitude);
    static std::optional<std::int64_t> RoundToInt64(double value);
};

template <class Int>
std::optional<Int> NumberText::ParseInteger(std::string_view text) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!ParseSignedMagnitude(text, negative, magnitude)) return std::nullopt;
    if (negative) {
        if (magnitude == 0) return Int{0};
        if constexpr (std::is_unsigned_v<Int>) {
            return std::nullopt;
        } else {
            const auto limit = static_cast<std::uint64_t>(std::numeric_limits<Int>::max()) + 1;
            if (magnitude > limit) return std::nullopt;
            return static_cast<Int>(-static_cast<std::int64_t>(magnitude - 1) - 1);
        }
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
    return static_cast<Int>(magnitude);
}

template <class Int>
std::optional<Int> NumberText::RoundToInteger(double value) {
    if constexpr (std::is_same_v<Int, std::uint64_t>) {
        if (!(value > -0.5) || value >= 18446744073709551616.0) return std::nullopt;
        if (value >= 9223372036854775808.0) return static_cast<std::uint64_t>(value);  // already whole
        const auto rounded = RoundToInt64(value);
        if (!rounded || *rounded < 0) return std::nullopt;
        return static_cast<std::uint64_t>(*rounded);
    } else {
        const auto rounded = RoundToInt64(value);
        if (!rounded || *rounded < std::numeric_limits<Int>::min() || *rounded > std::numeric_limits<Int>::max())
            return std::nullopt;
        return static_cast<Int>(*rounded);
    }
}
